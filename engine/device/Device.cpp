/*
 * Hands web addresses to a replaceable backend, a RecordingDevice at first, and is itself made on
 * first use by the current world.
 */
#include "engine/device/Device.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace Engine {

Device::Device(World& /*world*/) : backend_(std::make_unique<RecordingDevice>()) {}

Device& Device::Current() {
    return World::Current().Service<Device>();
}

bool Device::OpenUrl(const std::string& url) {
    // The match is exact, so an empty address is refused.
    if (!url.starts_with("https://") && !url.starts_with("http://")) {
        Log::Warning("device: not opening '{}': only http and https addresses are opened", url);
        return false;
    }
    return backend_->OpenUrl(url);
}

}  // namespace Engine
