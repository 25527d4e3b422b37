/*
 * Sends events and ad revenue to an attribution sink that writes to a file in a temporary folder,
 * then parses the file back and checks the records. The two kinds of call use different methods
 * but must end up in the same file, in call order, with the same outer shape.
 */
#include "engine/services/LocalAttributionSink.h"

#include <gtest/gtest.h>

#include "tests/engine/services/JsonLines.h"
#include "tests/support/TempFolder.h"

using namespace Engine;
using Testing::KeysOf;
using Testing::ReadJsonLines;

namespace {

TEST(LocalAttributionSinkTest, WritesEventsAndAdRevenueAsTimedRecords) {
    Testing::TempFolder folder;
    const auto file = folder.Path() / LocalAttributionSink::kFileName;
    LocalAttributionSink sink(file);
    sink.LogEvent("af_inters_displayed", {});
    sink.LogEvent("af_level_achieved", {{"af_level", "4"}});
    sink.LogAdRevenue({"Pangle",
                       "applovin_max",
                       "USD",
                       0.0125,
                       {{"ad_format", "INTER"}, {"ad_unit_name", "unit-1"}}});

    const auto records = ReadJsonLines(file);
    ASSERT_EQ(records.size(), 3u);
    // The comparison is with a vector, so the order of the keys counts as well as their presence.
    EXPECT_EQ(KeysOf(records[0]), (std::vector<std::string>{"time", "name", "parameters"}));
    EXPECT_EQ(records[0]["name"], "af_inters_displayed");
    // A JSON null also reports itself as empty, so the type is checked before the emptiness.
    EXPECT_TRUE(records[0]["parameters"].is_object());
    EXPECT_TRUE(records[0]["parameters"].empty());
    EXPECT_EQ(records[1]["parameters"]["af_level"], "4");

    const auto& revenue = records[2];
    EXPECT_EQ(revenue["name"], LocalAttributionSink::kAdRevenueEvent);
    EXPECT_EQ(KeysOf(revenue["parameters"]),
              (std::vector<std::string>{"monetization_network", "mediation_network", "revenue",
                                        "currency", "additional_parameters"}));
    EXPECT_EQ(revenue["parameters"]["monetization_network"], "Pangle");
    EXPECT_EQ(revenue["parameters"]["mediation_network"], "applovin_max");
    // Rules out an amount stored as the text "0.0125", which would look right in the file but
    // could not be summed.
    EXPECT_TRUE(revenue["parameters"]["revenue"].is_number());
    EXPECT_DOUBLE_EQ(revenue["parameters"]["revenue"].get<double>(), 0.0125);
    EXPECT_EQ(revenue["parameters"]["currency"], "USD");
    EXPECT_EQ(revenue["parameters"]["additional_parameters"],
              (nlohmann::ordered_json{{"ad_format", "INTER"}, {"ad_unit_name", "unit-1"}}));
}

}  // namespace
