#pragma once
// The world's device: web addresses opened in the system browser, the clipboard, the
// share sheet and the network settings, through the platform's DeviceBackend.
// Reach it as World::Current().Service<Device>() or through the static helpers.
#include <memory>
#include <string>

#include "engine/device/DeviceBackend.h"
#include "engine/device/RecordingDevice.h"

namespace Engine {

class World;

class Device {
public:
    explicit Device(World& world);

    static Device& Current();

    void SetBackend(std::unique_ptr<DeviceBackend> backend) { backend_ = std::move(backend); }
    DeviceBackend& Backend() { return *backend_; }
    // The backend when it is the recording one, else null.
    RecordingDevice* Recorder() { return dynamic_cast<RecordingDevice*>(backend_.get()); }

    // Only http and https addresses are opened; anything else is refused (false) with a
    // warning, so no other kind of address reaches the system's opener.
    bool OpenUrl(const std::string& url);

    std::string ClipboardText() { return backend_->ClipboardText(); }
    void SetClipboardText(const std::string& text) { backend_->SetClipboardText(text); }

    bool SharePicture(const std::string& path, const std::string& subject,
                      const std::string& text) {
        return backend_->SharePicture(path, subject, text);
    }
    bool OpenNetworkSettings() { return backend_->OpenNetworkSettings(); }

private:
    std::unique_ptr<DeviceBackend> backend_;
};

}  // namespace Engine
