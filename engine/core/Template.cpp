/*
 * Runs a template's build function inside a lifecycle batch and places the new root before that
 * batch closes, so Awake and OnEnable find the final parent and position.
 */
#include "engine/core/Template.h"

#include <stdexcept>

#include "engine/core/World.h"

namespace Engine {

namespace {
// Throws for a template without a build function and for one that returns null, so callers use the
// root unchecked.
GameObject* Build(const Template& source) {
    if (!source) throw std::invalid_argument("instantiating an empty template");
    GameObject* root = source.build();
    if (!root) throw std::logic_error("template '" + source.name + "' built no object");
    return root;
}
}  // namespace

GameObject* Instantiate(const Template& source, Transform* parent, bool worldPositionStays) {
    World& world = World::Current();
    World::LifecycleBatch batch(world);
    GameObject* root = Build(source);
    if (parent) root->transform().SetParent(parent, worldPositionStays);
    return root;
}

GameObject* Instantiate(const Template& source, Vector3 position, Quaternion rotation,
                        Transform* parent) {
    World& world = World::Current();
    World::LifecycleBatch batch(world);
    GameObject* root = Build(source);
    if (parent) root->transform().SetParent(parent, false);
    // Follows the parenting because both setters convert world values through the current parent.
    root->transform().SetPosition(position);
    root->transform().SetRotation(rotation);
    return root;
}

}  // namespace Engine
