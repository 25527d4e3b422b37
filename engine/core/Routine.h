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
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/Time.h"

namespace Engine {

class Component;
class RoutineScheduler;

enum class WaitKind : std::uint8_t {
    None,
    NextFrame,
    ScaledSeconds,
    RealSeconds,
    EndOfFrame,
    Until
};

struct WaitState {
    WaitKind kind = WaitKind::None;
    bool negate = false;  // a WaitWhile: go on once the condition is false
    int frame = 0;        // frame (or end-of-frame pass) in which the wait began
    double deadline = 0;  // for the seconds waits, on the matching clock
    // Lives in the awaiter, which stays in the coroutine frame while it waits.
    const std::function<bool()>* condition = nullptr;
};

class Routine {
public:
    struct promise_type {
        WaitState wait;
        // The outermost routine of the chain; in its own promise, `leaf` is the
        // innermost routine, the one that waits.
        std::coroutine_handle<promise_type> root;
        std::coroutine_handle<promise_type> leaf;
        std::coroutine_handle<promise_type> parent;
        std::exception_ptr error;
        // Kept in the root's promise, which the scheduler touches anyway when it resumes:
        // the chain is running a step now; the chain has ended (the root returned or
        // threw, or a stop was asked for during a step), the one thing the scheduler
        // checks after each step.
        bool resuming = false;
        bool ended = false;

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

// The awaitables. Each one records what the innermost routine waits for; the
// scheduler resumes it when the wait is over.
namespace detail {
// The current world's clock, so the commonest wait needs no lookup.
inline const TimeState* currentTime = nullptr;
void BeginWait(Routine::Handle h, WaitKind kind, double seconds,
               const std::function<bool()>* condition = nullptr, bool negate = false);
}  // namespace detail

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        WaitState& w = h.promise().wait;
        w.kind = WaitKind::NextFrame;
        w.frame = detail::currentTime->frameCount;
    }
    void await_resume() const noexcept {}
};

// Game-time seconds: they stand still while the time scale is 0.
struct WaitForSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        detail::BeginWait(h, WaitKind::ScaledSeconds, seconds);
    }
    void await_resume() const noexcept {}
};

// Real seconds: they pass whatever the time scale.
struct WaitForSecondsRealtime {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        detail::BeginWait(h, WaitKind::RealSeconds, seconds);
    }
    void await_resume() const noexcept {}
};

// After this frame has been rendered.
struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::BeginWait(h, WaitKind::EndOfFrame, 0); }
    void await_resume() const noexcept {}
};

// Checked once a frame, from the next frame on.
struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle h) const {
        detail::BeginWait(h, WaitKind::Until, 0, &condition);
    }
    void await_resume() const noexcept {}
};

struct WaitWhile {
    std::function<bool()> condition;
    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle h) const {
        detail::BeginWait(h, WaitKind::Until, 0, &condition, true);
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
