#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/render/Png.h"
#include "tests/platform/ChildProcess.h"
#include "tests/support/TempFolder.h"

namespace {

using namespace std::chrono_literals;

// The folder two levels above the fixtures. Paths built on it must not depend on the working
// directory, which for the child is the temporary folder.
const std::filesystem::path kSourceTree =
    std::filesystem::path(GLAMORIA_TEST_FIXTURES).parent_path().parent_path();

using Testing::ReadText;

// The binary headless, the way CI and the no-display demo run it.
class AppRunTest : public ::testing::Test {
protected:
    std::optional<int> Run(std::vector<std::string> args) {
        args.insert(args.begin(), GLAMORIA_APP_BINARY);
        Testing::ChildProcess app(args, {}, (folder.Path() / "output.log").string(),
                                  folder.Path().string());
        // Only a guard against a hang: a bot run of the sanitizer build on two busy cores
        // takes minutes.
        return app.Wait(900s);
    }
    std::string Output() const { return ReadText(folder.Path() / "output.log"); }

    Testing::TempFolder folder;
};

TEST_F(AppRunTest, TheDemoGoesFromTheLoadingScreenHomeAndIntoTheLevelAndWritesItsScreenshots) {
    std::filesystem::copy(kSourceTree / "app/demo/returning-player", folder.Path() / "data");
    ASSERT_EQ(Run({"--headless", "--data-dir", "data", "--script",
                   (kSourceTree / "app/demo/demo.jsonl").string()}),
              0)
        << Output();
    const std::vector<std::string> shots{
        "01-loading.png",       "02-home.png",         "03-home-boards.png", "04-level.png",
        "05-nail-selected.png", "06-nail-painted.png", "07-hand.png"};
    for (const std::string& shot : shots) {
        const Engine::PngDecodeResult png = Engine::LoadPng((folder.Path() / shot).string());
        ASSERT_NE(png.texture, nullptr) << shot << ": " << png.error;
        EXPECT_EQ(png.texture->Width(), 540);
        EXPECT_EQ(png.texture->Height(), 960);
    }
    // The home is shot once the cover has gone: the top of the screen shows the home's
    // blue sky, not the cover's pink.
    const Engine::PngDecodeResult home = Engine::LoadPng((folder.Path() / "02-home.png").string());
    ASSERT_NE(home.texture, nullptr);
    const Engine::Pixel32 sky = home.texture->GetPixel32(270, home.texture->Height() - 10);
    EXPECT_GT(Engine::PixelB(sky), Engine::PixelR(sky)) << "the cover still hides the home";
    // Each step shows something new: no screenshot is a copy of the one before.
    for (std::size_t i = 1; i < shots.size(); ++i)
        EXPECT_NE(ReadText(folder.Path() / shots[i - 1]), ReadText(folder.Path() / shots[i]))
            << shots[i];
    // The home panel opened level 1, where a nail was picked and painted.
    bool levelStarted = false, nailSelected = false;
    std::ifstream analytics(folder.Path() / "data" / "analytics.jsonl");
    for (std::string line; std::getline(analytics, line);) {
        const nlohmann::json event = nlohmann::json::parse(line);
        if (!event.contains("name")) continue;
        levelStarted |= event["name"] == "level_start" && event["parameters"]["level"] == "0";
        nailSelected |= event["name"] == "select_nail" && event["parameters"]["level"] == "0";
    }
    EXPECT_TRUE(levelStarted);
    EXPECT_TRUE(nailSelected);
    // The script waited for the home screen by the game's state, and the log says when.
    EXPECT_NE(Output().find("script: the home screen takes taps"), std::string::npos) << Output();
}

TEST_F(AppRunTest, ABadScriptStopsTheRunBeforeAnythingIsTouched) {
    std::ofstream(folder.Path() / "bad.jsonl") << "{\"action\":\"wait\",\"frames\":1}\n"
                                               << "{\"action\":\"dance\"}\n";
    // The first step is valid and the second is not, so the missing data folder and screenshot
    // show that the whole script is checked before step one runs.
    EXPECT_EQ(Run({"--headless", "--script", "bad.jsonl", "--data-dir", "data", "--screenshot",
                   "shot.png"}),
              2);
    EXPECT_EQ(Output(), "bad.jsonl:2: unknown action 'dance'\n");
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "data"));
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "shot.png"));
}

