#pragma once
// A named pool of reusable objects made from templates. Spawning hands out a kept
// instance of the same template when one is free and makes a new one otherwise, so
// the pool grows to the largest number in use at once. Despawning deactivates the
// instance and keeps it under the pool's own object. Instances of one template are
// told apart by the template's name.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"

namespace Engine {

class GameObject;
class Transform;

class ObjectPool : public Component {
public:
    explicit ObjectPool(std::string poolName) : poolName_(std::move(poolName)) {}

    const std::string& PoolName() const { return poolName_; }

    // The first pool of that name among the loaded scenes, inactive ones included.
    static ObjectPool* Find(std::string_view poolName);

    // An active instance of source under parent (nullptr: the pool's object) at the
    // world position and rotation.
    Transform* Spawn(const Template& source, Vector3 position, Quaternion rotation,
                     Transform* parent = nullptr);
    // Gives an instance back; one that is not out of this pool is left alone with a warning.
    void Despawn(Transform* instance);
    bool IsSpawned(const Transform* instance) const;
    // The instances out of the pool, in the order they were spawned.
    std::vector<Transform*> ActiveInstances() const;
    // Every instance the pool holds, out or kept.
    int Count() const;

protected:
    bool WantsFrameCalls() const override { return false; }

private:
    struct Instance {
        std::string templateName;
        Ref<Transform> transform;
        bool spawned = false;
    };

    void ForgetDestroyed();
    Instance* Entry(const Transform* instance);
    Transform* Reuse(const Template& source, Vector3 position, Quaternion rotation,
                     Transform* parent);

    std::string poolName_;
    std::vector<Instance> instances_;  // kept ones first, then spawned ones in spawn order
};

}  // namespace Engine
