/*
 * Swaps the sprite of the scene's background whenever a ChangeBG message brings a valid index.
 */
#include "game/ingame/IngameBGManager.h"

#include "engine/core/Log.h"
#include "framework/events/Messenger.h"
#include "game/data/SpriteFactorySO.h"

namespace Game {

using LFramework::Messenger;

void IngameBGManager::AddListener() {
    Messenger::AddListener<int>(GameEvent::ChangeBG, {this, &IngameBGManager::OnChangeBG});
}

void IngameBGManager::RemoveListener() {
    Messenger::RemoveListener<int>(GameEvent::ChangeBG, {this, &IngameBGManager::OnChangeBG});
}

void IngameBGManager::OnChangeBG(int id) {
    // Valid ids run from 0 to the count minus 1; with four backgrounds, 4 is refused and the
    // picture shown stays as it was.
    if (id < 0 || id >= SpriteFactorySO::IngameBackgroundCount()) {
        Engine::Log::Warning("IngameBGManager: there is no background {}", id);
        return;
    }
    if (bg) bg->SetSprite(SpriteFactorySO::IngameBackground(id));
}

}  // namespace Game
