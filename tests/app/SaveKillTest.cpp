// The game killed outright (SIGKILL) at random moments while its bot plays and saves:
// after every kill each save file still decodes, and the progress never goes back.
// GLAMORIA_KILL_RUNS sets how many kills (a longer run than CI's is a measurement).
#include <signal.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/ParseJson.h"
#include "engine/storage/CborShape.h"
#include "engine/storage/WholeFile.h"
#include "tests/platform/ChildProcess.h"
#include "tests/support/TempFolder.h"

namespace {

using namespace std::chrono_literals;

int KillRuns() {
    const char* runs = std::getenv("GLAMORIA_KILL_RUNS");
    return runs ? std::max(1, std::atoi(runs)) : 50;
}

// What the files of the data folder hold now; fails the test for one that does not decode.
int CheckedLevel(const std::filesystem::path& data) {
    int level = 0;
    for (const auto& entry : std::filesystem::directory_iterator(data)) {
        const std::string name = entry.path().filename().string();
        EXPECT_EQ(name.find(".unreadable-"), std::string::npos) << name << " was unusable";
        if (!entry.is_regular_file() || name.starts_with(".")) continue;
        const Engine::ReadResult file = Engine::WholeFile::Read(entry.path());
        if (name.ends_with(".json")) {
            EXPECT_TRUE(Engine::ParseJson(file.Text(), name).Ok()) << name;
        } else if (name.starts_with("Game.") || name.starts_with("LFramework.")) {
            EXPECT_EQ(Engine::CborShapeProblem(file.bytes), "") << name;
            const nlohmann::json block = nlohmann::json::from_cbor(file.bytes, true, false);
            EXPECT_TRUE(block.is_object()) << name;
            if (name == "Game.DataMain" && block.is_object())
                level = block.value("currentLevel", 0);
        }
    }
    return level;
}

TEST(SaveKillTest, KilledAtAnyMomentTheGameLeavesWholeSavesAndNeverLosesProgress) {
    Testing::TempFolder folder;
    const std::filesystem::path data = folder.Path() / "data";
    std::mt19937 random(7);
    std::uniform_int_distribution<int> delay(0, 400);
    // Every tenth run plays long enough for the bot to finish a level (at 20 frames a
    // second of game time), so the progress moves and can be seen not to go back.
    constexpr auto kALevel = 4000ms;
    const int runs = KillRuns();
    int level = 0;
    for (int run = 0; run < runs; ++run) {
        {
            Testing::ChildProcess game({GLAMORIA_APP_BINARY, "--headless", "--bot", "--levels",
                                        "60", "--dt", "0.05", "--data-dir", data.string()},
                                       {}, (folder.Path() / "output.log").string(),
                                       folder.Path().string());
            const std::chrono::milliseconds wait(delay(random));
            std::this_thread::sleep_for(run % 10 == 9 ? kALevel + wait : wait);
            game.Signal(SIGKILL);
            game.Wait(10s);
        }
        if (!std::filesystem::exists(data)) continue;
        const int now = CheckedLevel(data);
        ASSERT_GE(now, level) << "after kill " << run;
        level = now;
    }
    // How far it got depends on the machine's speed, so it is told, not asserted.
    std::cout << runs << " kills; the progress reached level " << level << "\n";

    // The next start clears what the interrupted writes left.
    Testing::ChildProcess game(
        {GLAMORIA_APP_BINARY, "--headless", "--data-dir", data.string(), "--frames", "1"}, {},
        (folder.Path() / "output.log").string(), folder.Path().string());
    ASSERT_EQ(game.Wait(60s), 0);
    for (const std::filesystem::path& dir : {data, data / "pictures"}) {
        if (!std::filesystem::exists(dir)) continue;
        for (const auto& entry : std::filesystem::directory_iterator(dir))
            EXPECT_FALSE(entry.path().filename().string().ends_with(".tmp")) << entry.path();
    }
    EXPECT_EQ(CheckedLevel(data), level);
}

}  // namespace
