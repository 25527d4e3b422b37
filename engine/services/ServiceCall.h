#pragma once
// The result of an asynchronous call into an outside service. The backend completes
// it (a local backend usually at once, an SDK when its answer comes); a routine waits
// for it on the main thread:
//
//   Engine::ServiceCall<bool> fetch = source.Fetch(std::chrono::seconds{0});
//   co_await fetch.Done();
//   if (fetch.Result()) ...
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/core/Routine.h"

namespace Engine {

template <class T>
class ServiceCall {
public:
    // A call whose answer is still to come.
    ServiceCall() : state_(std::make_shared<std::optional<T>>()) {}

    static ServiceCall Completed(T result) {
        ServiceCall call;
        call.Complete(std::move(result));
        return call;
    }

    // Every copy of the call sees the answer. A call is answered once.
    void Complete(T result) {
        if (state_->has_value()) throw std::logic_error("a service call was answered twice");
        *state_ = std::move(result);
    }

    bool IsDone() const { return state_->has_value(); }
    const T& Result() const {
        if (!IsDone()) throw std::logic_error("a service call was read before its answer");
        return **state_;
    }

    // Awaitable: resumes the routine on a later frame, once the answer is in.
    WaitUntil Done() const {
        return WaitUntil{[state = state_] { return state->has_value(); }};
    }

private:
    std::shared_ptr<std::optional<T>> state_;
};

}  // namespace Engine
