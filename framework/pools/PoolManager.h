#pragma once
// The scene's door to a named object pool: placed once in a scene that uses pooled
// objects, it looks up the pool named poolName when it starts, and from then on the
// static operations spawn from that pool and give instances back to it. A missing
// parent means the manager's own transform.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticState.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/pools/ObjectPool.h"

namespace LFramework {

class PoolManager : public Engine::Component {
public:
    // Set on the object: the name of the pool to use.
    std::string poolName;

    static Engine::Transform* Spawn(const Engine::Template& source, Engine::Vector3 position,
                                    Engine::Quaternion rotation,
                                    Engine::Transform* parent = nullptr);

    // The spawned instance's T, or none when it has no T.
    template <class T>
    static T* Spawn(const Engine::Template& source, Engine::Vector3 position,
                    Engine::Quaternion rotation, Engine::Transform* parent = nullptr) {
        return Spawn(source, position, rotation, parent)->gameObject().GetComponent<T>();
    }

    // At the origin, unrotated, under parent as given (none: the pool's own object).
    template <class T>
    static T* Spawn(const Engine::Template& source, Engine::Transform* parent) {
        return Pool()
            .Spawn(source, Engine::Vector3(0), Engine::Quaternion(1, 0, 0, 0), parent)
            ->gameObject()
            .GetComponent<T>();
    }

    static void Despawn(Engine::Transform* instance);
    static void Despawn(Engine::GameObject* instance);

    // The T of every instance out of the pool; instances without a T are skipped.
    template <class T>
    static std::vector<T*> GetActiveInstances() {
        std::vector<T*> found;
        for (Engine::Transform* instance : Pool().ActiveInstances()) {
            if (T* t = instance->gameObject().GetComponent<T>()) found.push_back(t);
        }
        return found;
    }

protected:
    void Start() override;

private:
    // The pool found at the start; using the manager without one is a programming error.
    static Engine::ObjectPool& Pool();

    static inline Engine::Ref<Engine::ObjectPool> pool;
    static inline Engine::Ref<Engine::Transform> selfTransform;
    static const Engine::StaticState::Registration kReset;
};

}  // namespace LFramework
