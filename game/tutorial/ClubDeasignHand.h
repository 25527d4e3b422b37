#pragma once
// The home screen's first hint: the free-design button pops up, a dark cover falls over
// the map and a hand taps at the button; the map stops following drags and the other
// design buttons stop taking taps, so the one way on is the free design. The home mascot
// starts it once it has come in.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/gesture/CameraDrag.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Sequence.h"
#include "framework/events/MessengerBehaviour.h"

namespace Game {

class ClubDeasignHand : public MessengerBehaviour {
public:
    static constexpr float kButtonPopSeconds = 0.25f;
    static constexpr float kShowPauseSeconds = 0.1f;
    static constexpr float kCoverAlpha = 0.445f;
    static constexpr float kOtherButtonsSeconds = 0.05f;
    static constexpr float kTapSeconds = 0.45f;
    static constexpr const char* kSound = "bubble_effect_04";

    // Set in the scene.
    Engine::Ref<Engine::Transform> container, hand;
    Engine::Ref<Engine::CameraDrag> moveScript;
    Engine::Ref<Engine::BoxCollider2D> collection, levelDeasign;
    // The level panel of the map takes no taps either while the hint is up.
    Engine::Ref<Engine::BoxCollider2D> levelPanel;
    Engine::Ref<Engine::Transform> levelButton, freeStyleButton, collectionButton, gift;
    Engine::Ref<Engine::SpriteRenderer> bg;
    // The design buttons' and the gift's own sizes, which they come back to.
    float buttonScale = 1, giftScale = 1;

    void AddListener() override {}
    void RemoveListener() override {}

    void Play();
    // The hand is up over the free-design button.
    bool IsPointing() const;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void PointAtTheButton();

    Engine::Sequence sequence;   // the tapping hand
    Engine::Sequence sequence2;  // the coming in
    bool pointing = false;
};

}  // namespace Game
