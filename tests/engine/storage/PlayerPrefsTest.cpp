/*
 * Exercises the settings store against a real file in a temporary data folder. A test sets values,
 * calls Save, then Restart, and reads again, so what it sees after that must have come through the
 * file. The log sink collects the lines written on the way, which lets a test demand one warning,
 * one error or silence. The closing tests leave Save to the world's pause and quit instead of
 * calling it themselves.
 */
#include "engine/storage/PlayerPrefs.h"

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestWorld.h"

using namespace Engine;

namespace {

class PlayerPrefsTest : public Testing::TestWorld {
protected:
    PlayerPrefsTest() {
        // The sink captures this and outlives the constructor, so it has to be taken out again
        // before the fixture is gone.
        Log::SetSink([this](LogKind kind, std::string_view line) {
            lines.push_back({kind, std::string(line)});
        });
    }
    // A destructor body runs before the members are destroyed, so no line can be pushed into a
    // dead vector.
    ~PlayerPrefsTest() override { Log::SetSink(nullptr); }

    // What a restart of the game would find.
    void Restart() { PlayerPrefs::Reset(); }
    std::string FileText() const {
        return std::string(DataFolder::Read(PlayerPrefs::kFileName).Text());
    }

    Testing::TempDataFolder data;
    std::vector<std::pair<LogKind, std::string>> lines;
};

TEST_F(PlayerPrefsTest, KeepsValuesAcrossARestartOnceSaved) {
    PlayerPrefs::SetInt("Rate", 1);
    // The lowest int has no positive counterpart: a reader that parsed the digits first and
    // negated afterwards would overflow.
    PlayerPrefs::SetInt("Lowest", std::numeric_limits<int>::min());
    // 0.1 has no exact binary form, and the check below is exact, so the file must hold enough
    // digits to give the same float back.
    PlayerPrefs::SetFloat("Volume", 0.1f);
    // A whole float must return as a float. Written as a bare 2 it could be taken for an integer
    // on loading.
    PlayerPrefs::SetFloat("Whole", 2.0f);
    PlayerPrefs::SetString("Name", "Ünïcode \"quoted\"\n");
    ASSERT_TRUE(PlayerPrefs::Save().Ok());
    Restart();

    EXPECT_EQ(PlayerPrefs::GetInt("Rate"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("Lowest"), std::numeric_limits<int>::min());
    EXPECT_EQ(PlayerPrefs::GetFloat("Volume"), 0.1f);
    EXPECT_EQ(PlayerPrefs::GetFloat("Whole"), 2.0f);
    EXPECT_EQ(PlayerPrefs::GetString("Name"), "Ünïcode \"quoted\"\n");
    EXPECT_TRUE(PlayerPrefs::HasKey("Rate"));
    EXPECT_TRUE(lines.empty());
}

TEST_F(PlayerPrefsTest, ReadsOtherTypesAndAbsentKeysAsTheDefault) {
    PlayerPrefs::SetInt("Count", 3);
    PlayerPrefs::SetFloat("Whole", 2.0f);
    PlayerPrefs::SetString("Text", "7");
    ASSERT_TRUE(PlayerPrefs::Save().Ok());
    Restart();

    EXPECT_EQ(PlayerPrefs::GetInt("Absent"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("Absent", -1), -1);
    // Numbers are not converted between types: Count holds the integer 3, yet reading it as a
    // float gives the default 9.5.
    EXPECT_EQ(PlayerPrefs::GetFloat("Count", 9.5f), 9.5f);
    EXPECT_EQ(PlayerPrefs::GetInt("Whole", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetInt("Text", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("Count", "none"), "none");
    EXPECT_FALSE(PlayerPrefs::HasKey("Absent"));

    // A key holds one value of one type, so setting text replaces the integer instead of standing
    // beside it.
    PlayerPrefs::SetString("Count", "now text");
    EXPECT_EQ(PlayerPrefs::GetInt("Count", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("Count"), "now text");
}

TEST_F(PlayerPrefsTest, ChangesAreLostWithoutSave) {
    PlayerPrefs::SetInt("Rate", 1);
    Restart();
    EXPECT_FALSE(PlayerPrefs::HasKey("Rate"));
    // Nothing reached the disk at all: the file was not even created.
    EXPECT_EQ(DataFolder::Read(PlayerPrefs::kFileName).status, ReadStatus::Missing);
}

TEST_F(PlayerPrefsTest, SavesDeletionsAndWritesOnlyAfterChanges) {
    PlayerPrefs::SetInt("A", 1);
    PlayerPrefs::SetInt("B", 2);
    ASSERT_TRUE(PlayerPrefs::Save().Ok());
    // A is already in the file from the first save, so a deletion has to count as a change or A
    // would return after the restart.
    PlayerPrefs::DeleteKey("A");
    ASSERT_TRUE(PlayerPrefs::Save().Ok());
    Restart();
    EXPECT_FALSE(PlayerPrefs::HasKey("A"));
    EXPECT_EQ(PlayerPrefs::GetInt("B"), 2);

    // An unchanged store leaves the file alone, even one changed behind its back.
    ASSERT_TRUE(DataFolder::Write(PlayerPrefs::kFileName, std::string_view("{\"B\": 5}")).Ok());
    // The store loaded B as 2 before the file was overwritten and does not read it again. Setting
    // 2 is therefore no change, Save writes nothing, and the 5 stays.
    PlayerPrefs::SetInt("B", 2);
    ASSERT_TRUE(PlayerPrefs::Save().Ok());
    EXPECT_EQ(FileText(), "{\"B\": 5}");

    // Unlike setting an equal value this is a change, so Save replaces the text with the 5.
    // Otherwise the restart would find B again.
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("B"));
    ASSERT_TRUE(PlayerPrefs::Save().Ok());
    Restart();
    EXPECT_FALSE(PlayerPrefs::HasKey("B"));
}

TEST_F(PlayerPrefsTest, AnUnusableFileCountsAsEmptyWithOneWarning) {
    struct Case {
        std::string content;
        std::string inWarning;
    };
    const Case cases[] = {
        {"{\"Rate\": 1,\n  oops}", "PlayerPrefs.json:2:3: "},
        {"", "PlayerPrefs.json:1:1: "},
        {"[1, 2]", "expected an object of settings"},
        {"{\"Rate\": true}", "Rate: expected an integer, a float or a string"},
        {"{\"Rate\": 5000000000}", "Rate: expected an integer, a float or a string"},
        {"{\"Rate\": null}", "Rate: expected an integer, a float or a string"},
    };
    for (const Case& c : cases) {
        // Restart drops what the previous case loaded. The new file must be in place before the
        // first read below, because that read loads it.
        Restart();
        lines.clear();
        data.Put(std::string(PlayerPrefs::kFileName), c.content);
        EXPECT_FALSE(PlayerPrefs::HasKey("Rate")) << c.content;
        // A second read after the failed load: the count of one line below shows that the warning
        // is not repeated.
        EXPECT_EQ(PlayerPrefs::GetInt("Other", 4), 4);
        ASSERT_EQ(lines.size(), 1u) << c.content;
        EXPECT_EQ(lines[0].first, LogKind::Warning);
        EXPECT_NE(lines[0].second.find(c.inWarning), std::string::npos) << lines[0].second;
        EXPECT_EQ(FileText(), c.content) << "the file stays until the next save";
    }
    // The store is usable after a failed load, and the first save with a change replaces the bad
    // file.
    PlayerPrefs::SetInt("Rate", 1);
    ASSERT_TRUE(PlayerPrefs::Save().Ok());
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("Rate"), 1);
}

TEST_F(PlayerPrefsTest, AFolderInPlaceOfTheFileCountsAsEmpty) {
    std::filesystem::create_directories(data.Path() / PlayerPrefs::kFileName / "x");
    EXPECT_EQ(PlayerPrefs::GetInt("Rate", 7), 7);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].second.find("it is a folder"), std::string::npos) << lines[0].second;
}

TEST_F(PlayerPrefsTest, AFailedSaveIsReportedAndKeptForTheNextSave) {
    // A folder that is not empty stands at the file's path, so no file can be put there by
    // renaming over it.
    std::filesystem::create_directories(data.Path() / PlayerPrefs::kFileName / "x");
    PlayerPrefs::SetInt("Rate", 1);
    const WriteResult failed = PlayerPrefs::Save();
    ASSERT_FALSE(failed.Ok());
    EXPECT_NE(failed.Error().find("PlayerPrefs.json"), std::string::npos) << failed.Error();

    std::filesystem::remove_all(data.Path() / PlayerPrefs::kFileName);
    // Nothing was set since the failed save, so this one writes only because the change is still
    // counted as unsaved.
    ASSERT_TRUE(PlayerPrefs::Save().Ok());
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("Rate"), 1);
}

TEST_F(PlayerPrefsTest, RefusesFloatsTheFileCannotHold) {
    // JSON has no notation for NaN or infinity. The refusal comes before anything is stored, so
    // the key stays absent.
    EXPECT_THROW(PlayerPrefs::SetFloat("V", std::nanf("")), std::invalid_argument);
    EXPECT_THROW(PlayerPrefs::SetFloat("V", std::numeric_limits<float>::infinity()),
                 std::invalid_argument);
    EXPECT_FALSE(PlayerPrefs::HasKey("V"));
}

TEST_F(PlayerPrefsTest, SavesTextThatIsNotUtf8) {
    // The byte FF never occurs in UTF-8. It comes back as EF BF BD, the UTF-8 form of the
    // replacement character U+FFFD, and the key after it shows that the rest of the file still
    // parses.
    PlayerPrefs::SetString("Bad", "a\xff");
    PlayerPrefs::SetInt("Next", 1);
    ASSERT_TRUE(PlayerPrefs::Save().Ok());
    Restart();
    EXPECT_EQ(PlayerPrefs::GetString("Bad"), "a\xEF\xBF\xBD");
    EXPECT_EQ(PlayerPrefs::GetInt("Next"), 1);
}

TEST_F(PlayerPrefsTest, SavesWhenPausedAndWhenQuitting) {
    PlayerPrefs::SaveAtSavePoints(world());
    PlayerPrefs::SetInt("Rate", 1);
    world().SetApplicationPaused(true);
    // Set while paused, so a save on resuming would put 5 in the file and the restart would not
    // find 1.
    PlayerPrefs::SetInt("Rate", 5);
    world().SetApplicationPaused(false);  // resuming saves nothing
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("Rate"), 1);

    // The save points were registered once, before the restart, and still work after it.
    PlayerPrefs::SetInt("Rate", 2);
    world().Quit();
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("Rate"), 2);
}

TEST_F(PlayerPrefsTest, LogsASaveThatFailsAtASavePoint) {
    PlayerPrefs::SaveAtSavePoints(world());
    std::filesystem::create_directories(data.Path() / PlayerPrefs::kFileName / "x");
    PlayerPrefs::SetInt("Rate", 1);
    // Drops whatever loading said about the folder, so the one line counted below comes from the
    // failed save.
    lines.clear();
    world().SetApplicationPaused(true);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].first, LogKind::Error);
    EXPECT_NE(lines[0].second.find("settings not saved"), std::string::npos) << lines[0].second;
}

}  // namespace
