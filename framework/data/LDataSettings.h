#pragma once
// The player's settings, the only ones the game has: sound effects, music and haptic
// feedback, each on until the player turns it off. Components that follow a switch
// subscribe to its holder's changes (the audio players, the haptics switch); the
// settings buttons flip them.
#include <string_view>

#include "framework/data/DataFields.h"
#include "framework/data/LData.h"
#include "framework/data/LDataBlock.h"

namespace LFramework {

class LDataSettings : public LDataBlock<LDataSettings> {
public:
    static constexpr std::string_view kFullTypeName = "LFramework.LDataSettings";

    static bool SoundEnabled() { return SoundEnabledData().Data(); }
    static void SetSoundEnabled(bool enabled) { SoundEnabledData().SetData(enabled); }
    static bool MusicEnabled() { return MusicEnabledData().Data(); }
    static void SetMusicEnabled(bool enabled) { MusicEnabledData().SetData(enabled); }
    static bool VibrationEnabled() { return VibrationEnabledData().Data(); }
    static void SetVibrationEnabled(bool enabled) { VibrationEnabledData().SetData(enabled); }

    static LData<bool>& SoundEnabledData() { return Instance()._soundEnabled; }
    static LData<bool>& MusicEnabledData() { return Instance()._musicEnabled; }
    static LData<bool>& VibrationEnabledData() { return Instance()._vibrationEnabled; }

    void PersistentFields(DataFields& field) {
        field("_soundEnabled", _soundEnabled);
        field("_musicEnabled", _musicEnabled);
        field("_vibrationEnabled", _vibrationEnabled);
    }

private:
    LData<bool> _soundEnabled{true};
    LData<bool> _musicEnabled{true};
    LData<bool> _vibrationEnabled{true};
};

}  // namespace LFramework
