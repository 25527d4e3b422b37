#include "engine/core/Routine.h"

#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace Engine {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    promise_type& p = h.promise();
    if (p.parent) {
        p.task->leaf = p.parent;
        return p.parent;  // the awaiting routine goes on in the same step
    }
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(Handle parent) noexcept {
    promise_type& c = child.handle_.promise();
    c.parent = parent;
    c.task = parent.promise().task;
    c.task->leaf = child.handle_;
    return child.handle_;
}

void Routine::NestedAwaiter::await_resume() {
    if (child.handle_ && child.handle_.promise().error) {
        std::rethrow_exception(child.handle_.promise().error);
    }
}

namespace detail {
void BeginWait(Routine::Handle h, WaitKind kind, double seconds, std::function<bool()> condition) {
    World& world = World::Current();
    const TimeState& t = world.time();
    WaitState& w = h.promise().wait;
    w.kind = kind;
    w.frame = kind == WaitKind::EndOfFrame ? world.routines().EndOfFramePass() : t.frameCount;
    w.deadline = kind == WaitKind::ScaledSeconds ? t.time + seconds
                 : kind == WaitKind::RealSeconds ? t.unscaledTime + seconds
                                                 : 0;
    w.condition = std::move(condition);
}
}  // namespace detail

bool RoutineHandle::IsRunning() const {
    World* world = World::TryCurrent();
    return world && world->routines().IsRunning(*this);
}

}  // namespace Engine
