#pragma once
// The device of headless runs and tests: it lists the addresses it was asked to open
// and the pictures it was asked to share and counts the requests for the network
// settings (opening, sharing and launching nothing), and keeps the clipboard to itself.
#include <string>
#include <vector>

#include "engine/device/DeviceBackend.h"

namespace Engine {

class RecordingDevice : public DeviceBackend {
public:
    struct SharedPicture {
        std::string path, subject, text;
    };

    const std::vector<std::string>& OpenedUrls() const { return openedUrls_; }
    const std::vector<SharedPicture>& SharedPictures() const { return sharedPictures_; }
    int NetworkSettingsRequests() const { return networkSettingsRequests_; }
    // Whether it answers the requests as a device that has network settings to open.
    void SetNetworkSettingsOpen(bool opens) { networkSettingsOpen_ = opens; }

    bool OpenUrl(const std::string& url) override {
        openedUrls_.push_back(url);
        return true;
    }
    std::string ClipboardText() override { return clipboard_; }
    void SetClipboardText(const std::string& text) override { clipboard_ = text; }
    bool SharePicture(const std::string& path, const std::string& subject,
                      const std::string& text) override {
        sharedPictures_.push_back({path, subject, text});
        return true;
    }
    bool OpenNetworkSettings() override {
        ++networkSettingsRequests_;
        return networkSettingsOpen_;
    }

private:
    std::vector<std::string> openedUrls_;
    std::vector<SharedPicture> sharedPictures_;
    std::string clipboard_;
    int networkSettingsRequests_ = 0;
    bool networkSettingsOpen_ = true;
};

}  // namespace Engine
