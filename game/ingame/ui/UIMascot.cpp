/*
 * Plays one reaction at a time on the puppet and falls back to idle when its delay runs out. A
 * pick message leads to Right or Wrong, which set the body and eye clips and arm the delayed call
 * held in tween; that call ends in Idle, which restarts the blink loop. Scaling runs apart from
 * this: the move in, the move out and the quick hide share scaleTween, and each kills the one
 * before it.
 */
#include "game/ingame/ui/UIMascot.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/DelayedCall.h"
#include "engine/tween/TransformTweens.h"
#include "framework/audio/LAudioManager.h"
#include "framework/events/Messenger.h"
#include "game/data/DataMain.h"
#include "game/data/GameConfigSO.h"
#include "game/ingame/LevelMode.h"

namespace Game {

using LFramework::LAudioManager;
using LFramework::Messenger;

void UIMascot::Start() {
    if (IsLevelMode()) AddListener();
    // Records that Start ran, so OnDestroy does not remove listeners that were not yet added.
    onStartDone = true;
    ApplySkin();
    if (skeletonGraphic) skeletonGraphic->Initialize(true);
    Idle();
}

void UIMascot::OnDestroy() {
    // The delayed call captures this, so it must not outlive the mascot.
    tween.Kill();
    scaleTween.Kill();
    if (onStartDone && IsLevelMode()) RemoveListener();
}

void UIMascot::AddListener() {
    Messenger::AddListener<bool>(GameEvent::SelectUIItem, {this, &UIMascot::OnSelectUIItem});
    Messenger::AddListener<int>(GameEvent::ScaleNailDone, {this, &UIMascot::OnScaleNailDone});
}

void UIMascot::RemoveListener() {
    Messenger::RemoveListener<bool>(GameEvent::SelectUIItem, {this, &UIMascot::OnSelectUIItem});
    Messenger::RemoveListener<int>(GameEvent::ScaleNailDone, {this, &UIMascot::OnScaleNailDone});
}

void UIMascot::ApplySkin() {
    if (!skeletonGraphic) return;
    const std::vector<MascotInfor>& mascots = GameConfigSO::MascotInfors();
    const int id = DataMain::MascotID();
    // With three mascots the ids 0 to 2 pass; another id logs a warning and leaves the skin
    // unchanged.
    if (id < 0 || id >= static_cast<int>(mascots.size())) {
        Engine::Log::Warning("UIMascot: there is no mascot {}", id);
        return;
    }
    skeletonGraphic->SetSkin(mascots[static_cast<std::size_t>(id)].AnimName());
}

void UIMascot::OnSelectUIItem(bool right) {
    if (right) {
        Right();
    } else {
        Wrong();
    }
}

void UIMascot::Right() {
    // A blink due within the 3.5 seconds would replace the laughing eyes on track 1.
    StopBlink();
    if (skeletonGraphic) {
        skeletonGraphic->SetAnimation(0, kHappy, false);
        skeletonGraphic->SetAnimation(1, kHappyEyes, false);
    }
    ReturnToIdleAfter(kRightSeconds);
    // The upper bound is exclusive, so the suffix is 0, 1 or 2.
    LAudioManager::playSound(std::string(LAudioManager::correct) +
                             std::to_string(Engine::Random::Range(0, kCorrectSoundCount)));
}

void UIMascot::Wrong() {
    // The blink keeps running through a frown.
    if (skeletonGraphic) {
        skeletonGraphic->SetAnimation(0, kWrong, false);
        skeletonGraphic->SetAnimation(1, kWrongEyes, false);
    }
    ReturnToIdleAfter(kWrongSeconds);
    LAudioManager::playSound(LAudioManager::wrong);
}

void UIMascot::Idle() {
    if (skeletonGraphic) skeletonGraphic->SetAnimation(0, kIdle, true);
    // Without this a second Idle would leave two blink loops running and lose the handle of the
    // first.
    StopBlink();
    blink = StartCoroutine(IEBlink());
}

Engine::Routine UIMascot::IEBlink() {
    while (true) {
        if (skeletonGraphic) skeletonGraphic->SetAnimation(1, kBlink, false);
        co_await Engine::WaitForSeconds{kBlinkSeconds};
    }
}

void UIMascot::StopBlink() {
    StopCoroutine(blink);
    blink = {};
}

void UIMascot::ReturnToIdleAfter(float seconds) {
    // A wrong pick two seconds after a right one returns to idle at 2 + 2.5 = 4.5 seconds, not at
    // the earlier 3.5.
    tween.Kill();
    tween = Engine::DelayedCall(seconds, [this] { ReturnToIdle(); }).SetTarget(this);
}

void UIMascot::ReturnToIdle() {
    Idle();
    if (skeletonGraphic) skeletonGraphic->ClearTrack(1, kClearEyesMix);
}

void UIMascot::OnScaleNailDone(int) {
    if (!rectTrans) return;
    scaleTween.Kill();
    scaleTween = Engine::DOScale(*rectTrans, 0.0f, kHideSeconds).SetEase(Engine::Ease::InBack);
}

void UIMascot::DoMoveIn(std::function<void()>) {
    if (!rectTrans) return;
    scaleTween.Kill();
    // Growth begins at zero even if a shrink was cut off halfway, whereas DoMoveOut starts from
    // the current scale.
    rectTrans->SetLocalScale({0, 0, 0});
    scaleTween = Engine::DOScale(*rectTrans, 1.0f, kMoveSeconds).SetEase(Engine::Ease::OutBack);
}

void UIMascot::DoMoveOut(std::function<void()>) {
    if (!rectTrans) return;
    scaleTween.Kill();
    scaleTween = Engine::DOScale(*rectTrans, 0.0f, kMoveSeconds).SetEase(Engine::Ease::InBack);
}

}  // namespace Game
