/*
 * Binds a component to its game object and forwards enabling and routines to the current world.
 * The owner comes from a shared slot that must be filled before construction.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace Engine {

Component::Component() : gameObject_(detail::ConstructingOwner()) {
    // Emptied at once, so a later construction cannot pick up this owner.
    detail::ConstructingOwner() = nullptr;
}

Component::~Component() = default;

Transform& Component::transform() const {
    return gameObject_->transform();
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && gameObject_->ActiveInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    // Changed before the world is told, so IsActiveAndEnabled already reflects it during the call.
    enabled_ = enabled;
    World& world = World::Current();
    if (enabled) {
        world.Activate(*this);
    } else {
        world.Deactivate(*this, false);  // a disabled component keeps its routines
    }
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    // Only the object counts here: a disabled component can still start routines.
    if (!gameObject_->ActiveInHierarchy()) {
        Log::Warning("routine not started: '{}' is inactive", gameObject_->Name());
        return {};
    }
    return World::Current().routines().Start(this, std::move(routine));
}

void Component::StopCoroutine(const RoutineHandle& handle) {
    World::Current().routines().Stop(handle);
}

void Component::StopAllCoroutines() {
    World::Current().routines().StopAll(this);
}

}  // namespace Engine
