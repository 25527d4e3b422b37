#pragma once
// The start scene's one component: it sets the frame rate, switches the log on or off,
// keeps the screen lit, and after a moment adds the loading scene on top.
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace Game {

class Idle : public Engine::Component {
public:
    static constexpr int kTargetFrameRate = 61;
    static constexpr float kNextSceneSeconds = 1.5f;

    // Set in the scene: whether the engine writes its log.
    bool log = true;

    // Adds the loading scene to the loaded ones.
    void NextScene();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Tween next;
};

}  // namespace Game
