#pragma once
// The turn-and-drag demonstration for a sticker: two fingers turn (the puppet's
// "rotation"), then a finger drags upwards; twice, then it goes away by itself. It plays
// when the turning hint (RotateFingle) is shown and stops and hides when it is hidden.
#include "engine/anim/PuppetAnimation.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "framework/events/MessengerBehaviour.h"
#include "game/data/ETutotialPosition.h"

namespace Game {

class RotateTutorial : public MessengerBehaviour {
public:
    static constexpr int kRuns = 2;
    static constexpr float kShownScale = 4;
    static constexpr float kTurnSeconds = 1.2f;
    static constexpr float kPopSeconds = 0.05f;
    static constexpr float kPauseSeconds = 0.1f;
    static constexpr float kDragSeconds = 0.5f;
    static constexpr float kDragToY = 2;
    static constexpr float kRestSeconds = 1;
    static constexpr const char* kClip = "rotation";

    // Set in the scene.
    Engine::Ref<Engine::PuppetAnimation> rotateAnimation;
    Engine::Ref<Engine::Transform> containerRotate, containerMove;
    Engine::Vector2 localRootPositon{0, -1};

    void AddListener() override;
    void RemoveListener() override;
    void OnTutorial(ETutotialPosition position, Engine::Vector3 worldPos, bool show);

    void PlayTutorial();
    void Stop();
    bool IsPlaying() const { return sequence.IsPlaying(); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // The turning fingers shown and playing, the drag hand at its start, hidden.
    void Rewind();
    void HideBoth();

    Engine::Sequence sequence;
};

}  // namespace Game
