/*
 * Checks the Firebase facade from start-up to its log: when the remote values change, how strictly
 * their text is parsed, and what reaches the analytics file. A test first puts a
 * remote_config.json in the data folder or installs its own backend, and then starts the facade,
 * because the fetch belongs to the start-up. Results are read from the shared
 * FirebaseRemoteData::Current(), from the captured log and from the JSON lines of the analytics
 * sink. HeldFetch stands between the facade and a local source where a test has to decide when the
 * fetch ends.
 */
#include "game/services/HandleFireBase.h"

#include <gtest/gtest.h>

#include "engine/services/LocalRemoteConfig.h"
#include "engine/services/ServiceBackends.h"
#include "game/services/FirebaseRemoteData.h"
#include "tests/framework/support/LogCapture.h"
#include "tests/game/services/ServicesFixture.h"

using Game::FirebaseRemoteData;
using Game::HandleFireBase;

namespace {

// A remote service that answers a fetch only when the test says so.
class HeldFetch : public Engine::RemoteConfigSource {
public:
    explicit HeldFetch(std::filesystem::path document) : local_(std::move(document)) {}

    Engine::ServiceCall<bool> SetDefaults(Engine::RemoteDefaults defaults) override {
        return local_.SetDefaults(std::move(defaults));
    }
    // Hands out the still open call and only notes the requested age. The local source is not
    // asked until Answer(), so the facade stays waiting for as long as the test likes.
    Engine::ServiceCall<bool> Fetch(std::chrono::seconds cacheAge) override {
        cacheAge_ = cacheAge;
        return pending_;
    }
    Engine::ServiceCall<bool> Activate() override { return local_.Activate(); }
    std::string GetValue(std::string_view key) const override { return local_.GetValue(key); }

    // Runs the real fetch now, with the age the facade asked for, and completes the call that
    // Fetch() gave out with its result. It has to follow the facade's fetch, or the age would
    // still be -1.
    void Answer() { pending_.Complete(local_.Fetch(cacheAge_).Result()); }
    std::chrono::seconds RequestedCacheAge() const { return cacheAge_; }

private:
    Engine::LocalRemoteConfig local_;
    Engine::ServiceCall<bool> pending_;
    // -1 means that no fetch has been made, so a later 0 proves that the facade asked for it.
    std::chrono::seconds cacheAge_{-1};
};

class HandleFireBaseTest : public Testing::ServicesFixture {
protected:
    Engine::ServiceBackends& backends() { return world().Service<Engine::ServiceBackends>(); }
    const FirebaseRemoteData& remote() { return FirebaseRemoteData::Current(); }
};

// With no document to fetch, the values from before any fetch stay. They are not the registered
// defaults: open_ad_on_off is false here but true after a fetch that lacks the key. The three ids
// come from the unit id source set by the fixture.
TEST_F(HandleFireBaseTest, WithoutAFetchTheValuesBeforeAnyFetchHold) {
    StartFireBase();  // no remote_config.json
    EXPECT_FALSE(remote().open_ad_on_off);
    EXPECT_FALSE(remote().show_rate_off_country);
    EXPECT_EQ(remote().inter_ad_capping_time, 35);
    EXPECT_EQ(remote().open_ad_capping_time, 35);
    EXPECT_EQ(remote().level_show_rate, 1);
    EXPECT_TRUE(remote().banner_ad_on_off);
    EXPECT_TRUE(remote().native_ad_on_off);
    EXPECT_TRUE(remote().mrec_ad_on_off);
    EXPECT_TRUE(remote().inter_ad_on_off);
    EXPECT_EQ(remote().open_ad_id, "open-setting");
    EXPECT_EQ(remote().native_ad_id, "native-setting");
    EXPECT_EQ(remote().mrec_ad_id, "mrec-setting");
}

TEST_F(HandleFireBaseTest, AFetchFromAServerWithoutAKeyGivesItsRegisteredDefault) {
    PutRemoteConfig(R"({"inter_ad_capping_time": 50, "mrec_ad_id": " mrec-remote "})");
    StartFireBase();
    // Neither switch is in the document, so their change from false to true shows that the
    // registered defaults were read.
    EXPECT_TRUE(remote().open_ad_on_off);
    EXPECT_TRUE(remote().show_rate_off_country);
    EXPECT_EQ(remote().inter_ad_capping_time, 50);
    EXPECT_EQ(remote().open_ad_capping_time, 35);
    // The document has spaces around this id, and they are trimmed away.
    EXPECT_EQ(remote().mrec_ad_id, "mrec-remote");
    EXPECT_EQ(remote().open_ad_id, "open-setting");
}

// The keys are read in a fixed order and each value is stored as it is read. A bad value therefore
// leaves a mixture: the keys before it are new, while its own and the later ones keep what they
// had.
TEST_F(HandleFireBaseTest, AValueThatDoesNotParseStopsTheReadingAtItsKey) {
    PutRemoteConfig(R"({"inter_ad_capping_time": 20, "open_ad_capping_time": "soon",
                        "open_ad_id": "open-remote", "banner_ad_on_off": false})");
    Testing::LogCapture log;
    StartFireBase();
    EXPECT_EQ(remote().inter_ad_capping_time, 20) << "read before the bad key";
    EXPECT_EQ(remote().open_ad_capping_time, 35);
    EXPECT_EQ(remote().open_ad_id, "open-setting");
    EXPECT_TRUE(remote().banner_ad_on_off);
    // A complete reading would have set this to its registered default, true. It is still false,
    // so its turn comes after the bad key.
    EXPECT_FALSE(remote().open_ad_on_off);
    ASSERT_EQ(log.Warnings().size(), 1u);
    EXPECT_NE(log.Warnings()[0].find("open_ad_capping_time"), std::string::npos);
}

