// The game binary, headless, played by its bot from a fresh data folder, starting on the
// home screen after the loading screen: a new player's guided first design, following its
// hints, then levels 0 to 2, each opened from the home panel. The run ends well, the saved
// progress has the guided design's nails finished and its hints done, has reached level 3
// and lists the four pictures, which exist; the analytics log holds each hint's
// "start_tutorial" before its "complete_tutorial" and each level's events (the home
// panel's "play_game" first) in the order they are sent. Back on the home screen built
// from that save, the panel offers level 3 and every board cell shows its item unlocked
// exactly when the save owns it; the bot's mascot choice is saved and sent, and the
// collection lists the pictures; every gift of the three levels is owned (the free ones
// flew in after each level, the bonus ones after the bot watched the bonus offer's
// rewarded ad); a second start shows no hint.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/data/GameStatic.h"
#include "game/data/LevelDataSO.h"
#include "game/data/SpriteFactorySO.h"
#include "game/home/BoardUI.h"
#include "game/home/PaintItemUI.h"
#include "game/home/PatternItemUI.h"
#include "game/home/StickerItemUI.h"
#include "tests/engine/services/JsonLines.h"
#include "tests/game/home/HomeScene.h"
#include "tests/platform/ChildProcess.h"
#include "tests/support/TempFolder.h"

namespace {

using namespace std::chrono_literals;

using Testing::ReadText;

// The game runs in a process of its own on this test's data folder; the home screen is
// then built here from what it saved.
class BotEndToEndTest : public Testing::HomeSceneTest {
protected:
    std::optional<int> PlayThreeLevels() {
        Testing::ChildProcess app({GLAMORIA_APP_BINARY, "--headless", "--bot", "--levels", "3",
                                   "--data-dir", Data().string()},
                                  {}, (folder.Path() / "output.log").string(),
                                  folder.Path().string());
        return app.Wait(900s);
    }

    std::optional<int> PlayFreeDesign(const std::string& kind) {
        Testing::ChildProcess app({GLAMORIA_APP_BINARY, "--headless", "--bot", "--free-design",
                                   kind, "--data-dir", Data().string()},
                                  {}, (folder.Path() / "output.log").string(),
                                  folder.Path().string());
        return app.Wait(300s);
    }

    std::filesystem::path Data() const { return dataFolder().Path(); }
    std::string Output() const { return ReadText(folder.Path() / "output.log"); }

