/*
 * Listens for ChangeBG and puts the named sprite on the background renderer, keeping the present
 * picture when the id is out of range.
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
    const std::vector<Engine::SpritePtr> backgrounds = SpriteFactorySO::IngameBackgrounds();
    // With three backgrounds, ids 0 to 2 are valid, while -1 and 3 are logged and ignored.
    if (id < 0 || id >= static_cast<int>(backgrounds.size())) {
        Engine::Log::Warning("IngameBGManager: there is no background {}", id);
        return;
    }
    if (bg) bg->SetSprite(backgrounds[static_cast<std::size_t>(id)]);
}

}  // namespace Game
