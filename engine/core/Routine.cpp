#include "engine/core/Routine.h"

#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace Engine {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    promise_type& p = h.promise();
    if (p.parent) {
        p.root.promise().leaf = p.parent;
        return p.parent;  // the awaiting routine goes on in the same step
    }
    p.ended = true;
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(Handle parent) noexcept {
    promise_type& c = child.handle_.promise();
    c.parent = parent;
    c.root = parent.promise().root;
    c.root.promise().leaf = child.handle_;
    return child.handle_;
}

void Routine::NestedAwaiter::await_resume() {
    if (child.handle_ && child.handle_.promise().error) {
        std::rethrow_exception(child.handle_.promise().error);
    }
}

namespace detail {
void BeginWait(Routine::Handle h, WaitKind kind, double seconds,
               const std::function<bool()>* condition, bool negate) {
    World& world = World::Current();
    const TimeState& t = world.time();
    WaitState& w = h.promise().wait;
    w.kind = kind;
    w.frame = kind == WaitKind::EndOfFrame ? world.routines().EndOfFramePass() : t.frameCount;
    if (kind == WaitKind::ScaledSeconds) w.deadline = t.time + seconds;
    if (kind == WaitKind::RealSeconds) w.deadline = t.unscaledTime + seconds;
    w.condition = condition;
    w.negate = negate;
}
}  // namespace detail

bool RoutineHandle::IsRunning() const {
    World* world = World::TryCurrent();
    return world && world->routines().IsRunning(*this);
}

}  // namespace Engine
