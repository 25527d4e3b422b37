/*
 * Restarts the particle systems under the object on each enable, then a coroutine waits out the
 * lifetime and despawns the object into the pool.
 */
#include "game/ingame/PooledEffect.h"

#include "engine/render/ParticleSystem.h"
#include "framework/pools/PoolManager.h"

namespace Game {

void PooledEffect::OnEnable() {
    for (Engine::ParticleSystem* particles :
         gameObject().GetComponentsInChildren<Engine::ParticleSystem>())
        particles->Play();
    StartCoroutine(IEGiveBack());
}

Engine::Routine PooledEffect::IEGiveBack() {
    co_await Engine::WaitForSeconds{lifetime};
    LFramework::PoolManager::Despawn(&gameObject());
}

}  // namespace Game
