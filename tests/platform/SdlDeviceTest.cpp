/*
 * Checks that haptic ticks asked of a device without haptics are counted, one for each call.
 */
#include <gtest/gtest.h>

#include "platform/sdl/SdlDevice.h"

namespace {

TEST(SdlDevice, TicksWithoutAHapticDeviceAreCounted) {
    Engine::SdlDevice device;
    if (device.HasHaptics()) GTEST_SKIP() << "this machine has a haptic device; nothing to count";
    device.HapticTick();
    device.HapticTick();
    EXPECT_EQ(device.UnfeltTicks(), 2);
}

}  // namespace
