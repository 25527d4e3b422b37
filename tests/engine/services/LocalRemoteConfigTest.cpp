/*
 * Exercises a remote config source that is backed by a JSON document in a local folder. Values
 * pass through two steps: Fetch reads the document, and Activate makes what was fetched visible to
 * GetValue, which falls back on the defaults and then on empty text. The tests rewrite the
 * document between fetches to see when the new values show and what a failed fetch leaves behind.
 */
#include "engine/services/LocalRemoteConfig.h"

#include <gtest/gtest.h>

#include "engine/core/StaticState.h"
#include "tests/framework/support/LogCapture.h"
#include "tests/support/TempFolder.h"

using namespace Engine;
using namespace std::chrono_literals;

namespace {

class LocalRemoteConfigTest : public ::testing::Test {
protected:
    LocalRemoteConfigTest() { StaticState::ResetAll(); }
    ~LocalRemoteConfigTest() override { StaticState::ResetAll(); }

    void Put(const std::string& document) const {
        folder.Put(LocalRemoteConfig::kFileName, document);
    }
    // Waits for the fetch through Result, then activates even if it failed, so a test can see that
    // a failed fetch changes no active value. The return value tells of the fetch alone.
    bool FetchAndActivate(std::chrono::seconds cacheAge = 0s) {
        const bool fetched = source.Fetch(cacheAge).Result();
        source.Activate();
        return fetched;
    }

    Testing::TempFolder folder;
    // Declared after folder because its initializer calls folder.Path(); members are built in
    // declaration order.
    LocalRemoteConfig source{folder.Path() / LocalRemoteConfig::kFileName};
};

TEST_F(LocalRemoteConfigTest, AnswersActiveValuesThenDefaultsThenEmptyText) {
    EXPECT_TRUE(source.SetDefaults({{"on", "true"}, {"capping", "35"}}).Result());
    EXPECT_EQ(source.GetValue("capping"), "35");
    EXPECT_EQ(source.GetValue("unknown"), "");

    // Numbers and booleans in the document are read back as text, 40 as "40" and false as "false".
    Put(R"({"capping": 40, "id": "unit-7", "on": false, "rate": 1.5})");
    EXPECT_TRUE(source.Fetch(0s).Result());
    EXPECT_EQ(source.GetValue("capping"), "35") << "fetched values wait for activation";
    EXPECT_TRUE(source.Activate().Result());
    EXPECT_FALSE(source.Activate().Result()) << "nothing new to activate";
    EXPECT_EQ(source.GetValue("capping"), "40");
    EXPECT_EQ(source.GetValue("id"), "unit-7");
    EXPECT_EQ(source.GetValue("on"), "false");
    EXPECT_EQ(source.GetValue("rate"), "1.5");
}

TEST_F(LocalRemoteConfigTest, AMissingDocumentFailsTheFetchQuietly) {
    Testing::LogCapture log;
    source.SetDefaults({{"capping", "35"}});
    EXPECT_FALSE(FetchAndActivate());
    EXPECT_EQ(source.GetValue("capping"), "35");
    EXPECT_TRUE(log.Warnings().empty());
}

TEST_F(LocalRemoteConfigTest, ABadDocumentFailsTheFetchAndKeepsTheLastValues) {
    Put(R"({"capping": 40})");
    ASSERT_TRUE(FetchAndActivate());
    // A named string, because the table below keeps a bare pointer into it that must stay valid
    // through the loop.
    const std::string deep = std::string(100, '[') + std::string(100, ']');
    // The first document is cut off after 14 characters, so its error is at column 15. The last
    // two hold a valid capping of 50 beside one unusable value: the whole document is refused, and
    // 40 stays.
    const struct {
        const char* document;
        const char* warning;
    } cases[] = {
        {"{\"capping\": 50", ":1:15: "},
        {"[1, 2]", "not a JSON object"},
        {"", ":1:1: "},
        {R"({"capping": 1e999})", "number overflow"},
        {deep.c_str(), "nested deeper than"},
        {R"({"capping": 50, "nested": {"a": 1}})", "nested: not a string, number or boolean"},
        {R"({"capping": 50, "none": null})", "none: not a string, number or boolean"},
    };
    for (const auto& c : cases) {
        // A new capture for each document, so the count of one warning below belongs to this fetch
        // alone.
        Testing::LogCapture log;
        Put(c.document);
        EXPECT_FALSE(FetchAndActivate()) << c.document;
        EXPECT_EQ(source.GetValue("capping"), "40") << c.document;
        ASSERT_EQ(log.Warnings().size(), 1u) << c.document;
        EXPECT_NE(log.Warnings()[0].find(c.warning), std::string::npos) << log.Warnings()[0];
        EXPECT_NE(log.Warnings()[0].find(LocalRemoteConfig::kFileName), std::string::npos);
    }
}

TEST_F(LocalRemoteConfigTest, ACacheAgeOfZeroAlwaysRereadsTheDocument) {
    Put(R"({"capping": 40})");
    ASSERT_TRUE(FetchAndActivate());
    Put(R"({"capping": 45})");
    // The fetch succeeds without rereading: the last one is younger than an hour, so 45 isn't seen
    // until the zero age below.
    EXPECT_TRUE(FetchAndActivate(1h));
    EXPECT_EQ(source.GetValue("capping"), "40") << "fetched a moment ago: the cache answers";
    EXPECT_TRUE(FetchAndActivate(0s));
    EXPECT_EQ(source.GetValue("capping"), "45");
}

}  // namespace
