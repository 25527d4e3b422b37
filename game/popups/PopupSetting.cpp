/*
 * Carries a change of the music or vibration switch over to the audio manager or the haptics at
 * once.
 */
#include "game/popups/PopupSetting.h"

#include "engine/core/Haptics.h"
#include "framework/audio/LAudioManager.h"

namespace Game {

void PopupSetting::Start() {
    BasePopup::Start();
    // A switch left unset is skipped, and the other one still works.
    if (musicToggle) musicToggle->onChange.Subscribe([this](bool on) { OnMusicChange(on); });
    if (vibrationToggle) {
        vibrationToggle->onChange.Subscribe([this](bool on) { OnVibrationChange(on); });
    }
}

void PopupSetting::OnMusicChange(bool value) {
    if (value) {
        LFramework::LAudioManager::PlayMusic(kMusicPlaylist);
    } else {
        LFramework::LAudioManager::PauseMusic();
    }
}

void PopupSetting::OnVibrationChange(bool value) {
    Engine::Haptics::SetEnabled(value);
}

}  // namespace Game