TEST_F(HandleFireBaseTest, ASwitchThatDoesNotParseStopsTheReadingToo) {
    PutRemoteConfig(R"({"open_ad_on_off": "yes", "inter_ad_on_off": false})");
    StartFireBase();
    EXPECT_EQ(remote().mrec_ad_id, "mrec-setting");
    EXPECT_FALSE(remote().open_ad_on_off);
    // The document says false, but this key comes after the switch that failed and is not reached.
    EXPECT_TRUE(remote().inter_ad_on_off);
}

TEST_F(HandleFireBaseTest, StartsHalfASecondAfterItsFirstFrame) {
    PutRemoteConfig(R"({"open_ad_on_off": true})");
    AddFireBase();
    // Steps the delay by hand instead of using StartFireBase(): at 0.4 s nothing may have
    // happened, and the next 0.1 s completes the half second. The ten frames after that let the
    // rest of the start-up finish.
    StepSeconds(0.4f);
    EXPECT_FALSE(remote().open_ad_on_off);
    EXPECT_TRUE(AnalyticsLines().empty());
    StepSeconds(0.1f);
    StepFrames(10);
    EXPECT_TRUE(remote().open_ad_on_off);
    const auto lines = AnalyticsLines();
    // Start-up writes one record, a user property and not an event, which is why AnalyticsEvents()
    // filters by name.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["user_property"], "sign_up_method");
    EXPECT_EQ(lines[0]["value"], "Google");
}

TEST_F(HandleFireBaseTest, TheValuesChangeOnlyWhenTheFetchAnswers) {
    PutRemoteConfig(R"({"inter_ad_capping_time": 60})");
    auto held = std::make_unique<HeldFetch>(data.Path() / "remote_config.json");
    // Taken before the move, because the backends own the object afterwards while the test still
    // has to call Answer().
    HeldFetch& fetch = *held;
    backends().SetRemoteConfig(std::move(held));
    StartFireBase();
    // Far longer than the start-up delay, so what holds the old value of 35 is the open fetch and
    // not the delay.
    StepSeconds(5);
    EXPECT_EQ(remote().inter_ad_capping_time, 35);
    fetch.Answer();
    StepFrames(3);
    EXPECT_EQ(remote().inter_ad_capping_time, 60);
    EXPECT_TRUE(remote().open_ad_on_off);
}

TEST_F(HandleFireBaseTest, TheFetchAlwaysAsksTheServer) {
    auto held = std::make_unique<HeldFetch>(data.Path() / "remote_config.json");
    HeldFetch& fetch = *held;
    backends().SetRemoteConfig(std::move(held));
    StartFireBase();
    // An age of zero accepts no cached copy, however new. The fetch is never answered here, since
    // only the request matters.
    EXPECT_EQ(fetch.RequestedCacheAge(), std::chrono::seconds{0});
}

TEST_F(HandleFireBaseTest, ARemoteConfigFileElsewhereCanBeChosen) {
    data.Put("elsewhere/values.json", R"({"open_ad_capping_time": 12})");
    backends().SetRemoteConfigFile(data.Path() / "elsewhere" / "values.json");
    StartFireBase();
    EXPECT_EQ(remote().open_ad_capping_time, 12);
}

TEST_F(HandleFireBaseTest, AFailedDependencyCheckLeavesAnalyticsOffAndTheValuesAlone) {
    // A plain file with the name of the folder the log needs: the folder cannot be made, so the
    // analytics sink is not writable and the dependency check fails.
    const auto blocked = data.Path() / "blocked";
    data.Put("blocked", "a file where the log's folder should be");
    backends().SetAnalytics(
        std::make_unique<Engine::LocalAnalyticsSink>(blocked / "analytics.jsonl"));
    PutRemoteConfig(R"({"inter_ad_capping_time": 50})");
    Testing::LogCapture log;
    HandleFireBase* firebase = StartFireBase();
    EXPECT_EQ(log.Errors(),
              (std::vector<std::string>{
                  "Could not resolve all Firebase dependencies: UnavailableNotWritable"}));
    // The document offers 50, but after the failed check the facade does not take over any remote
    // value.
    EXPECT_EQ(remote().inter_ad_capping_time, 35);
    EXPECT_FALSE(remote().open_ad_on_off);

    // With the file out of the way the log's folder could be made. That nothing is written even
    // now shows that collection was switched off, and not that the write failed again.
    std::filesystem::remove(blocked);
    firebase->LogEventStart(1);
    EXPECT_FALSE(std::filesystem::exists(blocked / "analytics.jsonl")) << "collection stays off";
}

