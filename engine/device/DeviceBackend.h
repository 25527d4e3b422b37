#pragma once
// What the game asks of the device itself, beyond screen, input, sound and haptics
// (Engine::Haptics): the system browser, the clipboard, the share sheet and the system's
// network settings. The platform supplies the real one; the world starts with a
// RecordingDevice.
#include <string>

namespace Engine {

class DeviceBackend {
public:
    virtual ~DeviceBackend() = default;

    // Opens the web address in the system browser; false when that failed.
    virtual bool OpenUrl(const std::string& url) = 0;
    virtual std::string ClipboardText() = 0;
    virtual void SetClipboardText(const std::string& text) = 0;
    // Hands a picture file to the system's share sheet with a subject and a message;
    // false when that failed.
    virtual bool SharePicture(const std::string& path, const std::string& subject,
                              const std::string& text) = 0;
    // Opens the system's network settings (the Wi-Fi screen of a phone); false when the
    // device has none it can open.
    virtual bool OpenNetworkSettings() = 0;
};

}  // namespace Engine
