#include "game/ingame/IG_VFX.h"

#include "framework/pools/PoolManager.h"

namespace Game {

Engine::GameObject* IG_VFX::ShowVFX(EVFXName eVFXName, Engine::Vector3 position,
                                    Engine::Transform* parent) {
    const Engine::Template* effect = nullptr;
    switch (eVFXName) {
        case EVFXName::FinishStepTwinkle:
            effect = &finishStepTwinkle;
            break;
        case EVFXName::HandDownBlink:
            effect = &handDownBlink;
            break;
    }
    if (!effect || !*effect) return nullptr;
    Engine::Transform* spawned =
        LFramework::PoolManager::Spawn(*effect, position, Engine::Quaternion(1, 0, 0, 0), parent);
    // The pool keeps its instances under its own object; an effect without a parent
    // stands at the scene root.
    if (!parent) spawned->SetParent(nullptr, true);
    return &spawned->gameObject();
}

}  // namespace Game
