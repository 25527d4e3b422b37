/*
 * Checks a log that appends one JSON record a line, stamped with the time, and that copes with a
 * place it cannot write to. The records are read back from disk, and warnings are counted through
 * LogCapture.
 */
#include "engine/services/JsonLinesLog.h"

#include <gtest/gtest.h>

#include "tests/engine/services/JsonLines.h"
#include "tests/framework/support/LogCapture.h"
#include "tests/support/TempFolder.h"

using namespace Engine;

namespace {

TEST(JsonLinesLogTest, StartsEachRecordWithTheTimeAndKeepsTheFieldOrder) {
    Testing::TempFolder folder;
    JsonLinesLog log(folder.Path() / "log.jsonl");
    // Sorted keys would put after before name and time last, so the expected order shows that
    // fields stay as given, behind the time.
    EXPECT_TRUE(log.Append({{"name", "b"}, {"after", 1}}));
    const auto records = Testing::ReadJsonLines(log.Path());
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(Testing::KeysOf(records[0]), (std::vector<std::string>{"time", "name", "after"}));
}

TEST(JsonLinesLogTest, ReportsEachRunOfFailuresOnceAndRecovers) {
    Testing::TempFolder folder;
    // A plain file where the log needs a folder makes each write fail. The second failure in a row
    // adds no warning.
    folder.Put("blocked", "not a folder");
    JsonLinesLog log(folder.Path() / "blocked" / "log.jsonl");
    Testing::LogCapture capture;
    EXPECT_FALSE(log.Append({{"name", "a"}}));
    EXPECT_FALSE(log.Append({{"name", "b"}}));
    std::filesystem::remove(folder.Path() / "blocked");
    // With the way clear, Append makes the missing folder itself. This success ends the run of
    // failures, so the next one warns again: three failures, two warnings.
    EXPECT_TRUE(log.Append({{"name", "c"}}));
    // The folder now holds the log, so a plain remove would fail on it.
    std::filesystem::remove_all(folder.Path() / "blocked");
    folder.Put("blocked", "not a folder");
    EXPECT_FALSE(log.Append({{"name", "d"}}));
    EXPECT_EQ(capture.Warnings().size(), 2u);
}

}  // namespace
