/*
 * Takes saved data blocks through their life: created and loaded on the first Instance call,
 * changed in memory, written at save points and forgotten by ClearData. Progress is the block
 * under test and LDataSettings the second one in play, which is why many counts of writes and log
 * lines are two. Files are CBOR documents named after the block, so tests can plant one before the
 * first Instance call or read one back after a save. Pausing is a save point and resuming is not;
 * tests that save by pausing more than once resume in between, so that the next pause is a change
 * of state again.
 */
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <limits>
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

// Enums are stored as their numbers: itemType 2 reads back as Paint and a steps key 1 as Second.
// Renumbering them would change what existing files mean.
enum class Kind { Pattern = 0, Sticker = 1, Paint = 2 };
enum class Step { First = 0, Second = 1 };

struct Item {
    // These defaults are what an entry keeps when a field is missing or wrong.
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
    // Also serves as the name of the save file.
    static constexpr std::string_view kFullTypeName = "Testing.Progress";

    std::vector<Item> items;
    std::vector<std::string> pictures;
    std::map<Step, bool> steps;
    std::map<std::string, std::vector<Item>> boards;
    // The holder is stored as its bare value, so the file has "level": 7 and no nested record.
    LData<int> level{0};
    // A default of 1 lets a stored 0 be told from a field that was never read.
    int mascot = 1;

    // One list serves both loading and saving: each member is bound to its name in the file.
    // Changing a name here cuts the member off from values already saved.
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
        // Instance must already return this object while Init runs; the tests compare the two
        // pointers afterwards.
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
    // Passing frames show that changes are not written later on their own either.
    StepFrames(3);
    EXPECT_TRUE(dataFolder().Names().empty()) << "reading and changing blocks writes nothing";

    world().SetApplicationPaused(true);
    EXPECT_EQ(dataFolder().Names(),
              (std::vector<std::string>{"LFramework.LDataSettings", "Testing.Progress"}));
    // The whole document is compared, so an extra or renamed field fails as well.
    EXPECT_EQ(
        *Stored("LFramework.LDataSettings"),
        (json{{"_soundEnabled", true}, {"_musicEnabled", true}, {"_vibrationEnabled", true}}));
    EXPECT_EQ(Stored("Testing.Progress")->at("level"), 4);
}

TEST_F(PersistentDataBlocksTest, EverySavePointButResumingWritesEachBlockOnce) {
    Progress::Instance();
    WatchWrites();
    const std::pair<std::string, std::function<void()>> savePoints[] = {
        {"pause", [&] { world().SetApplicationPaused(true); }},
        {"resume", [&] { world().SetApplicationPaused(false); }},
        {"scene change", [&] { ChangeScene(); }},
        {"quit", [&] { world().Quit(); }},
    };
    // Two blocks give two writes at each save point, and resuming gives none.
    const int expectedWrites[] = {2, 0, 2, 2};
    for (std::size_t i = 0; i < std::size(savePoints); ++i) {
        writes = 0;
        savePoints[i].second();
        EXPECT_EQ(writes, expectedWrites[i]) << savePoints[i].first;
    }
}

TEST_F(PersistentDataBlocksTest, ResumingLeavesTheFileAsTheLastSaveLeftIt) {
    world().SetApplicationPaused(true);
    LDataSettings::SetMusicEnabled(false);
    world().SetApplicationPaused(false);
    // The change made during the pause is still only in memory.
    EXPECT_EQ(Stored("LFramework.LDataSettings")->at("_musicEnabled"), true);
}

