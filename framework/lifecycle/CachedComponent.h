#pragma once
// The common component base with quick access to its own transform and object and
// to its world placement. The engine already keeps both as direct links from the
// component, so the cached transform and object are those links.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace LFramework {

class CachedComponent : public Engine::Component {
public:
    Engine::Transform& CacheTransform() const { return transform(); }
    Engine::GameObject& CacheGameObject() const { return gameObject(); }

    Engine::Vector3 Position() const { return transform().Position(); }
    void SetPosition(Engine::Vector3 position) { transform().SetPosition(position); }
    // World rotation in degrees.
    Engine::Vector3 EulerAngles() const { return transform().EulerAngles(); }
    void SetEulerAngles(Engine::Vector3 degrees) { transform().SetEulerAngles(degrees); }
};

}  // namespace LFramework
