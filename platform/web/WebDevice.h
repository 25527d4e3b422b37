#pragma once
// What the browser offers of the device: web addresses open in a new tab, the clipboard
// (written to the page's; read back as the game last wrote it, since reading the
// browser's clipboard needs the player's leave each time), a picture "shared" as a
// download of its file, the vibration API for haptics where the browser has it, and
// reachability from navigator.onLine.
#include <string>

#include "engine/core/Haptics.h"
#include "engine/device/DeviceBackend.h"
#include "engine/services/NetworkReachability.h"

namespace Engine {

class WebDevice : public DeviceBackend {
public:
    bool OpenUrl(const std::string& url) override;
    std::string ClipboardText() override { return clipboard_; }
    void SetClipboardText(const std::string& text) override;
    bool SharePicture(const std::string& path, const std::string& subject,
                      const std::string& text) override;
    // A page cannot open the system's network settings; the game tells the player how.
    bool OpenNetworkSettings() override { return false; }

private:
    std::string clipboard_;
};

class WebHaptics : public HapticsBackend {
public:
    void Tick() override;
};

class WebNetwork : public NetworkBackend {
public:
    NetworkReachability Reachability() const override;
};

}  // namespace Engine
