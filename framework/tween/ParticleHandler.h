#pragma once
// Switches all the particle emitters on its object and below it at once.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class ParticleSystem;
}

namespace LFramework {

class ParticleHandler : public Engine::Component {
public:
    // The emitters on the object and its children, inactive ones included, looked up on
    // first use.
    const std::vector<Engine::Ref<Engine::ParticleSystem>>& Particles();
    void SetEmission(bool enabled);
    void Play();

protected:
    bool WantsFrameCalls() const override { return false; }

private:
    std::vector<Engine::Ref<Engine::ParticleSystem>> _particles;
    bool _lookedUp = false;
};

}  // namespace LFramework
