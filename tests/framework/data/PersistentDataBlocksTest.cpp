/*
 * Follows data blocks from memory to their files and back. A block is created and loaded when its
 * Instance is first asked for, changes stay in memory, and a save point (pausing, changing scene
 * or quitting) writes the live blocks out as CBOR. The tests use a sample block next to the real
 * settings block, inspect the data folder directly, and count or fail writes through the fixture's
 * hook. Damaged files, missing fields, clearing and failed writes are each checked for what
 * remains in memory and what remains on disk.
 */
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/data/DataHelper.h"
#include "framework/data/LData.h"
#include "framework/data/LDataBlock.h"
#include "framework/data/LDataSettings.h"
#include "framework/lifecycle/LGameMaster.h"
#include "tests/framework/data/DataBlockWorld.h"
#include "tests/framework/support/LogCapture.h"

using namespace LFramework;
using nlohmann::json;

namespace {

enum class Kind { Pattern = 0, Sticker = 1, Paint = 2 };
enum class Step { First = 0, Second = 1 };

// The kind is stored under the key "itemType", so renaming the member leaves saved files readable
// while changing the key does not. Equality covers both fields, which lets tests compare whole
// lists.
struct Item {
    int id = -1;
    Kind kind = Kind::Pattern;
    void PersistentFields(DataFields& field) {
        field("id", id);
        field("itemType", kind);
    }
    bool operator==(const Item&) const = default;
};

// A block shaped like the game's progress: lists, a map, records, a holder and plain
// values with defaults other than zero.
class Progress : public LDataBlock<Progress> {
public:
    // Doubles as the name of the save file, and warnings and errors about the block contain it
    // too.
    static constexpr std::string_view kFullTypeName = "Testing.Progress";

    std::vector<Item> items;
    std::vector<std::string> pictures;
    std::map<Step, bool> steps;
    std::map<std::string, std::vector<Item>> boards;
    LData<int> level{0};
    // Starts at 1 so that a test can tell a missing field, which leaves 1, from a stored 0.
    int mascot = 1;

    // The same list of names serves saving and loading, so a field left out here is neither
    // written nor restored.
    void PersistentFields(DataFields& field) {
        field("items", items);
        field("pictures", pictures);
        field("steps", steps);
        field("boards", boards);
        field("level", level);
        field("mascot", mascot);
    }

    // What Init saw of Instance, and how often it ran on this object.
    const Progress* instanceDuringInit = nullptr;
    int inits = 0;

protected:
    void Init() override {
        LDataBlock::Init();
        // Init may ask for Instance, so the block must already be the registered one when Init
        // runs. The pointer is kept to prove that it is this very object.
        instanceDuringInit = &Instance();
        ++inits;
    }
};

class PersistentDataBlocksTest : public Testing::DataBlockWorld {};

TEST_F(PersistentDataBlocksTest, FirstStartWritesFilesOnlyAtASavePoint) {
    EXPECT_TRUE(LDataSettings::SoundEnabled());
    EXPECT_TRUE(LDataSettings::MusicEnabled());
    EXPECT_TRUE(LDataSettings::VibrationEnabled());
    Progress::Instance().level.SetData(4);
    StepFrames(3);
    EXPECT_TRUE(dataFolder().Names().empty()) << "reading and changing blocks writes nothing";

    world().SetApplicationPaused(true);
    EXPECT_EQ(dataFolder().Names(),
              (std::vector<std::string>{"LFramework.LDataSettings", "Testing.Progress"}));
    EXPECT_EQ(
        *Stored("LFramework.LDataSettings"),
        (json{{"_soundEnabled", true}, {"_musicEnabled", true}, {"_vibrationEnabled", true}}));
    EXPECT_EQ(Stored("Testing.Progress")->at("level"), 4);
}

TEST_F(PersistentDataBlocksTest, EverySavePointButResumingWritesEachBlockOnce) {
    // Brings the sample block to life. The settings block is saved as well although this test
    // never touches it, hence two writes per save point.
    Progress::Instance();
    WatchWrites();
    const std::pair<std::string, std::function<void()>> savePoints[] = {
        {"pause", [&] { world().SetApplicationPaused(true); }},
        {"resume", [&] { world().SetApplicationPaused(false); }},
        {"scene change", [&] { ChangeScene(); }},
        {"quit", [&] { world().Quit(); }},
    };
    // Matches the save points by position. They run in sequence on one world, so the resume
    // follows the pause.
    const int expectedWrites[] = {2, 0, 2, 2};
    for (std::size_t i = 0; i < std::size(savePoints); ++i) {
        writes = 0;
        savePoints[i].second();
        EXPECT_EQ(writes, expectedWrites[i]) << savePoints[i].first;
    }
}

TEST_F(PersistentDataBlocksTest, ResumingLeavesTheFileAsTheLastSaveLeftIt) {
    world().SetApplicationPaused(true);
    // Changed while the application is paused, after the save. Resuming neither writes this change
    // nor touches the file, which still says true.
    LDataSettings::SetMusicEnabled(false);
    world().SetApplicationPaused(false);
    EXPECT_EQ(Stored("LFramework.LDataSettings")->at("_musicEnabled"), true);
}

TEST_F(PersistentDataBlocksTest, EveryKindOfFieldComesBackFromTheFile) {
    Progress& progress = Progress::Instance();
    // Both items share the id 3 and differ in kind, so the list must keep repeated ids and their
    // order.
    progress.items = {{3, Kind::Pattern}, {3, Kind::Sticker}};
    progress.pictures = {"a.png", "b.png"};
    progress.steps = {{Step::Second, true}};
    progress.boards["pink"] = {{7, Kind::Paint}};
    progress.level.SetData(12);
    progress.mascot = 0;
    world().SetApplicationPaused(true);

    // Loads a separate object from the file. Going through Instance would return the block still
    // in memory and prove nothing about the file.
    const auto loaded = DataHelper::Load<Progress>(Progress::FileName());
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->items, progress.items);
    EXPECT_EQ(loaded->pictures, progress.pictures);
    EXPECT_EQ(loaded->steps, progress.steps);
    EXPECT_EQ(loaded->boards, progress.boards);
    EXPECT_EQ(loaded->level.Data(), 12);
    EXPECT_EQ(loaded->mascot, 0);
}