TEST_F(HandleFireBaseTest, RemoteValuesAreReadTrimmedAndParsedStrictly) {
    // The bad numbers each break one rule: 4.5 is a fraction, 2147483648 is one above the largest
    // 32-bit int, and +-1 has two signs although +8 with one is accepted. The value of l is a JSON
    // number and not text, and it reads as 12 all the same.
    PutRemoteConfig(R"({"a": " 42 ", "b": "-7", "c": "+8", "d": "4.5", "e": "2147483648",
                        "f": "", "g": "+-1", "h": " TRUE ", "i": "False", "j": "1",
                        "k": "\t unit-9 \n", "l": 12})");
    HandleFireBase* firebase = StartFireBase();
    EXPECT_EQ(firebase->FirebaseToInt("a"), 42);
    EXPECT_EQ(firebase->FirebaseToInt("b"), -7);
    EXPECT_EQ(firebase->FirebaseToInt("c"), 8);
    EXPECT_EQ(firebase->FirebaseToInt("l"), 12);
    // A missing key reads as empty text, so it fails to parse just as the empty value of f does.
    for (const char* bad : {"d", "e", "f", "g", "h", "missing"}) {
        EXPECT_EQ(firebase->FirebaseToInt(bad), std::nullopt) << bad;
    }
    EXPECT_EQ(firebase->FirebaseToBool("h"), true);
    EXPECT_EQ(firebase->FirebaseToBool("i"), false);
    // Only the words true and false count, in upper or lower case; a 1 is not taken for true.
    EXPECT_EQ(firebase->FirebaseToBool("j"), std::nullopt);
    EXPECT_EQ(firebase->FirebaseToBool("f"), std::nullopt);
    EXPECT_EQ(firebase->FirebaseToString("k"), "unit-9");
    EXPECT_EQ(firebase->FirebaseToString("missing"), "");
}

TEST_F(HandleFireBaseTest, EventsGoOutWithTextParametersInOrder) {
    HandleFireBase* firebase = StartFireBase();
    // Mixes text, a fraction and integers, all of which reach the log as JSON strings.
    firebase->LogEventWithParameter("select_paint", {{"paint_type", std::string("Glitter")},
                                                     {"zt_value", 1.5f},
                                                     {"zt_id", 201},
                                                     {"level", -1}});
    firebase->LogEventWithString("opened");
    firebase->LogEventStart(3, 120, "normal");
    firebase->LogEventComplete(3, 95);
    firebase->LogEventFail(3, 2, "normal");

    const auto events = AnalyticsEvents();
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events[0]["name"], "select_paint");
    // ordered_json compares its members in sequence, so this checks the order of the parameters as
    // well as their values.
    EXPECT_EQ(
        events[0]["parameters"],
        (nlohmann::ordered_json{
            {"paint_type", "Glitter"}, {"zt_value", "1.5"}, {"zt_id", "201"}, {"level", "-1"}}));
    EXPECT_EQ(events[1]["name"], "opened");
    EXPECT_TRUE(events[1]["parameters"].empty());
    EXPECT_EQ(
        events[2]["parameters"],
        (nlohmann::ordered_json{{"level", "3"}, {"current_gold", "120"}, {"play_type", "normal"}}));
    EXPECT_EQ(events[3]["parameters"],
              (nlohmann::ordered_json{{"level", "3"}, {"timeplayed", "95"}}));
    EXPECT_EQ(events[4]["name"], "level_fail");
    EXPECT_EQ(
        events[4]["parameters"],
        (nlohmann::ordered_json{{"level", "3"}, {"failcount", "2"}, {"play_type", "normal"}}));
}

TEST_F(HandleFireBaseTest, TutorialEventsAlsoWriteADebugLine) {
    HandleFireBase* firebase = StartFireBase();
    std::vector<std::string> messages;
    // Replaced after the start-up, so start-up messages are not collected. The sink writes into a
    // local vector and has to be taken out again before that vector goes.
    const Engine::Log::Sink previous =
        Engine::Log::SetSink([&](Engine::LogKind kind, std::string_view line) {
            if (kind == Engine::LogKind::Message) messages.emplace_back(line);
        });
    firebase->LogEventWithParameter("start_tutorial", {{"position", std::string("Color")}});
    // Not a tutorial event: it leaves no line, so the list below has a single entry.
    firebase->LogEventWithParameter("select_nail", {{"level", 0}, {"zt_id", 2}});
    Engine::Log::SetSink(previous);
    EXPECT_EQ(
        messages,
        (std::vector<std::string>{"eventName start_tutorial | Key: position | Value: Color"}));
}

}  // namespace
