#pragma once
// Copies of template objects. Without worldPositionStays the template's own placement
// is kept as the local placement under parent; with it, as the world placement.
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"

namespace LFramework::SceneObjectExtensions {

inline Engine::GameObject* Create(const Engine::Template& source,
                                  Engine::Transform* parent = nullptr,
                                  bool worldPositionStays = false) {
    return Engine::Instantiate(source, parent, worldPositionStays);
}

}  // namespace LFramework::SceneObjectExtensions
