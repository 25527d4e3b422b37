/*
 * Checks through the current device which addresses are opened and that clipboard text can be read
 * back; a recorder lists the addresses that got through.
 */
#include <gtest/gtest.h>

#include "engine/device/Device.h"
#include "tests/support/TestWorld.h"

using Engine::Device;

namespace {

class DeviceTest : public Testing::TestWorld {
protected:
    Device& device() { return Device::Current(); }
};

TEST_F(DeviceTest, OnlyWebAddressesReachTheBrowser) {
    const std::pair<std::string, bool> cases[] = {
        {"https://example.org/glamoria", true}, {"http://example.org", true},
        {"file:///etc/passwd", false},          {"--help", false},
        {"market://details?id=1", false},       {"", false},
    };
    for (const auto& [url, opened] : cases) EXPECT_EQ(device().OpenUrl(url), opened) << url;
    // The recorder is checked as well as the return values, so a refused address that was opened
    // anyway would show up here.
    EXPECT_EQ(device().Recorder()->OpenedUrls(),
              (std::vector<std::string>{"https://example.org/glamoria", "http://example.org"}));
}

TEST_F(DeviceTest, ClipboardKeepsTheLastText) {
    device().SetClipboardText("pink polish");
    EXPECT_EQ(device().ClipboardText(), "pink polish");
}

}  // namespace
