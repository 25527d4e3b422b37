/*
 * Checks that ticks asked of the haptics without a device add up in the unfelt count.
 */
#include <gtest/gtest.h>

#include "platform/sdl/SdlHaptics.h"

namespace {

TEST(SdlHaptics, TicksWithoutAHapticDeviceAreCounted) {
    Engine::SdlHaptics haptics;
    if (haptics.HasDevice()) GTEST_SKIP() << "this machine has a haptic device; nothing to count";
    haptics.Tick();
    haptics.Tick();
    EXPECT_EQ(haptics.UnfeltTicks(), 2);
}

}  // namespace
