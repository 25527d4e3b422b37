#pragma once
// A world object of the home map that behaves as a button: it swells while pressed,
// settles back on any release (unless locked), and runs its click action when the map's
// input reports a click on it. Once the player has met the design buttons, its sparkle
// effect (if it has one) shows for a few seconds now and then.
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "framework/events/MessengerBehaviour.h"
#include "game/home/IHandState.h"

namespace Game {

class GButton : public MessengerBehaviour, public IHandState {
public:
    static constexpr float kPressSeconds = 0.1f;
    // The effect shows this long, then hides as long, over and over.
    static constexpr float kVFXSeconds = 3;

    // Set in the scene. The target rests at scale 1 (the button's own object carries its
    // layout scale).
    Engine::Ref<Engine::Transform> target;
    Engine::Vector2 scaleTo{1.05f, 1.05f};
    std::function<void()> onClick;
    Engine::Ref<Engine::ParticleSystem> vfx;
    float delayVFXTime = 0;

    void OnHandDown() override {}
    void OnHandUp() override {}
    void OnClick() override;

    bool IsLock() const { return isLock; }
    void SetIsLock(bool value) { isLock = value; }

    void AddListener() override;
    void RemoveListener() override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnHomeHandDown(Engine::GameObject* pressed);
    void OnHomeHandUp();
    Engine::Routine IEEffect();

    Engine::RoutineHandle effect;
    bool isLock = false;
    Engine::Tween scaleTw;
};

}  // namespace Game
