/*
 * Checks that the haptics switch follows the vibration setting, both when it is loaded at startup
 * and when it changes during play. RuntimeInitializeOnLoad links the two, so each test calls it
 * before looking at the switch.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Haptics.h"
#include "framework/data/LDataSettings.h"
#include "framework/lifecycle/RuntimeInitialize.h"
#include "tests/support/TestWorld.h"

using namespace LFramework;

namespace {

class VibrationSwitchTest : public Testing::TestWorld {};

TEST_F(VibrationSwitchTest, TheHapticsSwitchStartsFromTheStoredSetting) {
    const std::vector<std::uint8_t> stored =
        nlohmann::json::to_cbor(nlohmann::json{{"_vibrationEnabled", false}});
    // The stored setting must be in place before initialization, which is when it is read.
    dataFolder().Put("LFramework.LDataSettings", std::string(stored.begin(), stored.end()));
    RuntimeInitializeOnLoad();
    EXPECT_FALSE(Engine::Haptics::Enabled());
}

TEST_F(VibrationSwitchTest, TurningVibrationOffTurnsTheHapticsSwitchOffAtOnce) {
    RuntimeInitializeOnLoad();
    Engine::Haptics::Tick();
    LDataSettings::SetVibrationEnabled(false);
    EXPECT_FALSE(Engine::Haptics::Enabled());
    Engine::Haptics::Tick();
    LDataSettings::SetVibrationEnabled(true);
    Engine::Haptics::Tick();
    // Of the three ticks, the middle one came while vibration was off and is not counted.
    EXPECT_EQ(Engine::Haptics::TickCount(), 2);
}

}  // namespace
