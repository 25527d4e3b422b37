/*
 * Checks what reaches the attribution service, first for plain events and milestones and then for
 * an ad revenue report, which must arrive at the analytics service as well. Each test adds the
 * facades it needs, makes the calls and reads back the recorded lines in the order they were sent.
 */
#include <gtest/gtest.h>

#include "game/services/AdRevenueReport.h"
#include "game/services/AttributionEvents.h"
#include "tests/game/services/ServicesFixture.h"

namespace {

using Json = nlohmann::ordered_json;

class AttributionAndRevenueTest : public Testing::ServicesFixture {};

TEST_F(AttributionAndRevenueTest, EventsGoOutWithADebugLineAndNoParameters) {
    Game::HandleAppsflyer* appsflyer = AddAppsflyer();
    std::vector<std::string> messages;
    // Set after the facade is added, so that only lines from the two events are caught. The sink
    // writes to a local vector by reference and must be put back before that vector goes away.
    const Engine::Log::Sink previous = Engine::Log::SetSink(
        [&](Engine::LogKind, std::string_view line) { messages.emplace_back(line); });
    appsflyer->LogEventWithName(Game::AttributionEvents::kIntersCallShow);
    appsflyer->LogEventWithName(Game::AttributionEvents::kRewardedAdCompleted);
    Engine::Log::SetSink(previous);

    EXPECT_EQ(messages, (std::vector<std::string>{"Appsflyer EVENT af_inters_call_show",
                                                  "Appsflyer EVENT af_rewarded_ad_completed"}));
    const auto lines = AttributionLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["name"], "af_inters_call_show");
    // The parameters must be present as an empty object; a null would not compare equal.
    EXPECT_EQ(lines[0]["parameters"], Json::object());
    EXPECT_EQ(lines[1]["name"], "af_rewarded_ad_completed");
}

TEST_F(AttributionAndRevenueTest, MilestonesCarryTheirParameters) {
    Game::HandleAppsflyer* appsflyer = AddAppsflyer();
    appsflyer->LogTutorialCompletion("first_design");
    appsflyer->LogLevelAchieved(3);
    // The short form differs from the one above only in its event name, which is all that is
    // checked for it below.
    appsflyer->LogLevelAchievedMini(4);
    appsflyer->LogAchievementUnlocked("ten_designs");
    const auto lines = AttributionLines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0]["name"], "af_tutorial_completion");
    EXPECT_EQ(lines[0]["parameters"],
              (Json{{"af_success", "true"}, {"af_tutorial_id", "first_design"}}));
    EXPECT_EQ(lines[1]["name"], "af_level_achieved");
    EXPECT_EQ(lines[1]["parameters"], (Json{{"af_level", "3"}}));
    EXPECT_EQ(lines[2]["name"], "af_level_achieved_mini");
    EXPECT_EQ(lines[3]["name"], "af_achievement_unlocked");
    EXPECT_EQ(lines[3]["parameters"], (Json{{"af_description", "ten_designs"}}));
}

TEST_F(AttributionAndRevenueTest, ARevenueReportGoesToBothServices) {
    AddAppsflyer();
    StartFireBase();
    // The values are given by position: platform, source, ad unit, format, revenue and currency.
    // The texts would swap without a compile error.
    Game::ReportAdRevenue({"AppLovin", "Pangle", "inter-unit", "INTER", 0.0125, "USD"});

    const auto events = AnalyticsEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["name"], "ad_impression");
    const Json& impression = events[0]["parameters"];
    EXPECT_EQ(Testing::KeysOf(impression),
              (std::vector<std::string>{"ad_platform", "ad_source", "ad_unit_name", "ad_format",
                                        "value", "currency"}));
    EXPECT_EQ(impression["ad_platform"], "AppLovin");
    EXPECT_EQ(impression["ad_source"], "Pangle");
    EXPECT_EQ(impression["ad_unit_name"], "inter-unit");
    EXPECT_EQ(impression["ad_format"], "INTER");
    // Stops here if the value is text, because get<double> would throw on it.
    ASSERT_TRUE(impression["value"].is_number()) << "the revenue is a number, not text";
    EXPECT_DOUBLE_EQ(impression["value"].get<double>(), 0.0125);
    EXPECT_EQ(impression["currency"], "USD");

    const auto attribution = AttributionLines();
    ASSERT_EQ(attribution.size(), 1u);
    // Attribution arranges the same report differently: the source becomes the monetization
    // network, the mediation network is compared with the facade's constant, and the format and ad
    // unit move into a nested object.
    const Json& revenue = attribution[0]["parameters"];
    EXPECT_EQ(revenue["monetization_network"], "Pangle");
    EXPECT_EQ(revenue["mediation_network"], Game::HandleAppsflyer::kMediationNetwork);
    EXPECT_DOUBLE_EQ(revenue["revenue"].get<double>(), 0.0125);
    EXPECT_EQ(revenue["currency"], "USD");
    EXPECT_EQ(revenue["additional_parameters"],
              (Json{{"ad_format", "INTER"}, {"ad_unit_name", "inter-unit"}}));
}

}  // namespace
