#pragma once
// Routines that run across frames, written as C++20 coroutines:
//
//   Engine::Routine IEBlink() {
//       co_await Engine::WaitForSeconds{0.5f};
//       co_await Engine::NextFrame{};
//       co_await IEOther();            // runs another routine to its end
//   }
//   component.StartCoroutine(IEBlink());
//
// A routine belongs to the component that started it and is stopped when that
// component is destroyed or its object deactivated.
#include <concepts>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Time.h"

namespace Engine {

enum class WaitKind : std::uint8_t {
    None,
    NextFrame,
    ScaledSeconds,
    RealSeconds,
    EndOfFrame,
    Until,
    Ended  // the outermost routine returned or threw
};

namespace detail {
// What the step that just ran stopped on, written by the awaitable as the routine
// suspends and read by the scheduler as soon as the step returns to it: the wait begins
// without a lookup of the world or the task. Only the world's thread runs routines.
struct Suspension {
    void* leaf = nullptr;  // the innermost routine, the one that waits
    WaitKind kind = WaitKind::None;
    float seconds = 0;  // for the timed waits
};
inline Suspension suspension;

inline void Suspend(std::coroutine_handle<> h, WaitKind kind) noexcept {
    suspension.leaf = h.address();
    suspension.kind = kind;
}
inline void SuspendFor(std::coroutine_handle<> h, WaitKind kind, float seconds) noexcept {
    suspension.seconds = seconds;
    Suspend(h, kind);
}
}  // namespace detail

class Routine;

// The waits a routine may await: the scheduler can resume only those that tell it what
// they wait for.
template <class T>
concept RoutineWait = std::same_as<T, Routine> || requires {
    typename T::IsRoutineWait;
};

class Routine {
public:
    struct promise_type {
        std::coroutine_handle<promise_type> parent;  // the routine awaiting this one
        std::exception_ptr error;
        // A condition wait: lives in the awaiter, which stays in the coroutine frame.
        const std::function<bool()>* condition = nullptr;
        bool negate = false;  // a WaitWhile: go on once the condition is false

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
        template <class Awaitable>
        requires RoutineWait<std::remove_cvref_t<Awaitable>> Awaitable &&
            await_transform(Awaitable&& awaitable)
        noexcept { return std::forward<Awaitable>(awaitable); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Release();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    ~Routine() { Release(); }

    bool Valid() const { return static_cast<bool>(handle_); }
    Handle TakeHandle() { return std::exchange(handle_, {}); }

    // `co_await routine` inside another routine runs it to its end.
    struct NestedAwaiter {
        Routine& child;
        bool await_ready() const noexcept { return !child.handle_ || child.handle_.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume();
    };
    NestedAwaiter operator co_await() & { return {*this}; }
    NestedAwaiter operator co_await() && { return {*this}; }

private:
    explicit Routine(Handle h) : handle_(h) {}
    void Release() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// The awaitables. Each one tells the scheduler what the innermost routine waits for;
// the scheduler resumes it when the wait is over.
struct NextFrame {
    using IsRoutineWait = void;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const noexcept {
        detail::Suspend(h, WaitKind::NextFrame);
    }
    void await_resume() const noexcept {}
};

// Game-time seconds: they stand still while the time scale is 0.
struct WaitForSeconds {
    using IsRoutineWait = void;
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const noexcept {
        detail::SuspendFor(h, WaitKind::ScaledSeconds, seconds);
    }
    void await_resume() const noexcept {}
};

// Real seconds: they pass whatever the time scale.
struct WaitForSecondsRealtime {
    using IsRoutineWait = void;
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const noexcept {
        detail::SuspendFor(h, WaitKind::RealSeconds, seconds);
    }
    void await_resume() const noexcept {}
};

// After this frame has been rendered.
struct WaitForEndOfFrame {
    using IsRoutineWait = void;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const noexcept {
        detail::Suspend(h, WaitKind::EndOfFrame);
    }
    void await_resume() const noexcept {}
};

// Checked once a frame, from the next frame on, at the routine's place in the pass.
struct WaitUntil {
    using IsRoutineWait = void;
    std::function<bool()> condition;
    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().condition = &condition;
        h.promise().negate = false;
        detail::Suspend(h, WaitKind::Until);
    }
    void await_resume() const noexcept {}
};

struct WaitWhile {
    using IsRoutineWait = void;
    std::function<bool()> condition;
    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().condition = &condition;
        h.promise().negate = true;
        detail::Suspend(h, WaitKind::Until);
    }
    void await_resume() const noexcept {}
};

// What StartCoroutine returns: names a running routine to stop it or ask after it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    bool IsRunning() const;
    friend bool operator==(const RoutineHandle&, const RoutineHandle&) = default;

private:
    friend class RoutineScheduler;
    explicit RoutineHandle(std::uint64_t id) : id_(id) {}
    std::uint64_t id_ = 0;
};

}  // namespace Engine
