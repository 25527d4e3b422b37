/*
 * Fills the hand or foot overview when a level starts, then moves the panel with one shared
 * sequence. ShowForAWhile calls GoIn and leaves the later GoOut waiting in pendingGoOut. Each
 * direction kills the running sequence before it builds its own, so the two do not pull the panel
 * against each other. ShowUI works apart from this, through uiMove.
 */
#include "game/ingame/ui/ButtonStepGuide.h"

#include "engine/tween/DelayedCall.h"
#include "engine/ui/UITweens.h"
#include "framework/events/Messenger.h"
#include "game/ingame/LevelMode.h"

namespace Game {

using LFramework::Messenger;

void ButtonStepGuide::Start() {
    if (container) container->gameObject().SetActive(IsLevelMode());
    MessengerBehaviour::Start();
}

void ButtonStepGuide::OnDestroy() {
    sequence.Kill();
    pendingGoOut.Kill();
    MessengerBehaviour::OnDestroy();
}

void ButtonStepGuide::AddListener() {
    if (!IsLevelMode()) return;
    Messenger::AddListener<const LevelInforDataSO*>(GameEvent::LevelStart,
                                                    {this, &ButtonStepGuide::OnLevelStart});
    Messenger::AddListener(GameEvent::HideLoadingDone,
                           LFramework::Callback<>{this, &ButtonStepGuide::OnHideLoadingDone});
    Messenger::AddListener<bool>(GameEvent::ShowUI, {this, &ButtonStepGuide::OnShowUI});
}

void ButtonStepGuide::RemoveListener() {
    Messenger::RemoveListener<const LevelInforDataSO*>(GameEvent::LevelStart,
                                                       {this, &ButtonStepGuide::OnLevelStart});
    Messenger::RemoveListener(GameEvent::HideLoadingDone,
                              LFramework::Callback<>{this, &ButtonStepGuide::OnHideLoadingDone});
    Messenger::RemoveListener<bool>(GameEvent::ShowUI, {this, &ButtonStepGuide::OnShowUI});
}

void ButtonStepGuide::OnLevelStart(const LevelInforDataSO* level) {
    if (!level) return;
    const bool onFoot = level->DesignType() == EDesignType::ToeNail;
    if (hand) hand->gameObject().SetActive(!onFoot);
    if (foot) foot->gameObject().SetActive(onFoot);
    // Just the side on display is built from the level.
    if (StepNailUI* shown = onFoot ? foot.Get() : hand.Get()) shown->Construct(*level);
}

void ButtonStepGuide::OnHideLoadingDone() {
    ShowForAWhile();
}

void ButtonStepGuide::ShowForAWhile() {
    if (!IsLevelMode()) return;
    GoIn();
    pendingGoOut.Kill();
    // The old delay is killed first, so a second call 1.5 seconds after the first moves the exit
    // from 2 to 3.5 seconds. The time counts from the start of the move, so 0.2 of the 2 seconds
    // goes on sliding in.
    pendingGoOut = Engine::DelayedCall(kShowSeconds, [this] { GoOut(); });
}

void ButtonStepGuide::GoIn() {
    if (!IsLevelMode() || !container) return;
    sequence.Kill();
    sequence = Engine::Sequence::Create();
    sequence.Append(
        Engine::DOAnchorPos(*container, kInPosition, kMoveSeconds).SetEase(Engine::Ease::OutSine));
    if (uiScale) {
        // An inactive tween is left out; an active one is inserted at 0 to run beside the move
        // instead of after it.
        if (Engine::Tween scale = uiScale->GoIn(); scale.IsActive()) sequence.Insert(0, scale);
    }
}

void ButtonStepGuide::GoOut() {
    if (!IsLevelMode() || !container) return;
    // Called directly, this also cancels the waiting exit, which would otherwise start the same
    // move again.
    pendingGoOut.Kill();
    sequence.Kill();
    sequence = Engine::Sequence::Create();
    if (uiScale) {
        if (Engine::Tween scale = uiScale->GoOut(); scale.IsActive()) sequence.Append(scale);
    }
    // Placed at 0 so that it runs together with the scale. Only y changes, from -20 to -211.
    sequence.Insert(
        0,
        Engine::DOAnchorPos(*container, kOutPosition, kMoveSeconds).SetEase(Engine::Ease::OutSine));
}

void ButtonStepGuide::OnShowUI(bool value) {
    if (!uiMove) return;
    if (value) {
        uiMove->GoIn();
    } else {
        uiMove->GoOut();
    }
}

void ButtonStepGuide::SetScaleX(float value) {
    if (!self) return;
    Engine::Vector3 scale = self->LocalScale();
    scale.x = value;
    self->SetLocalScale(scale);
}

}  // namespace Game
