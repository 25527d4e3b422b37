/*
 * Forwards the game's audio requests to the current AudioSystem, after looking up the switch where
 * one applies. Nothing is queued: a sound or playlist asked for while its switch is off is
 * dropped, and turning the switch on later does not bring it back.
 */
#include "framework/audio/LAudioManager.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "framework/data/LDataSettings.h"

namespace LFramework {

std::string LAudioManager::BoardFlySound(int itemNumber) {
    // Keeps the number within the family: 0 gives "board_fly_1" and 9 gives "board_fly_6".
    return std::string(board_fly) + std::to_string(std::clamp(itemNumber, 1, kBoardFlyCount));
}

void LAudioManager::playSound(std::string_view soundName) {
    if (LDataSettings::SoundEnabled()) Engine::AudioSystem::Current().PlaySound(soundName);
}

void LAudioManager::StopSound(std::string_view soundName) {
    Engine::AudioSystem::Current().StopSound(soundName);
}

void LAudioManager::PlayMusic(std::string_view playListName) {
    PlayMusic(playListName, Engine::AudioSystem::kDefaultController);
}

void LAudioManager::PlayMusic(std::string_view playListName,
                              std::string_view playlistControllerName) {
    if (!LDataSettings::MusicEnabled()) return;
    Engine::AudioSystem::Current().Controller(playlistControllerName).Start(playListName);
}

// The argument names a player, the same name that PlayMusic takes second, not a playlist.
void LAudioManager::PauseMusic(std::string_view playListName) {
    if (LDataSettings::MusicEnabled())
        Engine::AudioSystem::Current().Controller(playListName).Pause();
}

void LAudioManager::PauseMusic() {
    // Unchecked, so it still works for a caller that switches music off first.
    Engine::AudioSystem::Current().PauseAllPlaylists();
}

void LAudioManager::StopAllMusic() {
    Engine::AudioSystem::Current().StopAllPlaylists();
}

void LAudioManager::ResumeMusic() {
    if (LDataSettings::MusicEnabled()) Engine::AudioSystem::Current().ResumeAllPlaylists();
}

}  // namespace LFramework