TEST_F(AppRunTest, AStepThatFailsWhileRunningEndsWithItsLine) {
    // The step itself is well formed; it fails only on writing, because folders cannot be created
    // under /proc.
    std::ofstream(folder.Path() / "shot.jsonl")
        << "{\"action\":\"screenshot\",\"file\":\"/proc/no/such/folder/shot.png\"}\n";
    EXPECT_EQ(Run({"--headless", "--script", "shot.jsonl"}), 2);
    EXPECT_NE(Output().find("shot.jsonl:1: screenshot: "), std::string::npos) << Output();
}

// A finished game (or a counter that names no level) starts at home, where nothing opens
// a level outside the list, instead of aborting in a level that does not exist.
TEST_F(AppRunTest, AStartWithACounterOutsideTheLevelListRunsOnAtHome) {
    const nlohmann::json list =
        nlohmann::json::parse(ReadText(kSourceTree / "assets/Levels/LevelDataSO.json"));
    const int count = static_cast<int>(list["levelList"].size());
    for (const int counter : {count, -1}) {
        SCOPED_TRACE("level counter " + std::to_string(counter));
        const std::filesystem::path data = folder.Path() / ("data" + std::to_string(counter));
        std::filesystem::create_directories(data);
        const std::vector<std::uint8_t> save =
            nlohmann::json::to_cbor(nlohmann::json{{"currentLevel", counter}});
        std::ofstream(data / "Game.DataMain", std::ios::binary)
            .write(reinterpret_cast<const char*>(save.data()),
                   static_cast<std::streamsize>(save.size()));
        EXPECT_EQ(Run({"--headless", "--data-dir", data.string(), "--frames", "420"}), 0)
            << Output();
        EXPECT_EQ(Output().find("IngameManager"), std::string::npos) << Output();
    }
}

// A saved counter below the first level, a mascot past the two there are and a list of
// the wrong type, from a file on disk through the game's real start: each becomes the
// nearest valid value (or its default) and the rest of the progress stays.
TEST_F(AppRunTest, ASavedCounterOutOfRangeLoadsAsTheNearestValidValue) {
    const nlohmann::json stored{{"currentLevel", -4},
                                {"screenshotList", nullptr},
                                {"mascotID", 7},
                                {"collectionItemData", {{{"id", 3}, {"itemType", 1}}}},
                                {"showRate", true}};
    std::filesystem::create_directories(folder.Path() / "data");
    const std::vector<std::uint8_t> bytes = nlohmann::json::to_cbor(stored);
    std::ofstream(folder.Path() / "data/Game.DataMain", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    ASSERT_EQ(Run({"--headless", "--data-dir", "data", "--frames", "240"}), 0) << Output();

    const std::string file = ReadText(folder.Path() / "data/Game.DataMain");
    const nlohmann::json saved = nlohmann::json::from_cbor(file);
    EXPECT_EQ(saved["currentLevel"], 0);
    EXPECT_EQ(saved["mascotID"], 1);
    EXPECT_EQ(saved["showRate"], true);
    EXPECT_EQ(saved["screenshotList"], nlohmann::json::array());
    EXPECT_NE(saved["collectionItemData"].dump().find(R"({"id":3,"itemType":1})"),
              std::string::npos)
        << saved.dump();
    for (const char* line : {"currentLevel: -4 is negative; it is now 0",
                             "mascotID: 7 is past the last mascot; it is now 1",
                             "screenshotList: expected a list, found null"}) {
        EXPECT_NE(Output().find(line), std::string::npos) << line << "\n" << Output();
    }
}

TEST_F(AppRunTest, ABotRunWhoseSavesCannotBeWrittenFails) {
    // A file where the data folder should be: no save can be written, even by root.
    std::ofstream(folder.Path() / "data") << "in the way";
    EXPECT_EQ(Run({"--headless", "--bot", "--data-dir", "data"}), 3);
    EXPECT_NE(Output().find("save files could not be written"), std::string::npos) << Output();
}

TEST_F(AppRunTest, LeftoversOfInterruptedSavesGoAtTheNextStart) {
    std::filesystem::create_directories(folder.Path() / "data/pictures");
    // Process ids past the kernel's limit, so no process of theirs runs.
    for (const char* leftover :
         {"data/.Game.DataMain.99999999-0.tmp", "data/pictures/.design-1.png.99999999-3.tmp"})
        std::ofstream(folder.Path() / leftover) << "cut short";
    std::ofstream(folder.Path() / "data/.hidden.tmp") << "not ours";
    ASSERT_EQ(Run({"--headless", "--data-dir", "data", "--frames", "2"}), 0) << Output();
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "data/.Game.DataMain.99999999-0.tmp"));
    EXPECT_FALSE(
        std::filesystem::exists(folder.Path() / "data/pictures/.design-1.png.99999999-3.tmp"));
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "data/.hidden.tmp"));
}

}  // namespace
