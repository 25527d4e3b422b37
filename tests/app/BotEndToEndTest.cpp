// The game binary, headless, played by its bot through levels 0 to 2 from a fresh data
// folder, starting on the home screen after the loading screen and opening each level
// from the home panel: the run ends well, the saved progress has reached level 3 and lists the
// three pictures, which exist, and the analytics log holds each level's events (the home panel's
// "play_game" first) in the order they are sent.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/engine/services/JsonLines.h"
#include "tests/platform/ChildProcess.h"
#include "tests/support/TempFolder.h"

namespace {

using namespace std::chrono_literals;

std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class BotEndToEndTest : public ::testing::Test {
protected:
    std::optional<int> PlayThreeLevels() {
        Testing::ChildProcess app(
            {GLAMORIA_APP_BINARY, "--headless", "--bot", "--levels", "3", "--data-dir", "data"}, {},
            (folder.Path() / "output.log").string(), folder.Path().string());
        return app.Wait(900s);
    }

    std::optional<int> PlayFreeDesign(const std::string& kind) {
        Testing::ChildProcess app({GLAMORIA_APP_BINARY, "--headless", "--bot", "--free-design",
                                   kind, "--data-dir", "data"},
                                  {}, (folder.Path() / "output.log").string(),
                                  folder.Path().string());
        return app.Wait(300s);
    }

    std::filesystem::path Data() const { return folder.Path() / "data"; }
    std::string Output() const { return Read(folder.Path() / "output.log"); }

    nlohmann::json SavedProgress() const {
        std::ifstream in(Data() / "Game.DataMain", std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
        return nlohmann::json::from_cbor(bytes, true, false);
    }

    // The driver's own events of the run, as "name level id" lines.
    std::vector<std::string> LevelEvents() const {
        std::vector<std::string> lines;
        for (const auto& line : Testing::ReadJsonLines(Data() / "analytics.jsonl")) {
            if (!line.contains("name")) continue;
            const std::string name = line["name"];
            const auto& p = line["parameters"];
            if (name == "play_game" || name == "play_game_type")
                lines.push_back(name + " " + p["zt_value"].get<std::string>());
            if (name == "level_start" || name == "level_complete")
                lines.push_back(name + " " + p["level"].get<std::string>());
            if (name == "select_nail" || name == "finish_nail")
                lines.push_back(name + " " + p["level"].get<std::string>() + " " +
                                p["zt_id"].get<std::string>());
        }
        return lines;
    }

    // The polish picks between each nail's selection and its finish.
    std::vector<int> PolishPicksPerNail() const {
        std::vector<int> picks;
        for (const auto& line : Testing::ReadJsonLines(Data() / "analytics.jsonl")) {
            if (!line.contains("name")) continue;
            if (line["name"] == "select_nail") picks.push_back(0);
            if (line["name"] == "select_paint" && !picks.empty()) ++picks.back();
        }
        return picks;
    }

    Testing::TempFolder folder;
};

TEST_F(BotEndToEndTest, TheBotFinishesLevelsZeroToTwoAndTheGameKeepsTheirTrace) {
    ASSERT_EQ(PlayThreeLevels(), 0) << Output();

    SCOPED_TRACE("the saved progress has reached level 3 and lists three pictures");
    const nlohmann::json progress = SavedProgress();
    EXPECT_EQ(progress["currentLevel"], 3);
    ASSERT_EQ(progress["screenshotList"].size(), 3u) << progress.dump();
    for (const auto& picture : progress["screenshotList"]) {
        const std::filesystem::path path = picture.get<std::string>();
        EXPECT_TRUE(path.is_relative()) << path << ": stored within the pictures folder";
        EXPECT_TRUE(std::filesystem::is_regular_file(Data() / "pictures" / path)) << path;
    }

    SCOPED_TRACE("each level sends its events in order");
    std::vector<std::string> expected;
    for (int level = 0; level < 3; ++level) {
        const std::string l = std::to_string(level);
        expected.push_back("play_game Level Mode");
        expected.push_back("play_game_type Level");
        expected.push_back("level_start " + l);
        for (int nail = 0; nail < 5; ++nail) {
            expected.push_back("select_nail " + l + " " + std::to_string(nail));
            expected.push_back("finish_nail " + l + " " + std::to_string(nail));
        }
        expected.push_back("level_complete " + l);
    }
    EXPECT_EQ(LevelEvents(), expected);

    SCOPED_TRACE("every nail is painted with a polish picked from the strip");
    const std::vector<int> picks = PolishPicksPerNail();
    ASSERT_EQ(picks.size(), 15u);
    for (int count : picks) EXPECT_GE(count, 1);
}

}  // namespace

namespace {

TEST_F(BotEndToEndTest, TheBotCapturesAFreeDesignOnAFootAndTheGameKeepsItsPicksAndPicture) {
    ASSERT_EQ(PlayFreeDesign("foot"), 0) << Output();

    SCOPED_TRACE("the picture is written and listed in the progress");
    const nlohmann::json progress = SavedProgress();
    ASSERT_EQ(progress["screenshotList"].size(), 1u) << progress.dump();
    const std::filesystem::path path = progress["screenshotList"][0].get<std::string>();
    EXPECT_TRUE(std::filesystem::is_regular_file(Data() / "pictures" / path)) << path;

    SCOPED_TRACE("the picks of the three grids, with level -1");
    std::vector<std::string> picks;
    for (const auto& line : Testing::ReadJsonLines(Data() / "analytics.jsonl")) {
        if (!line.contains("name")) continue;
        const std::string name = line["name"];
        if (name == "play_game_type")
            picks.push_back(name + " " + line["parameters"]["zt_value"].get<std::string>());
        if (name == "select_paint" || name == "select_pattern" || name == "select_sticker")
            picks.push_back(name + " " + line["parameters"]["level"].get<std::string>());
    }
    EXPECT_EQ(picks, (std::vector<std::string>{"play_game_type FreeDesign", "select_paint -1",
                                               "select_pattern -1", "select_sticker -1"}));
}

TEST_F(BotEndToEndTest, TheBotCapturesAFreeDesignOnAHand) {
    ASSERT_EQ(PlayFreeDesign("hand"), 0) << Output();
    EXPECT_EQ(SavedProgress()["screenshotList"].size(), 1u);
    EXPECT_NE(Output().find("bot: free design on a hand"), std::string::npos) << Output();
}

}  // namespace
