/*
 * Turns two broadcast events into a press animation on one transform, and forwards clicks to a
 * callback. The down event names the object pressed but the up event names nothing, so a button
 * filters presses and answers every release. Both handlers share one tween and kill it before
 * starting another, so two scalings never compete for the target.
 */
#include "game/home/GButton.h"

#include "engine/tween/TransformTweens.h"
#include "framework/audio/LAudioManager.h"
#include "framework/events/Messenger.h"
#include "game/data/DataMain.h"

namespace Game {

using LFramework::Messenger;

void GButton::AddListener() {
    Messenger::AddListener<Engine::GameObject*>(GameEvent::HomeHandDown,
                                                {this, &GButton::OnHomeHandDown});
    Messenger::AddListener(GameEvent::HomeHandUp,
                           LFramework::Callback<>{this, &GButton::OnHomeHandUp});
}

void GButton::RemoveListener() {
    Messenger::RemoveListener<Engine::GameObject*>(GameEvent::HomeHandDown,
                                                   {this, &GButton::OnHomeHandDown});
    Messenger::RemoveListener(GameEvent::HomeHandUp,
                              LFramework::Callback<>{this, &GButton::OnHomeHandUp});
}

void GButton::Start() {
    MessengerBehaviour::Start();
    if (!target) target = &transform();
    // The tutorial flag is read once, here: finishing the tutorial later starts no effect until
    // the next Start.
    if (vfx && DataMain::IsDoneTutorial(ETutotialPosition::HomeDeasignButton)) {
        vfx->SetLooping(false);
        effect = StartCoroutine(IEEffect());
    }
}

void GButton::OnDestroy() {
    scaleTw.Kill();
    StopCoroutine(effect);
    MessengerBehaviour::OnDestroy();
}

Engine::Routine GButton::IEEffect() {
    co_await Engine::WaitForSeconds{delayVFXTime};
    while (vfx) {
        vfx->gameObject().SetActive(true);
        vfx->Play();
        co_await Engine::WaitForSeconds{kVFXSeconds};
        // The effect may have gone during the wait, so it is tested again before use.
        if (!vfx) break;
        vfx->gameObject().SetActive(false);
        co_await Engine::WaitForSeconds{kVFXSeconds};
    }
}

void GButton::OnClick() {
    if (onClick) onClick();
}

void GButton::OnHomeHandDown(Engine::GameObject* pressed) {
    if (pressed != &gameObject() || !target) return;
    scaleTw.Kill();
    LFramework::LAudioManager::playSound(LFramework::LAudioManager::Button);
    scaleTw = Engine::DOScale(*target, Engine::Vector3{scaleTo.x, scaleTo.y, 0}, kPressSeconds);
}

void GButton::OnHomeHandUp() {
    // The kill comes before the lock test: a button locked while pressed stops growing and keeps
    // the scale it has reached.
    scaleTw.Kill();
    if (isLock || !target) return;
    scaleTw = Engine::DOScale(*target, 1.0f, kPressSeconds);
}

}  // namespace Game
