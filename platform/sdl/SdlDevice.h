#pragma once
// The desktop's device: web addresses through SDL_OpenURL (the desktop's opener, run
// without a shell) and SDL's clipboard.
#include "engine/device/DeviceBackend.h"

namespace Engine {

class SdlDevice : public DeviceBackend {
public:
    bool OpenUrl(const std::string& url) override;
    std::string ClipboardText() override;
    void SetClipboardText(const std::string& text) override;
};

}  // namespace Engine
