/*
 * Keeps free and spawned instances in one list and moves an entry between its two parts as the
 * object is handed out or given back. Spawn first drops entries whose object was destroyed, then
 * tries Reuse, and instantiates only when no free instance carries the template's name. Despawn
 * looks the entry up by transform pointer and refuses one that is unknown or already free.
 */
#include "engine/pools/ObjectPool.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace Engine {

ObjectPool* ObjectPool::Find(std::string_view poolName) {
    ObjectPool* found = nullptr;
    // Returning false from the callback ends the walk, so later pools of the same name are not
    // looked at.
    World::Current().ForEachObject(true, [&](GameObject& object) {
        for (ObjectPool* pool : object.GetComponents<ObjectPool>()) {
            if (pool->poolName_ == poolName) {
                found = pool;
                return false;
            }
        }
        return true;
    });
    return found;
}

Transform* ObjectPool::Spawn(const Template& source, Vector3 position, Quaternion rotation,
                             Transform* parent) {
    // Has to come before Reuse, which uses the transform of a free entry without checking it for
    // null.
    ForgetDestroyed();
    if (!parent) parent = &transform();
    if (Transform* reused = Reuse(source, position, rotation, parent)) return reused;
    Transform* made = &Instantiate(source, position, rotation, parent)->transform();
    made->gameObject().SetActive(true);
    instances_.push_back({source.name, made, true});
    return made;
}

Transform* ObjectPool::Reuse(const Template& source, Vector3 position, Quaternion rotation,
                             Transform* parent) {
    auto kept = std::ranges::find_if(
        instances_, [&](const Instance& i) { return !i.spawned && i.templateName == source.name; });
    if (kept == instances_.end()) return nullptr;
    // The entry is taken out and appended again so that it becomes the newest spawned one: with A
    // free and B, C spawned, reusing A leaves B, C, A.
    Instance instance = std::move(*kept);
    instances_.erase(kept);
    Transform* t = instance.transform.Get();
    t->SetParent(parent, false);
    t->SetPosition(position);
    t->SetRotation(rotation);
    instance.spawned = true;
    instances_.push_back(std::move(instance));
    // Activation comes last, so code that runs on it finds the parent, position and rotation set
    // and the entry already marked as spawned.
    t->gameObject().SetActive(true);
    return t;
}

void ObjectPool::Despawn(Transform* instance) {
    Instance* entry = Entry(instance);
    if (!entry || !entry->spawned) {
        Log::Warning("pool '{}': '{}' is not out of this pool", poolName_,
                     instance ? instance->gameObject().Name() : std::string("null"));
        return;
    }
    entry->spawned = false;
    // Kept instances go before the spawned ones, so the spawn order stays readable.
    Instance kept = std::move(*entry);
    // The pointer difference gives the entry's index. After the erase `entry` no longer points at
    // this instance, so the moved copy is what gets inserted.
    instances_.erase(instances_.begin() + (entry - instances_.data()));
    instances_.insert(instances_.begin(), std::move(kept));
    instance->gameObject().SetActive(false);
    instance->SetParent(&transform(), false);
}

bool ObjectPool::IsSpawned(const Transform* instance) const {
    return std::ranges::any_of(instances_, [&](const Instance& i) {
        return i.spawned && instance && i.transform.Get() == instance;
    });
}

std::vector<Transform*> ObjectPool::ActiveInstances() const {
    std::vector<Transform*> active;
    for (const Instance& i : instances_) {
        // An instance destroyed while spawned keeps its entry until the next Spawn, so its null
        // transform is skipped here.
        if (Transform* t = i.transform.Get(); t && i.spawned) active.push_back(t);
    }
    return active;
}

int ObjectPool::Count() const {
    return static_cast<int>(std::ranges::count_if(
        instances_, [](const Instance& i) { return static_cast<bool>(i.transform); }));
}

void ObjectPool::ForgetDestroyed() {
    std::erase_if(instances_, [](const Instance& i) { return !i.transform; });
}

// The result points into instances_ and is valid only until the list is next changed.
ObjectPool::Instance* ObjectPool::Entry(const Transform* instance) {
    if (!instance) return nullptr;
    auto found = std::ranges::find_if(
        instances_, [&](const Instance& i) { return i.transform.Get() == instance; });
    return found == instances_.end() ? nullptr : &*found;
}

}  // namespace Engine
