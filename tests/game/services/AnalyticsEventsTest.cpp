/*
 * Sends each analytics event once through its own function and compares what the analytics service
 * recorded with a table of expected names and parameters. The parameters are compared as text, so
 * the order of the keys and the type of each value count too. A second test sends an event with no
 * facade in the scene and expects a warning in place of a record. Local enums take the place of
 * the game's, since an event needs only the name of a value.
 */
#include "game/services/AnalyticsEvents.h"

#include <gtest/gtest.h>

#include <functional>

#include "tests/framework/support/LogCapture.h"
#include "tests/game/services/ServicesFixture.h"

namespace {

// Stand-ins for the game's enumerations, named as theirs are.
enum class EBrushType { Eraser, Small, Medium };
// The value is the index into the names, so both lists must keep the same order and length; a
// value past the end would read outside the array. The event functions are included before this
// overload is declared, so it can be found only through its argument's namespace and must stay
// beside its enum.
constexpr std::string_view ToString(EBrushType type) {
    constexpr std::string_view kNames[] = {"Eraser", "Small", "Medium"};
    return kNames[static_cast<int>(type)];
}
enum class EPaintType { Glossy, Gradient, Glitter };
constexpr std::string_view ToString(EPaintType type) {
    constexpr std::string_view kNames[] = {"Glossy", "Gradient", "Glitter"};
    return kNames[static_cast<int>(type)];
}
// One enum serves all the events that take some other game enum: game type, design type, mascot
// and tutorial position. The spelling of each name matters, because it is sent as it stands.
enum class EWhich { Level, FreeDesign, Nail, ToeNail, Red, Nail0, HomeDeasignButton };
constexpr std::string_view ToString(EWhich which) {
    constexpr std::string_view kNames[] = {"Level", "FreeDesign",       "Nail", "ToeNail", "Red",
                                           "Nail0", "HomeDeasignButton"};
    return kNames[static_cast<int>(which)];
}

namespace A = Game::AnalyticsEvents;
using Json = nlohmann::ordered_json;

class AnalyticsEventsTest : public Testing::ServicesFixture {};

TEST_F(AnalyticsEventsTest, EveryEventGoesOutWithItsKeysInOrder) {
    // Each row pairs a call with the record it must leave. The rows are sent and read back in the
    // same order, so a new event needs only a new row.
    const struct {
        std::function<void()> send;
        const char* name;
        // Ordered JSON keeps the keys as written. Numbers are expected as text, so level 4 is "4"
        // and 1.5f is "1.5". An event without parameters needs Json::object(), since a default
        // value would print as null instead of {}.
        Json parameters;
    } cases[] = {
        {[] { A::LevelStart(4); }, "level_start", {{"level", "4"}}},
        {[] { A::LevelComplete(4, 2); }, "level_complete", {{"level", "4"}, {"timeplayed", "2"}}},
        {[] { A::SelectNail(4, 0); }, "select_nail", {{"level", "4"}, {"zt_id", "0"}}},
        {[] { A::FinishNail(-1, 4); }, "finish_nail", {{"level", "-1"}, {"zt_id", "4"}}},
        {[] { A::PlayGameType(EWhich::FreeDesign); },
         "play_game_type",
         {{"zt_value", "FreeDesign"}}},
        {[] { A::PlayGame(A::kLevelMode); }, "play_game", {{"zt_value", "Level Mode"}}},
        {[] { A::PlayGame(A::kFreeMode); }, "play_game", {{"zt_value", "Free Mode"}}},
        {[] { A::SelectPaint(EPaintType::Gradient, 1.5f, 103, 2); },
         "select_paint",
         {{"paint_type", "Gradient"}, {"zt_value", "1.5"}, {"zt_id", "103"}, {"level", "2"}}},
        {[] { A::SelectPatternColor(0.25f, 3, 2); },
         "select_pattern_color",
         {{"zt_value", "0.25"}, {"zt_id", "3"}, {"level", "2"}}},
        {[] { A::SelectPattern(7, -1); }, "select_pattern", {{"zt_id", "7"}, {"level", "-1"}}},
        {[] { A::SelectSticker(11, -1); }, "select_sticker", {{"zt_id", "11"}, {"level", "-1"}}},
        {[] { A::SelectIcon(12, 0); }, "select_icon", {{"zt_id", "12"}, {"level", "0"}}},
        {[] { A::SelectBrush(EBrushType::Small); }, "select_brush", {{"zt_id", "Small"}}},
        {[] { A::ChangeBg(2); }, "change_bg", {{"zt_id", "2"}}},
        {[] { A::ChangeSkin(5); }, "change_skin", {{"zt_id", "5"}}},
        {[] { A::ChangeNailMask(EWhich::ToeNail, 1); },
         "change_nail_mask",
         {{"design_type", "ToeNail"}, {"zt_id", "1"}}},
        {[] { A::ClickButton(A::kHome); }, "click_button", {{"position", "Home"}}},
        {[] { A::ClickButton(A::kCapture); }, "click_button", {{"position", "Capture"}}},
        {[] { A::UserAge(-1); }, "user_age", {{"zt_value", "-1"}}},
        {[] { A::SelectMascot(EWhich::Red); }, "select_mascot", {{"zt_value", "Red"}}},
        {[] { A::StartTutorial(EWhich::Nail0); }, "start_tutorial", {{"position", "Nail0"}}},
        {[] { A::CompleteTutorial(EWhich::HomeDeasignButton); },
         "complete_tutorial",
         {{"position", "HomeDeasignButton"}}},
        {[] { A::AdInterLoad(); }, "ad_inter_load", Json::object()},
        {[] { A::AdInterLoadFail("-5001"); }, "ad_inter_load_fail", {{"errormsg", "-5001"}}},
        {[] { A::AdInterShow(); }, "ad_inter_show", Json::object()},
        {[] { A::AdInterShowFail("-23"); }, "ad_inter_show_fail", {{"errormsg", "-23"}}},
        {[] { A::AdInterClick(); }, "ad_inter_click", Json::object()},
        {[] { A::AdsRewardOffer("popup_bonus"); },
         "ads_reward_offer",
         {{"placement", "popup_bonus"}}},
        {[] { A::AdsRewardShow("button_level"); },
         "ads_reward_show",
         {{"placement", "button_level"}}},
        {[] { A::AdsRewardClick("popup_bonus"); },
         "ads_reward_click",
         {{"placement", "popup_bonus"}}},
        {[] { A::AdsRewardComplete("popup_bonus"); },
         "ads_reward_complete",
         {{"placement", "popup_bonus"}}},
        {[] { A::AdsRewardLoadFail("popup_bonus", "204"); },
         "ads_reward_load_fail",
         {{"placement", "popup_bonus"}, {"errormsg", "204"}}},
        {[] { A::AdsRewardShowFail("button_level", "-1"); },
         "ads_reward_show_fail",
         {{"placement", "button_level"}, {"errormsg", "-1"}}},
    };
    // The facade must be running before the first call, because an event sent without it is
    // dropped, as the last test shows.
    StartFireBase();
    for (const auto& c : cases) c.send();

    const auto events = AnalyticsEvents();
    // Stops the test on a different count, since the loop below uses one index for both lists and
    // would otherwise pair the wrong rows or run past the table.
    ASSERT_EQ(events.size(), std::size(cases));
    for (std::size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(events[i]["name"], cases[i].name);
        // The printed form tells "4" from 4 and shows keys in another order as a difference; the
        // row's name in the message says which event is wrong.
        EXPECT_EQ(events[i]["parameters"].dump(), cases[i].parameters.dump()) << cases[i].name;
    }
}

TEST_F(AnalyticsEventsTest, WithoutTheFacadeNothingIsSentAndTheLookupWarns) {
    // StartFireBase is left out on purpose. The call must return normally, and the exact list
    // means one warning and no more for one event.
    Testing::LogCapture log;
    A::SelectNail(0, 1);
    EXPECT_EQ(log.Warnings(), (std::vector<std::string>{
                                  "[SINGLETON] The class Game.HandleFireBase could not be found in "
                                  "the scene!"}));
    EXPECT_TRUE(AnalyticsLines().empty());
}

}  // namespace