TEST_F(PersistentDataBlocksTest, FieldsAreReadByNameAndMissingOnesKeepTheirDefaults) {
    // Holds two unknown keys, one in the record and one at the top, and leaves out itemType,
    // pictures and mascot. Unknown keys are skipped without a warning, and absent fields keep the
    // values the members start with.
    Store("Testing.Progress", json{{"level", 7},
                                   {"items", json::array({json{{"id", 2}, {"later", 1}}})},
                                   {"addedInALaterVersion", "ignored"}});
    // Capturing starts before the first call to Instance, because that call does the loading and
    // would log any warning.
    Testing::LogCapture log;
    Progress& progress = Progress::Instance();
    EXPECT_EQ(progress.level.Data(), 7);
    EXPECT_EQ(progress.items, (std::vector<Item>{{2, Kind::Pattern}}));
    EXPECT_TRUE(progress.pictures.empty());
    EXPECT_EQ(progress.mascot, 1);
    EXPECT_TRUE(log.Warnings().empty());
    EXPECT_EQ(progress.inits, 1);
    EXPECT_EQ(progress.instanceDuringInit, &progress);
}

TEST_F(PersistentDataBlocksTest, AnUnusableFileGivesDefaultsAndIsReplacedAtTheNextSavePoint) {
    const auto cbor = [](const json& document) {
        const std::vector<std::uint8_t> bytes = json::to_cbor(document);
        return std::string(bytes.begin(), bytes.end());
    };
    // Two entries carry a valid level of 7 next to a broken part, and the test still expects level
    // 0. A file that fails anywhere is dropped as a whole instead of being half applied.
    const std::pair<std::string, std::string> files[] = {
        {"not CBOR", "\xff\xfe garbage"},
        {"empty", ""},
        {"cut short", cbor(json{{"level", 7}, {"pictures", {"a.png"}}}).substr(0, 12)},
        {"not a record", cbor(json(42))},
        {"a field of the wrong type", cbor(json{{"level", 7}, {"mascot", "three"}})},
        {"a record of the wrong type", cbor(json{{"items", json::array({"x"})}})},
    };
    for (const auto& [what, content] : files) {
        SCOPED_TRACE(what);
        // Forgets the block of the previous round so that the next Instance loads again. It also
        // deletes the files, so it has to come before the new content is put in place.
        LGameMaster::ClearData();
        dataFolder().Put("Testing.Progress", content);

        Testing::LogCapture log;
        EXPECT_EQ(Progress::Instance().level.Data(), 0);
        EXPECT_EQ(Progress::Instance().mascot, 1);
        // Instance was called twice but the load ran once, so there is one warning.
        ASSERT_EQ(log.Warnings().size(), 1u);
        EXPECT_NE(log.Warnings()[0].find("Testing.Progress"), std::string::npos)
            << log.Warnings()[0];
        EXPECT_EQ(Engine::DataFolder::Read("Testing.Progress").Text(), content)
            << "the bad file stays until a save point";

        Progress::Instance().level.SetData(5);
        world().SetApplicationPaused(true);
        // Ends the pause so that the next round pauses a running application again.
        world().SetApplicationPaused(false);
        EXPECT_EQ(Stored("Testing.Progress")->at("level"), 5);
    }
}