    nlohmann::json SavedProgress() const {
        // Binary mode keeps the CBOR bytes as they are.
        std::ifstream in(Data() / "Game.DataMain", std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
        // The flags demand that the value uses up all the bytes, and turn a parse error into a
        // discarded value instead of an exception.
        return nlohmann::json::from_cbor(bytes, true, false);
    }

    // The analytics events from the home panel's first "play_game" on: the levels'.
    std::vector<nlohmann::ordered_json> FromTheFirstLevel() const {
        std::vector<nlohmann::ordered_json> events;
        for (auto& line : Testing::ReadJsonLines(Data() / "analytics.jsonl")) {
            if (!line.contains("name")) continue;
            if (events.empty() && line["name"] != "play_game") continue;
            events.push_back(std::move(line));
        }
        return events;
    }

    // The hints started and completed, as "start Position" and "complete Position" lines.
    std::vector<std::string> TutorialEvents() const {
        std::vector<std::string> lines;
        for (const auto& line : Testing::ReadJsonLines(Data() / "analytics.jsonl")) {
            if (!line.contains("name")) continue;
            const std::string name = line["name"];
            if (name != "start_tutorial" && name != "complete_tutorial") continue;
            lines.push_back(name.substr(0, name.find('_')) + " " +
                            line["parameters"]["position"].get<std::string>());
        }
        return lines;
    }

    std::optional<int> StartAgain() {
        Testing::ChildProcess app(
            {GLAMORIA_APP_BINARY, "--headless", "--frames", "1500", "--data-dir", "data"}, {},
            (folder.Path() / "again.log").string(), folder.Path().string());
        return app.Wait(300s);
    }

    // The driver's own events of the levels, as "name level id" lines.
    std::vector<std::string> LevelEvents() const {
        std::vector<std::string> lines;
        for (const auto& line : FromTheFirstLevel()) {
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
        for (const auto& line : FromTheFirstLevel()) {
            if (line["name"] == "select_nail") picks.push_back(0);
            if (line["name"] == "select_paint" && !picks.empty()) ++picks.back();
        }
        return picks;
    }

    // What the save owns, as (item type, identifier).
    std::set<std::pair<int, int>> SavedOwnedItems() const {
        std::set<std::pair<int, int>> owned;
        const nlohmann::json progress = SavedProgress();
        for (const auto& item : progress["collectionItemData"])
            owned.emplace(item["itemType"].get<int>(), item["id"].get<int>());
        return owned;
    }

    // How a cell looks: a filled bottle, a pattern shown on its nail, a sticker drawn
    // with the unlocked material.
    static bool LooksUnlocked(const Game::CollectionItemUI& cell) {
        if (const auto* paint = dynamic_cast<const Game::PaintItemUI*>(&cell))
            return paint->fillG && paint->fillG->ActiveSelf();
        if (const auto* pattern = dynamic_cast<const Game::PatternItemUI*>(&cell))
            return pattern->IsUnlock() && pattern->patternRenderer->gameObject().ActiveSelf();
        if (const auto* sticker = dynamic_cast<const Game::StickerItemUI*>(&cell))
            return sticker->IsUnlock() && sticker->spriteIcon->sharedMaterial() ==
                                              Game::SpriteFactorySO::DefaultMaterial();
        return false;
    }

    // The saved owned items, as "Type id".
    std::set<std::string> OwnedItems() const {
        static constexpr std::array<const char*, 3> kTypes{"Pattern", "Sticker", "Paint"};
        std::set<std::string> owned;
        const nlohmann::json progress = SavedProgress();
        for (const auto& item : progress["collectionItemData"]) {
            const auto& type = item["itemType"];
            owned.insert((type.is_string() ? type.get<std::string>()
                                           : std::string(kTypes.at(type.get<std::size_t>()))) +
                         " " + std::to_string(item["id"].get<int>()));
        }
        return owned;
    }
    // The gifts of a level's record, as "Type id".
    static std::vector<std::string> LevelGifts(int level) {
        std::ifstream in(std::filesystem::path(GLAMORIA_SOURCE_ASSETS) / "Levels" /
                         std::to_string(level) / "Level.json");
        const nlohmann::json record = nlohmann::json::parse(in);
        std::vector<std::string> gifts;
        for (const auto& gift : record["levelGiftInfors"])
            gifts.push_back(gift["itemType"].get<std::string>() + " " +
                            std::to_string(gift["id"].get<int>()));
        return gifts;
    }

    Testing::TempFolder folder;
};

TEST_F(BotEndToEndTest, ANewPlayerIsGuidedThroughAFirstDesignThenPlaysLevelsZeroToTwo) {
    ASSERT_EQ(PlayThreeLevels(), 0) << Output();
    EXPECT_NE(Output().find("bot: the guided first design"), std::string::npos) << Output();

    SCOPED_TRACE("the guided design: its five nails finished, the hints it passed done");
    const nlohmann::json progress = SavedProgress();
    std::vector<int> finished = progress["finishTotalNail"].get<std::vector<int>>();
    std::sort(finished.begin(), finished.end());
    EXPECT_EQ(finished, (std::vector<int>{0, 1, 2, 3, 4}));
    // HomeDeasignButton, IngameClickFingle0, DrawFingle, IngameClickPaint, Pattern, Color (the
    // level's colour strip, met in level 0), Sticker, Finish, IngameClickFingle1, Icon (done
    // on every start), Capture, OpenPaintPopup, OpenPatternPopup, OpenStickerPopup.
    const std::vector<int> passed{0, 1, 2, 7, 8, 9, 10, 11, 12, 26, 27, 40, 41, 42};
    std::vector<int> done;
    for (const auto& flag : progress["tutorialInfors"]) done.push_back(flag[0].get<int>());
    std::sort(done.begin(), done.end());
    EXPECT_EQ(done, passed);

    SCOPED_TRACE("every hint is started before it is completed");
    const std::vector<std::string> hints = TutorialEvents();
    // Each of those but the two marked without a word (IngameClickFingle0, Icon), and the
    // next-step hint of nail 1 and the nails' own.
    EXPECT_GE(hints.size(), 2 * (passed.size() - 2));
    EXPECT_EQ(std::count(hints.begin(), hints.end(), "complete Capture"), 1);
    for (std::size_t i = 0; i < hints.size(); ++i) {
        if (hints[i].rfind("complete ", 0) != 0) continue;
        const std::string start = "start " + hints[i].substr(std::string("complete ").size());
        EXPECT_NE(std::find(hints.begin(), hints.begin() + static_cast<std::ptrdiff_t>(i), start),
                  hints.begin() + static_cast<std::ptrdiff_t>(i))
            << hints[i] << " without an earlier " << start;
    }

    SCOPED_TRACE("the saved progress has reached level 3 and lists four pictures");
    EXPECT_EQ(progress["currentLevel"], 3);
    ASSERT_EQ(progress["screenshotList"].size(), 4u) << progress.dump();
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

    SCOPED_TRACE("the other mascot is chosen and the collection lists every picture");
    EXPECT_EQ(progress["mascotID"], 0);
    int chosen = 0;
    for (const auto& line : Testing::ReadJsonLines(Data() / "analytics.jsonl")) {
        if (line.contains("name") && line["name"] == "select_mascot") {
            EXPECT_EQ(line["parameters"]["zt_value"], "Red");
            ++chosen;
        }
    }
    EXPECT_EQ(chosen, 1);
    EXPECT_NE(Output().find("bot: the collection lists the 4 pictures taken"), std::string::npos)
        << Output();

    SCOPED_TRACE("every nail is painted with a polish picked from the strip");
    const std::vector<int> picks = PolishPicksPerNail();
    ASSERT_EQ(picks.size(), 15u);
    for (int count : picks) EXPECT_GE(count, 1);

    SCOPED_TRACE("every gift of the three levels is owned, the bonus ones too");
    const std::set<std::string> ownedGifts = OwnedItems();
    for (int level = 0; level < 3; ++level)
        for (const std::string& gift : LevelGifts(level))
            EXPECT_TRUE(ownedGifts.contains(gift)) << gift;

    SCOPED_TRACE("back home, the panel offers level 3 and the boards show what is owned");
    OpenHome();
    ASSERT_TRUE(Game::HomeGameManager::Instance() &&
                Game::HomeGameManager::Instance()->Uncovered());
    EXPECT_EQ(Game::GameStatic::CurrentLevel(), 3);
    EXPECT_EQ(Panel().txtLevel->GetText(), "Level 4");
    EXPECT_TRUE(Panel().container->ActiveSelf());
    EXPECT_EQ(Panel().skeletonGift->SkinName(),
              Game::LevelDataSO::Main()->LevelList()[3]->GiftSkin());
    const std::set<std::pair<int, int>> owned = SavedOwnedItems();
    int unlocked = 0, locked = 0;
    for (const Game::BoardUI* board : Engine::FindObjectsOfType<Game::BoardUI>()) {
        for (const auto& cell : board->ListCollectionItemUI()) {
            if (!cell || cell->ID() == -1) continue;
            const bool isOwned = owned.contains({static_cast<int>(board->ItemType()), cell->ID()});
            EXPECT_EQ(LooksUnlocked(*cell), isOwned)
                << "board " << board->ID() << " of type " << static_cast<int>(board->ItemType())
                << ", item " << cell->ID();
            ++(isOwned ? unlocked : locked);
        }
    }
    EXPECT_GT(unlocked, 0);
    EXPECT_GT(locked, 0);

    SCOPED_TRACE("a second start shows no hint again");
    ASSERT_EQ(StartAgain(), 0) << ReadText(folder.Path() / "again.log");
    EXPECT_EQ(TutorialEvents(), hints);
    EXPECT_NE(ReadText(folder.Path() / "again.log").find("remote values"), std::string::npos)
        << "the second start ran";
}

}  // namespace

namespace {

TEST_F(BotEndToEndTest, TheBotCapturesAFreeDesignOnAFootAndTheGameKeepsItsPicksAndPicture) {
    ASSERT_EQ(PlayFreeDesign("foot"), 0) << Output();

    SCOPED_TRACE("the pictures of the guided first design and of this one are listed");
    const nlohmann::json progress = SavedProgress();
    ASSERT_EQ(progress["screenshotList"].size(), 2u) << progress.dump();
    for (const auto& picture : progress["screenshotList"]) {
        const std::filesystem::path path = picture.get<std::string>();
        EXPECT_TRUE(std::filesystem::is_regular_file(Data() / "pictures" / path)) << path;
    }

    SCOPED_TRACE("the picks of the three grids, with level -1, in each design");
    std::vector<std::string> picks;
    for (const auto& line : Testing::ReadJsonLines(Data() / "analytics.jsonl")) {
        if (!line.contains("name")) continue;
        const std::string name = line["name"];
        if (name == "play_game_type")
            picks.push_back(name + " " + line["parameters"]["zt_value"].get<std::string>());
        if (name == "select_paint" || name == "select_pattern" || name == "select_sticker")
            picks.push_back(name + " " + line["parameters"]["level"].get<std::string>());
    }
    const std::vector<std::string> design{"play_game_type FreeDesign", "select_paint -1",
                                          "select_pattern -1", "select_sticker -1"};
    std::vector<std::string> both = design;
    both.insert(both.end(), design.begin(), design.end());
    EXPECT_EQ(picks, both);
}

TEST_F(BotEndToEndTest, TheBotCapturesAFreeDesignOnAHand) {
    ASSERT_EQ(PlayFreeDesign("hand"), 0) << Output();
    EXPECT_EQ(SavedProgress()["screenshotList"].size(), 2u) << "the guided design's and this";
    EXPECT_NE(Output().find("bot: free design on a hand"), std::string::npos) << Output();
}

}  // namespace
