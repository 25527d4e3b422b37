#pragma once
// The device of headless runs and tests: it lists the addresses it was asked to open
// (opening none) and keeps the clipboard to itself.
#include <string>
#include <vector>

#include "engine/device/DeviceBackend.h"

namespace Engine {

class RecordingDevice : public DeviceBackend {
public:
    const std::vector<std::string>& OpenedUrls() const { return openedUrls_; }

    bool OpenUrl(const std::string& url) override {
        openedUrls_.push_back(url);
        return true;
    }
    std::string ClipboardText() override { return clipboard_; }
    void SetClipboardText(const std::string& text) override { clipboard_ = text; }

private:
    std::vector<std::string> openedUrls_;
    std::string clipboard_;
};

}  // namespace Engine
