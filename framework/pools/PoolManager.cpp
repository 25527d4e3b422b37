/*
 * Forwards static spawn and despawn calls to one object pool. Start fills the shared pool and
 * selfTransform references, so it must run before the static calls; a later manager's Start
 * replaces both.
 */
#include "framework/pools/PoolManager.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace LFramework {

const Engine::StaticState::Registration PoolManager::kReset{[] {
    pool.Reset();
    selfTransform.Reset();
}};

void PoolManager::Start() {
    selfTransform = &transform();
    pool = Engine::ObjectPool::Find(poolName);
    if (!pool) Engine::Log::Error("PoolManager: there is no object pool named '{}'", poolName);
}

// Throws std::logic_error instead of dereferencing an empty reference, whether no manager has
// started or its pool name was not found.
Engine::ObjectPool& PoolManager::Pool() {
    if (!pool)
        throw std::logic_error("PoolManager: no object pool to use (none started, or none found)");
    return *pool;
}

Engine::Transform* PoolManager::Spawn(const Engine::Template& source, Engine::Vector3 position,
                                      Engine::Quaternion rotation, Engine::Transform* parent) {
    return Pool().Spawn(source, position, rotation, parent ? parent : selfTransform.Get());
}

void PoolManager::Despawn(Engine::Transform* instance) {
    Pool().Despawn(instance);
}

void PoolManager::Despawn(Engine::GameObject* instance) {
    // A null object is passed on as a null transform, leaving the pool to deal with it.
    Pool().Despawn(instance ? &instance->transform() : nullptr);
}

}  // namespace LFramework
