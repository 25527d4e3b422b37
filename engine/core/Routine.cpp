/*
 * Hands control between nested routines without going back to the scheduler: awaiting a child
 * jumps into it, and its end jumps back to the parent. An outermost routine instead reports Ended
 * and returns to whoever resumed it.
 */
#include "engine/core/Routine.h"

#include "engine/core/World.h"

namespace Engine {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    promise_type& p = h.promise();
    if (p.parent) return p.parent;  // the awaiting routine goes on in the same step
    detail::Suspend(h, WaitKind::Ended);
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(Handle parent) noexcept {
    child.handle_.promise().parent = parent;
    return child.handle_;
}

void Routine::NestedAwaiter::await_resume() {
    // The finished child's frame still exists here, so its stored error can be rethrown in the
    // parent.
    if (child.handle_ && child.handle_.promise().error) {
        std::rethrow_exception(child.handle_.promise().error);
    }
}

bool RoutineHandle::IsRunning() const {
    World* world = World::TryCurrent();
    return world && world->routines().IsRunning(*this);
}

}  // namespace Engine