TEST_F(PersistentDataBlocksTest, EveryKindOfFieldComesBackFromTheFile) {
    Progress& progress = Progress::Instance();
    // Both items share id 3, so a reader that merged entries by id would lose one.
    progress.items = {{3, Kind::Pattern}, {3, Kind::Sticker}};
    progress.pictures = {"a.png", "b.png"};
    progress.steps = {{Step::Second, true}};
    progress.boards["pink"] = {{7, Kind::Paint}};
    progress.level.SetData(12);
    progress.mascot = 0;
    world().SetApplicationPaused(true);

    // Load builds a separate object from the file, so the comparison is not of the live block with
    // itself.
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
    // The file must be in place before the first Instance call, which loads it. The item has no
    // itemType and carries an unknown field; neither may cause a warning.
    Store("Testing.Progress", json{{"level", 7},
                                   {"items", json::array({json{{"id", 2}, {"later", 1}}})},
                                   {"addedInALaterVersion", "ignored"}});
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

std::string Bytes(const std::vector<std::uint8_t>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

std::string Cbor(const json& document) {
    return Bytes(json::to_cbor(document));
}

TEST_F(PersistentDataBlocksTest, AnUnusableFileIsSetAsideAndTheBlockStartsAfresh) {
    // The declared sizes and the depth matter: a reader that reserved the announced length or
    // recursed once per level could run out of memory or stack instead of reporting a bad file.
    const std::pair<std::string, std::string> files[] = {
        {"not CBOR", "\xff\xfe garbage"},
        {"empty", ""},
        {"cut short", Cbor(json{{"level", 7}, {"pictures", {"a.png"}}}).substr(0, 12)},
        {"not a record", Cbor(json(42))},
        // A list header that declares 2^63 entries.
        {"a huge list", "\x9b\x80" + std::string(7, '\0')},
        // Lists in lists, far deeper than any save goes.
        {"deep nesting", std::string(200000, '\x81') + "\x00"},
        {"a huge text", "\x7b\x7f" + std::string(7, '\xff') + "abc"},
    };
    for (const auto& [what, content] : files) {
        SCOPED_TRACE(what);
        // Forgets the block of the previous round, so that the next Instance call loads again; the
        // loop below then removes any file still left.
        LGameMaster::ClearData();
        for (const std::string& name : dataFolder().Names())
            std::filesystem::remove(dataFolder().Path() / name);
        dataFolder().Put("Testing.Progress", content);

        Testing::LogCapture log;
        EXPECT_EQ(Progress::Instance().level.Data(), 0);
        EXPECT_EQ(Progress::Instance().mascot, 1);
        // Instance was called twice, yet the file is read and reported once.
        ASSERT_EQ(log.Warnings().size(), 1u);
        EXPECT_NE(log.Warnings()[0].find("Testing.Progress"), std::string::npos)
            << log.Warnings()[0];
        const std::vector<std::string> names = dataFolder().Names();
        // A single name means the bad file was moved, not copied.
        ASSERT_EQ(names.size(), 1u);
        EXPECT_TRUE(names[0].starts_with("Testing.Progress.unreadable-")) << names[0];
        EXPECT_NE(log.Warnings()[0].find(names[0]), std::string::npos) << log.Warnings()[0];
        EXPECT_EQ(Engine::DataFolder::Read(names[0]).Text(), content) << "kept as it was";

        Progress::Instance().level.SetData(5);
        world().SetApplicationPaused(true);
        // Resuming makes the pause of the next round a save point again.
        world().SetApplicationPaused(false);
        EXPECT_EQ(Stored("Testing.Progress")->at("level"), 5);
    }
}

TEST_F(PersistentDataBlocksTest, OnlyTheLatestSetAsideFilesAreKept) {
    // With the one set aside below there are kKeptUnusableFiles + 3 files, so the three oldest
    // must go.
    for (int i = 0; i < DataHelper::kKeptUnusableFiles + 2; ++i) {
        // The digit falls in the date part, so sorting by name is sorting by age.
        dataFolder().Put(fmt::format("Testing.Progress.unreadable-2020010{}T000000Z", i), "old");
    }
    dataFolder().Put("Testing.Progress", "\xff");
    Progress::Instance();
    const std::vector<std::string> names = dataFolder().Names();
    ASSERT_EQ(names.size(), static_cast<std::size_t>(DataHelper::kKeptUnusableFiles));
    EXPECT_EQ(Engine::DataFolder::Read(names.back()).Text(), "\xff") << "the newest is kept";
}

TEST_F(PersistentDataBlocksTest, AWrongValueKeepsItsDefaultAndEveryOtherValueIsKept) {
    // Level 7 and mascot 0 differ from their defaults, 0 and 1, so a kept value and a defaulted
    // one cannot be confused. Integer keys cannot name object members, so steps is a list of
    // pairs, [[1, true]].
    const json fine{{"level", 7},
                    {"mascot", 0},
                    {"pictures", {"a.png", "b.png"}},
                    {"items", {{{"id", 2}, {"itemType", 1}}}},
                    {"steps", {{1, true}}}};
    struct Case {
        const char* field;
        json value;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Numbers that do not fit must be refused, not converted: cut to 32 bits, 2^32 + 3 would pass
    // as 3 and 2^64 - 1 as -1, and -2147483649 is one below the smallest int. Likewise 1.5 must
    // not become 1, nor true become 1.
    const Case cases[] = {
        {"mascot", "three"},
        {"mascot", nullptr},
        {"mascot", (std::int64_t{1} << 32) + 3},
        {"mascot", std::int64_t{-2147483649}},
        {"mascot", std::uint64_t{18446744073709551615u}},
        {"mascot", 1.5},
        {"mascot", nan},
        {"mascot", inf},
        {"mascot", -inf},
        {"mascot", true},
        {"level", nan},
        {"level", 1e300},
        {"pictures", nullptr},
        {"pictures", 3},
        {"items", "x"},
        {"steps", {{"one", true}}},
    };
    for (const Case& c : cases) {
        // JSON text has no NaN or infinity, so those cases appear as null in the trace.
        SCOPED_TRACE(fmt::format("{} = {}", c.field, c.value.dump()));
        // ClearData deletes the save files too, so it has to come before Store.
        LGameMaster::ClearData();
        json document = fine;
        document[c.field] = c.value;
        Store("Testing.Progress", document);

        Testing::LogCapture log;
        Progress& progress = Progress::Instance();
        ASSERT_EQ(log.Warnings().size(), 1u);
        EXPECT_NE(log.Warnings()[0].find(std::string(c.field) + ":"), std::string::npos)
            << log.Warnings()[0];
        const std::string field = c.field;
        // Only the field changed in this round falls back to its default; the rest hold the values
        // from fine.
        EXPECT_EQ(progress.level.Data(), field == "level" ? 0 : 7);
        EXPECT_EQ(progress.mascot, field == "mascot" ? 1 : 0);
        EXPECT_EQ(progress.pictures.size(), field == "pictures" ? 0u : 2u);
        EXPECT_EQ(progress.items.size(), field == "items" ? 0u : 1u);
        EXPECT_EQ(progress.steps.contains(Step::Second), field != "steps");
        // A document that can be read stays in place even if one of its values is wrong.
        EXPECT_EQ(dataFolder().Names(), std::vector<std::string>{"Testing.Progress"})
            << "nothing to set aside";
    }
}

TEST_F(PersistentDataBlocksTest, AWrongEntryOfAListIsLeftOutAndTheOthersStay) {
    // Four faults are planted: a number among the pictures, an id of 2^40, a text among the items
    // and a number where a board's list belongs.
    Store("Testing.Progress",
          json{{"pictures", {"a.png", 7, "b.png"}},
               {"items", {{{"id", 1}}, {{"id", std::int64_t{1} << 40}, {"itemType", 2}}, "x"}},
               {"boards", {{"pink", {{{"id", 4}}}}, {"blue", 3}}}});
    Testing::LogCapture log;
    Progress& progress = Progress::Instance();
    EXPECT_EQ(progress.pictures, (std::vector<std::string>{"a.png", "b.png"}));
    // The second item loses only its id, which stays -1, and keeps its kind; the third is dropped
    // whole.
    EXPECT_EQ(progress.items, (std::vector<Item>{{1, Kind::Pattern}, {-1, Kind::Paint}}))
        << "an entry's wrong field keeps its default; an entry that is no record goes";
    EXPECT_EQ(progress.boards.size(), 1u);
    const std::vector<std::string> warnings = log.Warnings();
    ASSERT_EQ(warnings.size(), 4u);
    // Indexes count positions in the file, not in the loaded list: pictures[1] is the 7, although
    // "b.png" ends up at that place. The order of the warnings is left open.
    for (const char* named : {"items[1]: id: 1099511627776 is out of range",
                              "items[2]: ", "pictures[1]: ", "boards[\"blue\"]: "}) {
        EXPECT_TRUE(std::any_of(warnings.begin(), warnings.end(), [&](const std::string& line) {
            return line.find(named) != std::string::npos;
        })) << named;
    }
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
    // Comparing addresses means something because the old block is still alive; freed memory could
    // have been handed out again.
    EXPECT_NE(&fresh, &old);
    EXPECT_EQ(fresh.level.Data(), 0);
    EXPECT_EQ(fresh.inits, 1);
    // This read also brings the settings block back, which makes it the second of the two writes
    // counted below.
    EXPECT_TRUE(LDataSettings::SoundEnabled());
    EXPECT_EQ(old.level.Data(), 9) << "the forgotten block is still there for whoever holds it";
    StepFrames(2);
    EXPECT_TRUE(dataFolder().Names().empty());

    WatchWrites();
    old.Save();
    // The old object holds 9, so a stored 0 proves that the fresh block was written.
    EXPECT_EQ(Stored("Testing.Progress")->at("level"), 0) << "Save writes the live block";
    writes = 0;
    // The world has been paused since the first save, so it must resume before pausing counts
    // again.
    world().SetApplicationPaused(false);
    world().SetApplicationPaused(true);
    EXPECT_EQ(writes, 2) << "one write per block, however many blocks came and went";
    EXPECT_EQ(dataFolder().Names().size(), 2u);
}

TEST_F(PersistentDataBlocksTest, AFailedWriteKeepsTheOldFileAndTheGameGoesOn) {
    Progress::Instance().level.SetData(1);
    world().SetApplicationPaused(true);
    world().SetApplicationPaused(false);
    // A copy of the bytes, taken before writes start to fail, to compare with the file afterwards.
    const std::string before(Engine::DataFolder::Read("Testing.Progress").Text());

    WatchWrites();
    // From here the write hook returns this text, which makes each write fail with it as the
    // reason.
    failure = "No space left on device";
    Progress::Instance().level.SetData(2);
    Testing::LogCapture log;
    world().SetApplicationPaused(true);

    EXPECT_EQ(Engine::DataFolder::Read("Testing.Progress").Text(), before);
    EXPECT_EQ(Stored("Testing.Progress")->at("level"), 1);
    ASSERT_EQ(log.Errors().size(), 2u) << "one line for each block";
    // Index 1 is Progress, as the settings block is saved before it.
    EXPECT_NE(log.Errors()[1].find("Testing.Progress not saved"), std::string::npos)
        << log.Errors()[1];
    EXPECT_NE(log.Errors()[1].find("No space left on device"), std::string::npos);
    EXPECT_EQ(Progress::Instance().level.Data(), 2);
    EXPECT_EQ(DataHelper::UnsavedFiles(), 2);

    ChangeScene();
    ChangeScene();
    // One pause and two scene changes, with two blocks each, make six attempts.
    EXPECT_EQ(writes, 6) << "every save point tries again";
    EXPECT_EQ(log.Errors().size(), 2u) << "but says so once";

    failure.clear();
    ChangeScene();
    EXPECT_EQ(Stored("Testing.Progress")->at("level"), 2);
    EXPECT_EQ(DataHelper::UnsavedFiles(), 0);
    // Recovery is reported once per block, as the failure was.
    ASSERT_EQ(log.Messages().size(), 2u);
    EXPECT_NE(log.Messages()[1].find("Testing.Progress saved again"), std::string::npos);
}

TEST_F(PersistentDataBlocksTest, ASaveIntoAFolderThatRefusesWritesKeepsTheOldFile) {
    Progress::Instance().level.SetData(1);
    world().SetApplicationPaused(true);
    world().SetApplicationPaused(false);
    // Without write permission no file can be created or replaced in the folder, while the old one
    // can still be opened and read.
    std::filesystem::permissions(dataFolder().Path(), std::filesystem::perms::owner_read |
                                                          std::filesystem::perms::owner_exec);
    // Root passes this check despite the permissions, and then the save would simply succeed.
    const bool refused = ::access(dataFolder().Path().c_str(), W_OK) != 0;
    Progress::Instance().level.SetData(2);
    Testing::LogCapture log;
    if (refused) world().SetApplicationPaused(true);
    // Permissions come back before the skip and the assertions, because either can leave the test
    // early with the folder still locked.
    std::filesystem::permissions(dataFolder().Path(), std::filesystem::perms::owner_all);
    if (!refused) GTEST_SKIP() << "running as root, for whom a read-only folder is writable";

    EXPECT_EQ(Stored("Testing.Progress")->at("level"), 1);
    ASSERT_FALSE(log.Errors().empty());
    EXPECT_NE(log.Errors().back().find("Permission denied"), std::string::npos)
        << log.Errors().back();
    // With the folder writable again, the next pause saves the value that was held in memory.
    world().SetApplicationPaused(false);
    world().SetApplicationPaused(true);
    EXPECT_EQ(Stored("Testing.Progress")->at("level"), 2);
}

}  // namespace
