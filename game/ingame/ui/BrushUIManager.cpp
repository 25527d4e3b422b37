#include "game/ingame/ui/BrushUIManager.h"

#include "engine/tween/Ease.h"
#include "engine/ui/UITweens.h"
#include "framework/events/Messenger.h"
#include "game/ingame/LevelMode.h"

namespace Game {

using LFramework::Messenger;

void BrushUIManager::AddListener() {
    Messenger::AddListener<EIngameState>(GameEvent::ChangeStep,
                                         {this, &BrushUIManager::OnChangeStep});
}

void BrushUIManager::RemoveListener() {
    Messenger::RemoveListener<EIngameState>(GameEvent::ChangeStep,
                                            {this, &BrushUIManager::OnChangeStep});
}

void BrushUIManager::OnDestroy() {
    slide.Kill();
    MessengerBehaviour::OnDestroy();
}

void BrushUIManager::OnChangeStep(EIngameState state) {
    if (IsLevelMode()) return;
    SlideTo(state == EIngameState::Drawing ? inPosition : outPosition);
}

void BrushUIManager::SlideTo(Engine::Vector2 position) {
    if (!container) return;
    slide.Kill();
    slide = Engine::DOAnchorPos(*container, position, tweenTime).SetEase(Engine::Ease::OutSine);
}

}  // namespace Game
