#pragma once
// An event that others subscribe to and only its owner raises. Handlers run in the
// order in which they were added; one that is added or removed while the event is
// being raised takes part from the next raise on.
#include "framework/events/Callback.h"

namespace LFramework {

template <class Owner, class... Args>
class Event {
public:
    void Add(const Callback<Args...>& handler) { handlers_ += handler; }
    void Remove(const Callback<Args...>& handler) { handlers_ -= handler; }
    bool HasHandlers() const { return static_cast<bool>(handlers_); }

private:
    friend Owner;

    void Raise(Args... args) const { handlers_(args...); }
    void Clear() { handlers_ = {}; }

    Callback<Args...> handlers_;
};

}  // namespace LFramework