TEST_F(PersistentDataBlocksTest, AWrongFieldIsNamedInTheWarning) {
    Store("Testing.Progress", json{{"items", json::array({json{{"id", "two"}}})}});
    Testing::LogCapture log;
    Progress::Instance();
    ASSERT_EQ(log.Warnings().size(), 1u);
    // The message gives the path to the fault, first the list and then the field inside its
    // record.
    EXPECT_NE(log.Warnings()[0].find("items: id: "), std::string::npos) << log.Warnings()[0];
}

TEST_F(PersistentDataBlocksTest, ClearingGivesAFreshBlockAndNoFileUntilTheNextSavePoint) {
    Progress& old = Progress::Instance();
    old.level.SetData(9);
    LDataSettings::SetSoundEnabled(false);
    world().SetApplicationPaused(true);
    ASSERT_EQ(dataFolder().Names().size(), 2u);

    LGameMaster::ClearData();
    EXPECT_TRUE(dataFolder().Names().empty());
    Progress& fresh = Progress::Instance();
    // Comparing addresses is meaningful because the old block still exists, as the check of its
    // level below confirms.
    EXPECT_NE(&fresh, &old);
    EXPECT_EQ(fresh.level.Data(), 0);
    EXPECT_EQ(fresh.inits, 1);
    EXPECT_TRUE(LDataSettings::SoundEnabled());
    EXPECT_EQ(old.level.Data(), 9) << "the forgotten block is still there for whoever holds it";
    StepFrames(2);
    EXPECT_TRUE(dataFolder().Names().empty());

    WatchWrites();
    old.Save();
    // Called on the forgotten block with level 9, yet the file receives the 0 of the current one.
    // An old reference cannot overwrite newer progress.
    EXPECT_EQ(Stored("Testing.Progress")->at("level"), 0) << "Save writes the live block";
    writes = 0;
    // The application is still paused from the first save, so it must resume before another pause
    // can count as a save point.
    world().SetApplicationPaused(false);
    world().SetApplicationPaused(true);
    EXPECT_EQ(writes, 2) << "one write per block, however many blocks came and went";
    EXPECT_EQ(dataFolder().Names().size(), 2u);
}

TEST_F(PersistentDataBlocksTest, AFailedWriteKeepsTheOldFileAndTheGameGoesOn) {
    Progress::Instance().level.SetData(1);
    world().SetApplicationPaused(true);
    world().SetApplicationPaused(false);
    // Copied into a string of its own, so that it can be compared with the file after the failed
    // save.
    const std::string before(Engine::DataFolder::Read("Testing.Progress").Text());

    WatchWrites();
    // A text that is not empty makes the fixture's hook fail each write with that message;
    // clearing it lets writes through again.
    failure = "No space left on device";
    Progress::Instance().level.SetData(2);
    Testing::LogCapture log;
    world().SetApplicationPaused(true);

    EXPECT_EQ(Engine::DataFolder::Read("Testing.Progress").Text(), before);
    EXPECT_EQ(Stored("Testing.Progress")->at("level"), 1);
    ASSERT_EQ(log.Errors().size(), 2u) << "one line for each block";
    // The settings block is saved first, so the second error belongs to the sample block.
    EXPECT_NE(log.Errors()[1].find("Testing.Progress not saved"), std::string::npos)
        << log.Errors()[1];
    EXPECT_NE(log.Errors()[1].find("No space left on device"), std::string::npos);
    EXPECT_EQ(Progress::Instance().level.Data(), 2);

    failure.clear();
    // The failed change was kept in memory, so the next save point of whatever kind writes level
    // 2.
    ChangeScene();
    EXPECT_EQ(Stored("Testing.Progress")->at("level"), 2);
}

}  // namespace
