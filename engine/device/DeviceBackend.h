#pragma once
// What the game asks of the device itself, beyond screen, input, sound and haptics
// (Engine::Haptics): the system browser and the clipboard. The platform supplies the
// real one; the world starts with a RecordingDevice.
#include <string>

namespace Engine {

class DeviceBackend {
public:
    virtual ~DeviceBackend() = default;

    // Opens the web address in the system browser; false when that failed.
    virtual bool OpenUrl(const std::string& url) = 0;
    virtual std::string ClipboardText() = 0;
    virtual void SetClipboardText(const std::string& text) = 0;
};

}  // namespace Engine
