#pragma once
// A world object of the home map that behaves as a button: it swells while pressed,
// settles back on any release (unless locked), and runs its click action when the map's
// input reports a click on it.
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "framework/events/MessengerBehaviour.h"
#include "game/home/IHandState.h"

namespace Game {

class GButton : public MessengerBehaviour, public IHandState {
public:
    static constexpr float kPressSeconds = 0.1f;

    // Set in the scene.
    Engine::Ref<Engine::Transform> target;
    Engine::Vector2 scaleTo{1.05f, 1.05f};
    std::function<void()> onClick;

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
    bool isLock = false;
    Engine::Tween scaleTw;
};

}  // namespace Game
