#pragma once
// The desktop's device: a light rumble on the first haptic device SDL finds (a game
// pad, a phone's motor), counted instead when there is none; web addresses through
// SDL_OpenURL (the desktop's opener, run without a shell); SDL's clipboard.
#include <SDL_haptic.h>

#include "engine/device/DeviceBackend.h"

namespace Engine {

class SdlDevice : public DeviceBackend {
public:
    SdlDevice();
    ~SdlDevice() override;
    SdlDevice(const SdlDevice&) = delete;
    SdlDevice& operator=(const SdlDevice&) = delete;

    bool HasHaptics() const { return haptic_ != nullptr; }
    // Ticks asked for while no haptic device was there to feel them.
    int UnfeltTicks() const { return unfeltTicks_; }

    void HapticTick() override;
    bool OpenUrl(const std::string& url) override;
    std::string ClipboardText() override;
    void SetClipboardText(const std::string& text) override;

private:
    SDL_Haptic* haptic_ = nullptr;
    bool hapticSystem_ = false;
    int unfeltTicks_ = 0;
};

}  // namespace Engine
