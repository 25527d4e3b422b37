#pragma once
// The hint hand of the pickers: a hand that pops up at one end of a strip, slides to the
// other end and pops away, once or over and over.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"

namespace Game {

class HandMoveUI : public Engine::Component {
public:
    static constexpr float kPopSeconds = 0.1f;
    static constexpr float kPauseSeconds = 0.05f;

    // Set in the scene.
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::Transform> moveTrans;  // the hand
    Engine::Ref<Engine::Transform> fromTrans, toTrans;
    float moveTime = 1;

    // Restarts the hand from fromTrans; `onComplete`, when given, runs when a single
    // play ends (a looping one never ends).
    void Play(bool loop, std::function<void()> onComplete = {});
    // Stops the hand and hides it at fromTrans, at scale 0.
    void AutoDestroy();
    // Moves the whole hint to a world position.
    void SetPostion(Engine::Vector3 position);
    bool IsPlaying() const { return sequence.IsPlaying(); }

protected:
    void OnDestroy() override { AutoDestroy(); }
    bool WantsFrameCalls() const override { return false; }

private:
    // The hand at fromTrans with scale 0.
    void ResetHand();

    Engine::Sequence sequence;
};

}  // namespace Game
