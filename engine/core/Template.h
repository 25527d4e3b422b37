#pragma once
// Templates ("prefabs") are functions that build an object tree and return its root.
// Instantiate builds one under a parent with every Awake held back until the whole
// tree exists, as when a scene loads.
#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace Engine {

class GameObject;
class Transform;

struct Template {
    std::string name;
    std::function<GameObject*()> build;

    explicit operator bool() const { return static_cast<bool>(build); }
};

// The template's own placement is read as local to parent, or as a world placement
// when worldPositionStays is set.
GameObject* Instantiate(const Template& source, Transform* parent = nullptr,
                        bool worldPositionStays = false);
GameObject* Instantiate(const Template& source, Vector3 position, Quaternion rotation,
                        Transform* parent = nullptr);

}  // namespace Engine
