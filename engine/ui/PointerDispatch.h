#pragma once
// Finding and calling pointer handlers on objects (see PointerHandlers.h).
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/PointerHandlers.h"

namespace Engine::PointerDispatch {

template <class Handler>
bool HasHandler(const GameObject& object) {
    for (const auto& c : object.Components()) {
        if (dynamic_cast<Handler*>(c.get()) && c->IsActiveAndEnabled()) return true;
    }
    return false;
}

// The first object from `from` upwards with a handler; null when there is none.
template <class Handler>
GameObject* FindHandlerUp(GameObject* from) {
    for (Transform* t = from ? &from->transform() : nullptr; t; t = t->Parent()) {
        if (HasHandler<Handler>(t->gameObject())) return &t->gameObject();
    }
    return nullptr;
}

// Calls every active handler on the object; handlers may destroy or switch off others,
// which are then skipped. False when the object had none.
template <class Handler>
bool Execute(GameObject* object, PointerEventData& data,
             void (Handler::*method)(PointerEventData&)) {
    if (!object) return false;
    std::vector<Ref<Component>> handlers;
    for (const auto& c : object->Components()) {
        if (dynamic_cast<Handler*>(c.get()) && c->IsActiveAndEnabled())
            handlers.emplace_back(c.get());
    }
    for (const Ref<Component>& ref : handlers) {
        Component* c = ref.Get();
        if (c && c->IsActiveAndEnabled()) (dynamic_cast<Handler*>(c)->*method)(data);
    }
    return !handlers.empty();
}

// Execute on the first object from `from` upwards that has a handler; returns it.
template <class Handler>
GameObject* ExecuteUp(GameObject* from, PointerEventData& data,
                      void (Handler::*method)(PointerEventData&)) {
    GameObject* target = FindHandlerUp<Handler>(from);
    Execute<Handler>(target, data, method);
    return target;
}

}  // namespace Engine::PointerDispatch
