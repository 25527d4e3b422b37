/*
 * Maps the button's _type onto the stored settings: IsOn reads them and SetIsOn writes them, with
 * no copy of the state kept here. Besides a click, only Awake calls UpdateLook, so a setting
 * changed elsewhere leaves the look as it was.
 */
#include "framework/audio/ButtonToggleSettings.h"

#include "framework/data/LDataSettings.h"

namespace LFramework {

bool ButtonToggleSettings::IsOn() const {
    switch (_type) {
        case Type::Audio:
            return LDataSettings::MusicEnabled() && LDataSettings::SoundEnabled();
        case Type::Music:
            return LDataSettings::MusicEnabled();
        case Type::Sound:
            return LDataSettings::SoundEnabled();
        case Type::Vibration:
            return LDataSettings::VibrationEnabled();
    }
    return false;
}

void ButtonToggleSettings::SetIsOn(bool on) {
    switch (_type) {
        case Type::Audio:
            LDataSettings::SetMusicEnabled(on);
            LDataSettings::SetSoundEnabled(on);
            break;
        case Type::Music:
            LDataSettings::SetMusicEnabled(on);
            break;
        case Type::Sound:
            LDataSettings::SetSoundEnabled(on);
            break;
        case Type::Vibration:
            LDataSettings::SetVibrationEnabled(on);
            break;
    }
}

void ButtonToggleSettings::Awake() {
    ButtonBase::Awake();
    UpdateLook();
}

void ButtonToggleSettings::Button_OnClicked() {
    // With music on and sound off, Audio reads as off, so this click turns both on and the next
    // turns both off.
    SetIsOn(!IsOn());
    UpdateLook();
    // Handlers watching the setting have run by now, so its value is read again.
    onChange.Raise(IsOn());
}

void ButtonToggleSettings::UpdateLook() {
    const bool on = IsOn();
    if (_objToggleOn) _objToggleOn->SetActive(on);
    if (_objToggleOff) _objToggleOff->SetActive(!on);
}

}  // namespace LFramework
