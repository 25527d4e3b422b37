#pragma once
// The settings dialog. Its switches keep the settings themselves; the dialog adds what
// a change means now: the music starts again or pauses, and the buzzing is allowed or
// not.
#include "engine/core/Ref.h"
#include "framework/audio/ButtonToggleSettings.h"
#include "game/popups/BasePopup.h"

namespace Game {

class PopupSetting : public BasePopup {
public:
    static constexpr std::string_view kMusicPlaylist = "default";

    // Set on the template.
    Engine::Ref<LFramework::ButtonToggleSettings> musicToggle;
    Engine::Ref<LFramework::ButtonToggleSettings> vibrationToggle;

    void OnMusicChange(bool value);
    void OnVibrationChange(bool value);

protected:
    void Start() override;
};

}  // namespace Game
