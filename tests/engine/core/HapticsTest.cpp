/*
 * Counts the ticks that get through to a fake device and checks that switching haptics off drops
 * them, and that a reset of the static state restores the defaults.
 */
#include "engine/core/Haptics.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/StaticState.h"

using namespace Engine;

namespace {

struct Device : HapticsBackend {
    // Points to the test's own counter, because the device itself is given away to Haptics.
    int* buzzes;
    explicit Device(int* count) : buzzes(count) {}
    void Tick() override { ++*buzzes; }
};

TEST(HapticsTest, OnlyTicksPastTheSwitchReachTheDevice) {
    StaticState::ResetAll();
    int buzzes = 0;
    Haptics::SetBackend(std::make_unique<Device>(&buzzes));
    EXPECT_TRUE(Haptics::Enabled());
    Haptics::Tick();
    Haptics::SetEnabled(false);
    Haptics::Tick();
    EXPECT_EQ(buzzes, 1);
    EXPECT_EQ(Haptics::TickCount(), 1);
    StaticState::ResetAll();
    EXPECT_TRUE(Haptics::Enabled());
    EXPECT_EQ(Haptics::TickCount(), 0);
}

}  // namespace
