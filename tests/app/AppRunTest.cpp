#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/render/Png.h"
#include "tests/platform/ChildProcess.h"
#include "tests/support/TempFolder.h"

namespace {

using namespace std::chrono_literals;

const std::filesystem::path kSourceTree =
    std::filesystem::path(GLAMORIA_TEST_FIXTURES).parent_path().parent_path();

std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The binary headless, the way CI and the no-display demo run it.
class AppRunTest : public ::testing::Test {
protected:
    std::optional<int> Run(std::vector<std::string> args) {
        args.insert(args.begin(), GLAMORIA_APP_BINARY);
        Testing::ChildProcess app(args, {}, (folder.Path() / "output.log").string(),
                                  folder.Path().string());
        return app.Wait(120s);
    }
    std::string Output() const { return Read(folder.Path() / "output.log"); }

    Testing::TempFolder folder;
};

TEST_F(AppRunTest, TheDemoScriptPlaysIntoTheLevelAndWritesItsScreenshots) {
    ASSERT_EQ(Run({"--headless", "--data-dir", "data", "--script",
                   (kSourceTree / "app/demo/demo.jsonl").string()}),
              0)
        << Output();
    for (const char* shot : {"01-level.png", "02-nail-selected.png", "03-nail-brushed.png"}) {
        const Engine::PngDecodeResult png = Engine::LoadPng((folder.Path() / shot).string());
        ASSERT_NE(png.texture, nullptr) << shot << ": " << png.error;
        EXPECT_EQ(png.texture->Width(), 540);
        EXPECT_EQ(png.texture->Height(), 960);
    }
    // The tap zooms onto the nail; the screenshots are no copies of each other.
    EXPECT_NE(Read(folder.Path() / "01-level.png"), Read(folder.Path() / "02-nail-selected.png"));
}

TEST_F(AppRunTest, ABadScriptStopsTheRunBeforeAnythingIsTouched) {
    std::ofstream(folder.Path() / "bad.jsonl") << "{\"action\":\"wait\",\"frames\":1}\n"
                                               << "{\"action\":\"dance\"}\n";
    EXPECT_EQ(Run({"--headless", "--script", "bad.jsonl", "--data-dir", "data", "--screenshot",
                   "shot.png"}),
              2);
    EXPECT_EQ(Output(), "bad.jsonl:2: unknown action 'dance'\n");
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "data"));
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "shot.png"));
}

TEST_F(AppRunTest, AStepThatFailsWhileRunningEndsWithItsLine) {
    std::ofstream(folder.Path() / "shot.jsonl")
        << "{\"action\":\"screenshot\",\"file\":\"/proc/no/such/folder/shot.png\"}\n";
    EXPECT_EQ(Run({"--headless", "--script", "shot.jsonl"}), 2);
    EXPECT_NE(Output().find("shot.jsonl:1: screenshot: "), std::string::npos) << Output();
}

// A finished game (or a counter that names no level) starts at home, where nothing opens
// a level outside the list, instead of aborting in a level that does not exist.
TEST_F(AppRunTest, AStartWithACounterOutsideTheLevelListRunsOnAtHome) {
    const nlohmann::json list =
        nlohmann::json::parse(Read(kSourceTree / "assets/Levels/LevelDataSO.json"));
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

}  // namespace
