/*
 * Checks an analytics sink that writes events and user properties to a local JSON Lines file.
 * Nothing is written until collection is switched on, so the tests call SetCollectionEnabled
 * before they log, then read the file back and compare records. The fixture resets static state
 * around each test and gives each its own folder.
 */
#include "engine/services/LocalAnalyticsSink.h"

#include <gtest/gtest.h>

#include <regex>

#include "engine/core/StaticState.h"
#include "tests/engine/services/JsonLines.h"
#include "tests/framework/support/LogCapture.h"
#include "tests/support/TempFolder.h"

using namespace Engine;
using Testing::KeysOf;
using Testing::ReadJsonLines;

namespace {

class LocalAnalyticsSinkTest : public ::testing::Test {
protected:
    LocalAnalyticsSinkTest() { StaticState::ResetAll(); }
    ~LocalAnalyticsSinkTest() override { StaticState::ResetAll(); }

    // Members are built in the order they are declared: file needs folder, and sink needs file, so
    // the three must stay in this order.
    Testing::TempFolder folder;
    std::filesystem::path file = folder.Path() / "logs" / LocalAnalyticsSink::kFileName;
    LocalAnalyticsSink sink{file};
};

TEST_F(LocalAnalyticsSinkTest, WritesOneTimedRecordPerEventWithParametersInOrder) {
    // The check leaves no record behind, as the count of four below shows.
    EXPECT_EQ(sink.CheckDependencies().Result(), DependencyStatus::Available);
    sink.SetCollectionEnabled(true);
    sink.LogEvent("select_paint", {{"paint_type", std::string("Glossy")},
                                   {"zt_value", std::string("1.5")},
                                   {"zt_id", std::string("3")},
                                   {"level", std::string("-1")}});
    // The amount is passed as a number and must stay one in the file, while "1.5" above was passed
    // as text and stays text.
    sink.LogEvent("ad_impression", {{"value", 0.0125}, {"currency", std::string("USD")}});
    sink.LogEvent("ad_inter_load", {});
    sink.SetUserProperty("sign_up_method", "Google");

    const auto records = ReadJsonLines(file);
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(KeysOf(records[0]), (std::vector<std::string>{"time", "name", "parameters"}));
    // The time has milliseconds and ends in Z, for UTC. regex_match needs the whole text to fit,
    // so nothing may follow.
    EXPECT_TRUE(std::regex_match(records[0]["time"].get<std::string>(),
                                 std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z)")));
    EXPECT_EQ(records[0]["name"], "select_paint");
    EXPECT_EQ(KeysOf(records[0]["parameters"]),
              (std::vector<std::string>{"paint_type", "zt_value", "zt_id", "level"}));
    EXPECT_EQ(records[0]["parameters"]["zt_value"], "1.5");
    EXPECT_TRUE(records[1]["parameters"]["value"].is_number());
    EXPECT_DOUBLE_EQ(records[1]["parameters"]["value"].get<double>(), 0.0125);
    // An event without parameters still has an empty object, so a reader finds the key in each
    // event record.
    EXPECT_TRUE(records[2]["parameters"].is_object());
    EXPECT_TRUE(records[2]["parameters"].empty());
    EXPECT_EQ(records[3]["user_property"], "sign_up_method");
    EXPECT_EQ(records[3]["value"], "Google");
}

TEST_F(LocalAnalyticsSinkTest, DropsEverythingWhileCollectionIsOff) {
    // Collection is off from the start. What comes before it is switched on is dropped, not held
    // back for later.
    sink.LogEvent("early", {});
    sink.SetCollectionEnabled(true);
    sink.LogEvent("kept", {});
    sink.SetCollectionEnabled(false);
    sink.LogEvent("late", {});
    sink.SetUserProperty("sign_up_method", "Google");

    const auto records = ReadJsonLines(file);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]["name"], "kept");
}

TEST_F(LocalAnalyticsSinkTest, AppendsToWhatIsAlreadyThere) {
    // The name has to match kFileName, or the sink would start a second file and the old record
    // would be absent below.
    folder.Put("logs/analytics.jsonl",
               "{\"time\":\"earlier\",\"name\":\"old\",\"parameters\":{}}\n");
    sink.SetCollectionEnabled(true);
    sink.LogEvent("new", {});
    const auto records = ReadJsonLines(file);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0]["name"], "old");
    EXPECT_EQ(records[1]["name"], "new");
}

TEST_F(LocalAnalyticsSinkTest, TextThatIsNotUtf8StillMakesAValidLine) {
    sink.SetCollectionEnabled(true);
    // The literal is split because a hex escape takes in all hex digits after it, and b is one.
    // The stray byte comes back as the replacement character U+FFFD, three bytes in UTF-8, with
    // the text around it kept.
    sink.LogEvent("odd", {{"zt_value", std::string("a\xff"
                                                   "b")}});
    const auto records = ReadJsonLines(file);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]["parameters"]["zt_value"],
              "a\xEF\xBF\xBD"
              "b");
}

// A data folder that is a plain file can hold no log.
TEST_F(LocalAnalyticsSinkTest, ItsCheckFailsWhenTheLogCannotBeWritten) {
    folder.Put("blocked", "not a folder");
    // The parent of the log is a plain file, so no folder can be made there.
    LocalAnalyticsSink blocked(folder.Path() / "blocked" / LocalAnalyticsSink::kFileName);
    EXPECT_EQ(blocked.CheckDependencies().Result(), DependencyStatus::UnavailableNotWritable);
    EXPECT_EQ(ToString(DependencyStatus::UnavailableNotWritable), "UnavailableNotWritable");

    // Capture starts after the check, so the one warning counted belongs to the lost event. It
    // names the log file, and LogEvent itself returns as usual.
    Testing::LogCapture log;
    blocked.SetCollectionEnabled(true);
    blocked.LogEvent("lost", {});
    ASSERT_EQ(log.Warnings().size(), 1u);
    EXPECT_NE(log.Warnings()[0].find("analytics.jsonl"), std::string::npos);
}

}  // namespace
