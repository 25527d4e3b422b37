#pragma once
// The desktop's device: web addresses through SDL_OpenURL (the desktop's opener, run
// without a shell) and SDL's clipboard. The desktop has no share sheet: a shared picture
// opens in the desktop's picture viewer, from which the player sends it on. The network
// settings are the desktop's own settings program (NetworkSettingsLauncher).
#include "engine/device/DeviceBackend.h"

namespace Engine {

class SdlDevice : public DeviceBackend {
public:
    bool OpenUrl(const std::string& url) override;
    std::string ClipboardText() override;
    void SetClipboardText(const std::string& text) override;
    bool SharePicture(const std::string& path, const std::string& subject,
                      const std::string& text) override;
    bool OpenNetworkSettings() override;
};

}  // namespace Engine
