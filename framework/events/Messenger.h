#pragma once
// The event bus through which the components of a scene talk: one handler list per
// GameEvent, broadcast synchronously on the main thread with up to three arguments.
//
//   Messenger::AddListener<int>(GameEvent::SelectPattern, {this, &Nail::OnSelectPattern});
//   Messenger::Broadcast(GameEvent::SelectPattern, 3);
//
// Every event has one handler form: the first list stored for an event fixes the form
// until the list is emptied, and a call of another form throws HandlerTypeMismatch and
// changes nothing. A broadcast runs the list as it was when the broadcast began; a
// handler's exception ends that broadcast and reaches the broadcaster. Every slot not
// marked permanent is emptied when a scene has finished loading.
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <typeinfo>

#include "framework/events/Callback.h"
#include "framework/events/GameEvent.h"

namespace LFramework {

// A handler or broadcast whose form differs from the handlers stored for its event.
class HandlerTypeMismatch : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

namespace detail {
// One event's handlers: the list, type-erased, and the handler type that reads it.
struct BusSlot {
    const std::type_info* type = nullptr;
    std::shared_ptr<const void> list;  // none when the slot is empty
};
}  // namespace detail

class Messenger {
public:
    Messenger() = delete;

    template <class... Args>
    static void AddListener(Game::GameEvent gameEvent, const Callback<Args...>& handler) {
        Store(gameEvent, Current<Args...>(gameEvent) + handler);
    }

    // Removes the last entry equal to handler; no entry, no change.
    template <class... Args>
    static void RemoveListener(Game::GameEvent gameEvent, const Callback<Args...>& handler) {
        Store(gameEvent, Current<Args...>(gameEvent) - handler);
    }

    // The argument types are the handler form: Broadcast(e, 1) reaches Callback<int>
    // handlers only; name them to convert, as in Broadcast<float>(e, 1).
    template <class... Args>
    static void Broadcast(Game::GameEvent gameEvent, Args... args) {
        static_assert(sizeof...(Args) <= 3, "bus events carry at most three arguments");
        Current<Args...>(gameEvent)(args...);
    }

    // Keeps the event's handlers through scene loads (duplicates are not checked).
    static void MarkAsPermanent(Game::GameEvent gameEvent);
    // Empties every slot that is not permanent.
    static void Cleanup();
    // Start-up hook, run once before the first scene loads: from then on every
    // finished scene load of the current world runs Cleanup.
    static void RuntimeInit();

private:
    template <class... Args>
    static Callback<Args...> Current(Game::GameEvent gameEvent) {
        using Handler = Callback<Args...>;
        const detail::BusSlot& slot = SlotOf(gameEvent);
        if (!slot.list) return {};
        if (*slot.type != typeid(Handler))
            ThrowTypeMismatch(gameEvent, *slot.type, typeid(Handler));
        return Handler(std::static_pointer_cast<const typename Handler::List>(slot.list));
    }

    template <class... Args>
    static void Store(Game::GameEvent gameEvent, const Callback<Args...>& handlers) {
        SetSlot(gameEvent, handlers ? detail::BusSlot{&typeid(Callback<Args...>), handlers.list_}
                                    : detail::BusSlot{});
    }

    static const detail::BusSlot& SlotOf(Game::GameEvent gameEvent);
    static void SetSlot(Game::GameEvent gameEvent, detail::BusSlot slot);
    [[noreturn]] static void ThrowTypeMismatch(Game::GameEvent gameEvent,
                                               const std::type_info& stored,
                                               const std::type_info& used);
};

}  // namespace LFramework
