/*
 * Runs the hint as two chained sequences. Play drives the entrance in sequence2, whose completion
 * calls PointAtTheButton; that starts the endless tap in sequence, cuts off the competing input
 * and sets pointing, which IsPointing then reads. Both sequences are killed on destruction because
 * their callbacks and tweens work on this object's members.
 */
#include "game/tutorial/ClubDeasignHand.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "framework/audio/LAudioManager.h"

namespace Game {

namespace {

void SetAlpha(Engine::SpriteRenderer& renderer, float alpha) {
    Engine::Color color = renderer.GetColor();
    color.a = alpha;
    renderer.SetColor(color);
}

}  // namespace

void ClubDeasignHand::Start() {
    // When PointAtTheButton has run before Start, the container and cover must stay visible.
    if (!pointing) {
        if (container) container->gameObject().SetActive(false);
        if (bg) bg->gameObject().SetActive(false);
    }
    MessengerBehaviour::Start();
}

void ClubDeasignHand::OnDestroy() {
    sequence.Kill();
    sequence2.Kill();
    MessengerBehaviour::OnDestroy();
}

void ClubDeasignHand::Play() {
    if (bg) {
        // The cover is switched on fully transparent; PointAtTheButton darkens it in one step
        // about 0.35 s later (0.25 s pop plus 0.1 s pause).
        SetAlpha(*bg, 0);
        bg->gameObject().SetActive(true);
    }
    sequence2.Kill();
    sequence2 = Engine::Sequence::Create();
    LFramework::LAudioManager::playSound(kSound);
    if (freeStyleButton)
        sequence2.Append(Engine::DOScale(*freeStyleButton, buttonScale, kButtonPopSeconds)
                             .SetEase(Engine::Ease::OutBack));
    sequence2.AppendCallback([this] {
        if (container) container->gameObject().SetActive(true);
    });
    sequence2.AppendInterval(kShowPauseSeconds);
    sequence2.OnComplete([this] { PointAtTheButton(); });
    sequence2.SetTarget(&gameObject());
}

void ClubDeasignHand::PointAtTheButton() {
    if (bg) SetAlpha(*bg, kCoverAlpha);
    if (hand) {
        hand->gameObject().SetActive(true);
        // The hand taps: in towards the button and back, over and over.
        const Engine::Vector3 rest = hand->LocalPosition();
        // Scaling the local position pulls the hand towards its parent's origin: a rest of (100,
        // -50) gives (80, -40) and back, 0.9 s a cycle.
        sequence.Kill();
        sequence = Engine::Sequence::Create();
        sequence
            .Append(Engine::DOLocalMove(*hand, rest * 0.8f, kTapSeconds)
                        .SetEase(Engine::Ease::InOutSine))
            .Append(Engine::DOLocalMove(*hand, rest, kTapSeconds).SetEase(Engine::Ease::InOutSine));
        sequence.SetLoops(-1);
        sequence.SetTarget(&gameObject());
    }
    if (moveScript) moveScript->SetEnabled(false);
    for (const Engine::Ref<Engine::BoxCollider2D>& other : {levelDeasign, collection, levelPanel})
        if (other) other->SetEnabled(false);
    for (const Engine::Ref<Engine::Transform>& button : {levelButton, collectionButton}) {
        if (button)
            Engine::DOScale(*button, buttonScale, kOtherButtonsSeconds)
                .SetEase(Engine::Ease::OutBack);
    }
    if (gift)
        Engine::DOScale(*gift, giftScale, kOtherButtonsSeconds).SetEase(Engine::Ease::OutBack);
    pointing = true;
}

// pointing stays true once set, so the hand's active state tells whether the hint is still up.
bool ClubDeasignHand::IsPointing() const {
    return pointing && hand && hand->gameObject().ActiveInHierarchy();
}

}  // namespace Game
