/*
 * Plays the ad facade against the simulated network and checks both what the player meets, which
 * is the overlay and the stopped game time, and what the two reporting facades record. A test sets
 * fills and error codes before StartAds, because the first loads run inside it, then shows ads and
 * steps time. Ad timing reads a clock made of unscaled time plus background seconds, so it moves
 * on even while an ad holds game time at zero.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/services/AdView.h"
#include "game/services/AOA.h"
#include "tests/game/services/AdsFixture.h"

namespace {

using Engine::AdFormat;

class AdsManagerTest : public Testing::AdsFixture {
protected:
    // Counts exact names, so a test can check one event without listing all the others sent around
    // it.
    static long CountOf(const std::vector<std::string>& names, const std::string& name) {
        return std::count(names.begin(), names.end(), name);
    }
};

TEST_F(AdsManagerTest, AnInterstitialStopsGameTimeAndTheCappingHoldsBackTheNextOne) {
    StartAds();
    ads->ShowInterstitial(false);
    StepFrames(2);
    ASSERT_NE(simulator->Overlay(), nullptr);
    EXPECT_TRUE(ads->InterShowing());
    EXPECT_EQ(Engine::Time::TimeScale(), 0);
    // The whole list is compared, so the order counts as well: call, capping, availability,
    // display and then revenue.
    EXPECT_EQ(
        AttributionNames(),
        (std::vector<std::string>{"af_inters_call_show", "af_inters_passed_capping_time",
                                  "af_inters_available", "af_inters_displayed", "af_ad_revenue"}));

    WatchAndClose();
    EXPECT_EQ(Engine::Time::TimeScale(), 1);
    StepSeconds(20);
    ads->ShowInterstitial(false);
    StepFrames(2);
    EXPECT_EQ(simulator->Overlay(), nullptr) << "20 s after a close is within the capping";
    // The held-back call is still reported as a call but stops before the capping event, hence 2
    // against 1.
    const auto names = AttributionNames();
    EXPECT_EQ(CountOf(names, "af_inters_call_show"), 2);
    EXPECT_EQ(CountOf(names, "af_inters_passed_capping_time"), 1);

    // 20 s and 16 s make 36 s since the close, so the two attempts place the end of the capping
    // between those times.
    StepSeconds(16);
    ads->ShowInterstitial(false);
    StepFrames(2);
    EXPECT_NE(simulator->Overlay(), nullptr) << "36 s after the close the capping is over";
    const auto analytics = AnalyticsNames();
    // Only the two ads that reached the screen count here; the attempt held back by the capping
    // adds neither a show nor an impression.
    EXPECT_EQ(CountOf(analytics, "ad_inter_show"), 2);
    EXPECT_EQ(CountOf(analytics, "ad_impression"), 2);
}

TEST_F(AdsManagerTest, TheInterstitialSwitchSendsNothing) {
    StartAds();
    // Unlike the capping, the switch acts before any reporting, so not even the call event goes
    // out.
    Game::FirebaseRemoteData::Current().inter_ad_on_off = false;
    ads->ShowInterstitial(false);
    StepFrames(2);
    EXPECT_EQ(simulator->Overlay(), nullptr);
    EXPECT_TRUE(AttributionNames().empty());
}

TEST_F(AdsManagerTest, FailedLoadsRetryWithGrowingDelays) {
    // The delay is two to the power of the attempt, in seconds, with the attempt held at 6: 3
    // gives 8 s, while 6 and 9 both give 64 s.
    EXPECT_EQ(Game::MAX_Manager::RetryDelay(0), 1);
    EXPECT_EQ(Game::MAX_Manager::RetryDelay(3), 8);
    EXPECT_EQ(Game::MAX_Manager::RetryDelay(5), 32);
    EXPECT_EQ(Game::MAX_Manager::RetryDelay(6), 64);
    EXPECT_EQ(Game::MAX_Manager::RetryDelay(9), 64);

    simulator->Settings().For(AdFormat::Interstitial).fill = false;
    simulator->Settings().For(AdFormat::Interstitial).loadErrorCode = "-5001";
    StartAds();  // first load at 0.5 s, failed at 1 s; retries at 9 s and 25.5 s
    // The counter starts at 2 and goes up before each delay is taken. The failure at 1 s makes it
    // 3 and waits 8 s, the one at 9.5 s makes it 4 and waits 16 s, and the one at 26 s makes it 5.
    // Time now stands at 26.5 s.
    StepSeconds(23.5f);
    EXPECT_EQ(simulator->LoadCount(AdFormat::Interstitial), 3);
    EXPECT_EQ(ads->InterstitialRetryAttempt(), 5);
    StepSeconds(31);  // the third failure came at 26 s: 32 s until the next load
    EXPECT_EQ(simulator->LoadCount(AdFormat::Interstitial), 3);
    // Time is 57.5 s and the next load starts at 58 s, so the fill has to return before the step
    // that follows.
    simulator->Settings().For(AdFormat::Interstitial).fill = true;
    StepSeconds(1);
    EXPECT_EQ(simulator->LoadCount(AdFormat::Interstitial), 4);

    const auto events = AnalyticsEvents();
    const auto fail = std::find_if(events.begin(), events.end(),
                                   [](const auto& e) { return e["name"] == "ad_inter_load_fail"; });
    ASSERT_NE(fail, events.end());
    EXPECT_EQ((*fail)["parameters"]["errormsg"], "-5001");
    EXPECT_EQ(CountOf(AttributionNames(), "af_inter_load_fail"), 3);

    // The load begun at 58 s takes 0.5 s, so by 59 s it has succeeded and the counter is back at
    // its starting 2.
    StepSeconds(0.5f);
    EXPECT_EQ(ads->InterstitialRetryAttempt(), 2) << "a load puts the counter back";
}

TEST_F(AdsManagerTest, AppOpenAdsFollowTheTimeSpentInTheBackground) {
    Game::FirebaseRemoteData::Current().open_ad_on_off = true;
    StartAds();
    ASSERT_TRUE(Game::AOA::IsAppOpenAdAvailable());

    // Moves only the ads' wall clock; the game's own time does not advance with it.
    SpendInBackground(10);
    StepFrames(2);
    EXPECT_EQ(simulator->Overlay(), nullptr) << "10 s is within the capping";
    EXPECT_FALSE(ads->AoaShowing());

    SpendInBackground(40);
    StepFrames(2);
    EXPECT_NE(simulator->Overlay(), nullptr);
    EXPECT_TRUE(ads->AoaShowing());
    // Every trip to the background is counted, including the first one, which showed no ad.
    EXPECT_EQ(ads->OnPauseCount(), 2);
    EXPECT_EQ(Engine::Time::TimeScale(), 1) << "only interstitials and rewarded stop time";

    WatchAndClose();
    EXPECT_FALSE(ads->AoaShowing());
    StepSeconds(1);
    EXPECT_TRUE(Game::AOA::IsAppOpenAdAvailable()) << "a close loads the next one";
    const auto events = AnalyticsEvents();
    const auto impression = std::find_if(
        events.begin(), events.end(), [](const auto& e) { return e["name"] == "ad_impression"; });
    ASSERT_NE(impression, events.end());
    EXPECT_EQ((*impression)["parameters"]["ad_platform"], "Admob");
    EXPECT_EQ((*impression)["parameters"]["ad_format"], "AOA");
    // 10000 micros are 0.01 of a currency unit.
    EXPECT_EQ((*impression)["parameters"]["value"], 10000) << "micros, as the SDK reports them";
}

TEST_F(AdsManagerTest, AppOpenAdsAreSwitchedOffUntilTheRemoteValuesSayOtherwise) {
    StartAds();  // no remote values were fetched
    // Tries both ways in, a direct call and a return from the background. The 60 s are longer than
    // the 40 s that bring up an ad when the switch is on, so only the switch can hold it back.
    ads->ShowAOA(nullptr, true);
    SpendInBackground(60);
    StepFrames(2);
    EXPECT_EQ(simulator->Overlay(), nullptr);
}

TEST_F(AdsManagerTest, NoAppOpenAdJustAfterAnInterstitialCloses) {
    Game::FirebaseRemoteData::Current().open_ad_on_off = true;
    StartAds();
    ads->ShowInterstitial(false);
    StepFrames(2);
    WatchAndClose();
    // Background seconds do not wear off the short guard after a close. It ends through the
    // stepped 0.5 s below, after which the same 60 s do bring up an ad.
    SpendInBackground(60);
    StepFrames(2);
    EXPECT_EQ(simulator->Overlay(), nullptr) << "within 0.5 s of the close";
    StepSeconds(0.5f);
    EXPECT_FALSE(ads->InterShowing());
    SpendInBackground(60);
    StepFrames(2);
    EXPECT_NE(simulator->Overlay(), nullptr);
}

TEST_F(AdsManagerTest, RewardedWithNothingReadyRunsOnlyOnNoAds) {
    simulator->Settings().For(AdFormat::Rewarded).fill = false;
    StartAds();
    int rewards = 0, noAds = 0;
    ads->ShowRewarded([&] { ++rewards; }, "popup_bonus", [&] { ++noAds; });
    // The no-ads callback may be null, and the call must then simply do nothing.
    ads->ShowRewarded([&] { ++rewards; }, "button_level", nullptr);
    StepFrames(2);
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(noAds, 1);
    EXPECT_EQ(simulator->Overlay(), nullptr);
}

TEST_F(AdsManagerTest, ARewardedVideoPaysAtTheEndOfItsCountdownWhileTimeStandsStill) {
    StartAds();
    // The offer is reported by its own call, before the show, and so comes first in the events
    // compared below.
    ads->OnRewardedOffer("popup_bonus");
    int rewards = 0;
    ads->ShowRewarded([&] { ++rewards; }, "popup_bonus", nullptr);
    StepFrames(2);
    ASSERT_NE(simulator->Overlay(), nullptr);
    EXPECT_EQ(Engine::Time::TimeScale(), 0);
    EXPECT_EQ(rewards, 0);
    // The countdown goes on although the time scale is 0; if it followed scaled time, the reward
    // would never come.
    StepSeconds(simulator->Settings().countdownSeconds + 0.1f);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(Engine::Time::TimeScale(), 0) << "the reward comes before the close";
    simulator->Overlay()->CloseButton().onClick.Raise();
    StepFrames(2);
    EXPECT_EQ(Engine::Time::TimeScale(), 1);
    // The flag outlives the close for a moment, while game time is already running again.
    EXPECT_TRUE(ads->RewardShowing());
    StepSeconds(0.6f);
    EXPECT_FALSE(ads->RewardShowing());

    const auto events = AnalyticsEvents();
    std::vector<std::string> rewardEvents;
    for (const auto& e : events) {
        const std::string name = e["name"];
        // The prefix leaves out the impression and load events, so the list holds only the steps
        // of the rewarded offer.
        if (name.starts_with("ads_reward")) {
            EXPECT_EQ(e["parameters"]["placement"], "popup_bonus") << name;
            rewardEvents.push_back(name);
        }
    }
    EXPECT_EQ(rewardEvents, (std::vector<std::string>{"ads_reward_offer", "ads_reward_show",
                                                      "ads_reward_complete"}));
    EXPECT_EQ(AttributionNames(),
              (std::vector<std::string>{"af_rewarded_call_show", "af_rewarded_available",
                                        "af_rewarded_ad_displayed", "af_ad_revenue",
                                        "af_rewarded_ad_completed"}));
}

TEST_F(AdsManagerTest, TestRewardsSucceedAtOnceWithoutAnAd) {
    StartAds();
    ads->isTestReward = true;
    int rewards = 0;
    ads->ShowRewarded([&] { ++rewards; }, "button_level", nullptr);
    // Checked without stepping a frame, because the reward must be paid inside the call itself.
    EXPECT_EQ(rewards, 1);
    EXPECT_TRUE(AttributionNames().empty());
}

TEST_F(AdsManagerTest, ADisplayFailureStartsTheGameAgainAndReloads) {
    simulator->Settings().For(AdFormat::Interstitial).displayErrorCode = "-23";
    StartAds();
    // Taken after the first loads, so the check below sees exactly one reload caused by the failed
    // display.
    const int loads = simulator->LoadCount(AdFormat::Interstitial);
    ads->ShowInterstitial(false);
    StepFrames(2);
    EXPECT_FALSE(ads->InterShowing());
    EXPECT_EQ(Engine::Time::TimeScale(), 1);
    EXPECT_EQ(simulator->LoadCount(AdFormat::Interstitial), loads + 1);
    EXPECT_EQ(CountOf(AnalyticsNames(), "ad_inter_show_fail"), 1);
}

TEST_F(AdsManagerTest, TheBannerFollowsItsSwitchAndPaysWhenShown) {
    StartAds();
    // Starting creates the banner's view but leaves it hidden; only ShowBanner brings it up and
    // earns the impression.
    EXPECT_EQ(simulator->ViewExtraParameter("banner-unit", "adaptive_banner"), "false");
    ASSERT_NE(simulator->View("banner-unit"), nullptr);
    EXPECT_FALSE(simulator->View("banner-unit")->Visible());
    ads->ShowBanner();
    StepFrames(2);
    EXPECT_TRUE(simulator->View("banner-unit")->Visible());
    EXPECT_EQ(CountOf(AnalyticsNames(), "ad_impression"), 1);
    ads->HideBanner();
    EXPECT_FALSE(simulator->View("banner-unit")->Visible());

    Game::FirebaseRemoteData::Current().banner_ad_on_off = false;
    // The view was hidden just before, so this shows that ShowBanner does nothing while the switch
    // is off.
    ads->ShowBanner();
    EXPECT_FALSE(simulator->View("banner-unit")->Visible());
}

}  // namespace
