/*
 * Drives the spotlight in two steps. Open enables the canvas, resets the spotlight to its wide
 * scale and kills the running sequence; CloseOn then places spotlight and hand and shrinks the
 * spotlight, after which the hand is full size and the veil is off. OnTutorial and ShowHandAt use
 * both in that order, while Start uses Open alone to wait for the first nail hint. HideCanvas just
 * disables the canvas, which is what IsShown reads.
 */
#include "game/tutorial/MaskUI.h"

#include "engine/tween/TransformTweens.h"
#include "framework/events/Messenger.h"
#include "game/data/DataMain.h"

namespace Game {

using LFramework::Messenger;

namespace {

using P = ETutotialPosition;

// The highest position the mask answers, compared by enum value: a position placed after it in the
// enum is ignored when shown.
constexpr int kLastPosition = static_cast<int>(P::OpenStickerPopup);

bool IsNail(P position) {
    return position == P::IngameClickFingle0 || position == P::IngameClickFingle1 ||
           position == P::IngameClickFingle2 || position == P::IngameClickFingle3 ||
           position == P::IngameClickFingle4;
}

// The nails and the step tabs: the hand stays as it is while the spotlight closes.
bool IsNailOrTab(P position) {
    return IsNail(position) || position == P::Finish || position == P::OpenPaintPopup ||
           position == P::OpenPatternPopup || position == P::OpenStickerPopup;
}

// The picker items and the capture button: the hand goes away until it has closed.
bool IsItem(P position) {
    return position == P::IngameClickPaint || position == P::Pattern || position == P::Color ||
           position == P::Sticker || position == P::Icon || position == P::Capture;
}

}  // namespace

void MaskUI::AddListener() {
    Messenger::AddListener<ETutotialPosition, Engine::Vector3, bool>(GameEvent::Tutorial,
                                                                     {this, &MaskUI::OnTutorial});
}

void MaskUI::RemoveListener() {
    Messenger::RemoveListener<ETutotialPosition, Engine::Vector3, bool>(
        GameEvent::Tutorial, {this, &MaskUI::OnTutorial});
}

void MaskUI::Start() {
    MessengerBehaviour::Start();
    if (!DataMain::IsDoneTutorial(P::IngameClickFingle0)) {
        Open(true);
    } else {
        HideCanvas();
    }
}

void MaskUI::OnDestroy() {
    sequence.Kill();
    MessengerBehaviour::OnDestroy();
}

void MaskUI::OnTutorial(ETutotialPosition position, Engine::Vector3 worldPos, bool show) {
    // Tested before the show flag, so that hiding the turning demonstration does not take away a
    // mask raised by another hint.
    if (position == P::RotateFingle) return;
    if (!show) {
        HideCanvas();
        return;
    }
    if (static_cast<int>(position) > kLastPosition || DataMain::IsDoneTutorial(position)) return;
    if (IsNailOrTab(position)) {
        Open(false);
    } else if (IsItem(position)) {
        Open(true);
    } else {
        // Leaves before Open, so a position the mask does not handle keeps the current spotlight
        // as it is.
        return;
    }
    const Engine::Vector3 at =
        IsNail(position) && cam ? cam->WorldToScreenPoint(worldPos) : worldPos;
    CloseOn(at, kHintScale);
}

void MaskUI::ShowHandAt(Engine::Vector3 position) {
    Open(true);
    CloseOn(position, kNextStepScale);
}

void MaskUI::HideCanvas() {
    if (canvas) canvas->SetEnabled(false);
}

void MaskUI::Open(bool hideHand) {
    if (canvas) canvas->SetEnabled(true);
    if (hideHand && hand) hand->SetLocalScale({0, 0, 0});
    if (scaleTrans) scaleTrans->SetLocalScale({kOpenScale, kOpenScale, 0});
    ShowFocus(false);
    // Stops an earlier close, which would otherwise go on shrinking the spotlight and bring up the
    // hand.
    sequence.Kill();
}

void MaskUI::ShowFocus(bool shown) {
    if (scaleTrans) scaleTrans->gameObject().SetActive(shown);
    if (cover) cover->SetActive(shown);
}

void MaskUI::CloseOn(Engine::Vector3 screenPoint, float scale) {
    if (!scaleTrans) return;
    ShowFocus(true);
    scaleTrans->SetPosition({screenPoint.x, screenPoint.y, 0});
    if (hand) {
        // handOffset is in canvas units and the target in pixels: with a scale factor of 2, an
        // offset of (40, -60) puts the hand of a target at (300, 800) at (380, 680).
        const float toScreen = canvas ? canvas->ScaleFactor() : 1;
        hand->SetPosition(
            {screenPoint.x + handOffset.x * toScreen, screenPoint.y + handOffset.y * toScreen, 0});
    }
    // Open has already killed the previous sequence, so CloseOn has to come after it.
    sequence = Engine::Sequence::Create();
    sequence.Append(Engine::DOScale(*scaleTrans, scale, kCloseSeconds));
    sequence.AppendCallback([this] {
        if (hand) hand->SetLocalScale({1, 1, 1});
        if (bg) bg->SetActive(false);
    });
    sequence.SetTarget(&gameObject());
}

bool MaskUI::IsPointing() const {
    // The hand's scale is set to 0 or 1, and 0.5 tells them apart. Nail and tab hints do not reset
    // it while the spotlight closes, so the sequence has to be checked as well.
    return IsShown() && hand && hand->LocalScale().x > 0.5f && !sequence.IsPlaying();
}

Engine::Vector2 MaskUI::SpotlightScreenPosition() const {
    if (!scaleTrans) return {0, 0};
    const Engine::Vector3 at = scaleTrans->Position();
    return {at.x, at.y};
}

}  // namespace Game
