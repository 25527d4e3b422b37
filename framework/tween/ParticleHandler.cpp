/*
 * Passes one emission switch or play call on to the particle systems found under the object,
 * skipping references that no longer hold one.
 */
#include "framework/tween/ParticleHandler.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"

namespace LFramework {

const std::vector<Engine::Ref<Engine::ParticleSystem>>& ParticleHandler::Particles() {
    if (!_lookedUp) {
        // Set before the search, so an object without emitters is not searched again; emitters
        // added later are not picked up.
        _lookedUp = true;
        for (Engine::ParticleSystem* p :
             gameObject().GetComponentsInChildren<Engine::ParticleSystem>(true)) {
            _particles.emplace_back(p);
        }
    }
    return _particles;
}

void ParticleHandler::SetEmission(bool enabled) {
    for (const auto& particle : Particles()) {
        if (particle) particle->SetEmission(enabled);
    }
}

void ParticleHandler::Play() {
    for (const auto& particle : Particles()) {
        if (particle) particle->Play();
    }
}

}  // namespace LFramework
