#include "engine/services/AdNetworkSimulator.h"

#include <gtest/gtest.h>

#include "engine/services/AdOverlay.h"
#include "engine/ui/Button.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestWorld.h"

namespace {

using Engine::AdFormat;

class AdNetworkSimulatorTest : public Testing::TestWorld {};

TEST_F(AdNetworkSimulatorTest, SettingsComeFromTheFileWithDefaultsForWhatItLeavesOut) {
    Testing::TempFolder folder;
    folder.Put("ads.json", R"({"reward": false, "countdown_seconds": 2,
        "rewarded": {"fill": false, "load_error_code": "-5001", "load_latency_seconds": 3}})");
    const auto settings = Engine::AdNetworkSettings::Load(folder.Path() / "ads.json");
    EXPECT_FALSE(settings.reward);
    EXPECT_EQ(settings.countdownSeconds, 2);
    EXPECT_FALSE(settings.For(AdFormat::Rewarded).fill);
    EXPECT_EQ(settings.For(AdFormat::Rewarded).loadErrorCode, "-5001");
    EXPECT_EQ(settings.For(AdFormat::Rewarded).loadLatencySeconds, 3);
    // The file has no entry for interstitials, so they keep the default and fill.
    EXPECT_TRUE(settings.For(AdFormat::Interstitial).fill);

    // A value of the wrong type and a missing file both fall back on the default, so rewards stay
    // on.
    folder.Put("broken.json", R"({"reward": "maybe"})");
    EXPECT_TRUE(Engine::AdNetworkSettings::Load(folder.Path() / "broken.json").reward);
    EXPECT_TRUE(Engine::AdNetworkSettings::Load(folder.Path() / "missing.json").reward);
}

TEST_F(AdNetworkSimulatorTest, LoadsAnswerAfterTheirLatency) {
    Engine::AdNetworkSettings settings;
    settings.For(AdFormat::Interstitial).loadLatencySeconds = 1;
    // A format without fill answers its load with loadFailed. The code 204 expected below is the
    // default, as none is set here.
    settings.For(AdFormat::Rewarded).fill = false;
    Engine::AdNetworkSimulator network(settings);
    int loaded = 0;
    std::string failedCode;
    network.NotificationsOf(AdFormat::Interstitial).loaded.Subscribe([&](const Engine::AdInfo&) {
        ++loaded;
    });
    network.NotificationsOf(AdFormat::Rewarded)
        .loadFailed.Subscribe(
            [&](const std::string&, const std::string& code) { failedCode = code; });
    network.Load(AdFormat::Interstitial, "inter");
    network.Load(AdFormat::Rewarded, "rewarded");
    // The two steps stand on either side of the latency of 1 second: 0.9 is too early and 1.1 is
    // past it. Readiness changes together with the loaded notification.
    StepSeconds(0.9f);
    EXPECT_EQ(loaded, 0);
    EXPECT_FALSE(network.IsReady(AdFormat::Interstitial, "inter"));
    StepSeconds(0.2f);
    EXPECT_EQ(loaded, 1);
    EXPECT_TRUE(network.IsReady(AdFormat::Interstitial, "inter"));
    EXPECT_EQ(failedCode, "204");
}

TEST_F(AdNetworkSimulatorTest, AFullScreenAdCountsDownOnRealTimeThenCloses) {
    Engine::AdNetworkSettings settings;
    settings.countdownSeconds = 2;
    Engine::AdNetworkSimulator network(settings);
    std::vector<std::string> seen;
    auto& on = network.NotificationsOf(AdFormat::Rewarded);
    on.displayed.Subscribe(
        [&](const Engine::AdInfo& info) { seen.push_back("displayed " + info.placement); });
    on.rewardReceived.Subscribe([&](const Engine::AdInfo&) { seen.push_back("reward"); });
    on.clicked.Subscribe([&](const Engine::AdInfo&) { seen.push_back("clicked"); });
    on.hidden.Subscribe([&](const Engine::AdInfo&) { seen.push_back("hidden"); });
    network.Load(AdFormat::Rewarded, "rewarded");
    // Gives the load time to finish under the default latency, so that an ad is ready to show.
    StepSeconds(1);
    network.Show(AdFormat::Rewarded, "rewarded", "popup_bonus");
    // Stops game time, as a paused game would. The countdown must still run, or CanClose would
    // stay false below.
    Engine::Time::SetTimeScale(0);
    StepFrames(2);
    Engine::AdOverlay* overlay = network.Overlay();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->CountdownText(), "2");
    // A press during the countdown leaves the overlay up and sends no hidden. The promo button
    // works at once and does not close the ad.
    overlay->CloseButton().onClick.Raise();  // not yet
    overlay->PromoButton().onClick.Raise();
    StepSeconds(2.1f);
    EXPECT_TRUE(overlay->CanClose());
    overlay->CloseButton().onClick.Raise();
    // Closing takes effect in the frames after the press, and only then is the overlay gone.
    StepFrames(2);
    EXPECT_EQ(network.Overlay(), nullptr);
    EXPECT_EQ(seen,
              (std::vector<std::string>{"displayed popup_bonus", "clicked", "reward", "hidden"}));
    // Showing uses up the loaded ad, so the next one needs another Load.
    EXPECT_FALSE(network.IsReady(AdFormat::Rewarded, "rewarded"));
}

TEST_F(AdNetworkSimulatorTest, WithRewardsOffAVideoNeverPays) {
    Engine::AdNetworkSettings settings;
    settings.reward = false;
    settings.countdownSeconds = 1;
    Engine::AdNetworkSimulator network(settings);
    int rewards = 0;
    network.NotificationsOf(AdFormat::Rewarded)
        .rewardReceived.Subscribe([&](const Engine::AdInfo&) { ++rewards; });
    network.Load(AdFormat::Rewarded, "rewarded");
    StepSeconds(1);
    network.Show(AdFormat::Rewarded, "rewarded", "popup_bonus");
    // Two seconds outlast the countdown of 1, so the ad can be closed although no reward has come.
    // The overlay is still there because nothing has pressed its close button.
    StepSeconds(2);
    EXPECT_EQ(rewards, 0);
    EXPECT_TRUE(network.Overlay()->CanClose());
}

}  // namespace
