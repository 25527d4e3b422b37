#pragma once
// The advertising facade the game calls: interstitials, rewarded videos, a bottom
// banner, a medium rectangle and app-open ads, each loaded ahead and retried with
// growing delays after a failed load. Interstitials are capped by the time since the
// last full-screen ad closed, app-open ads by the time since the application went to
// the background; both capping times and the format switches are remote values. The
// game's time stands still while an interstitial or rewarded video is on screen.
// MAX_Manager is the one kind; the facade is found in the scene and kept for the run.
//
// The SDK key and the ad unit ids are settings given to the scene object.
#include <functional>
#include <string>
#include <string_view>

#include "framework/lifecycle/SceneSingleton.h"
#include "game/services/RevalueInfor.h"

namespace Game {

class AdsManager : public LFramework::SceneSingleton<AdsManager> {
public:
    static constexpr std::string_view kFullTypeName = "Game.AdsManager";

    // Settings.
    std::string sdkKey;  // the mediation SDK key, never written to the log
    std::string bannerID;
    std::string interID;
    std::string rewardedID;
    std::string aoaID;
    std::string mrecID;
    std::string nativeID;  // kept only
    // Every rewarded request succeeds at once, without an ad.
    bool isTestReward = false;

    virtual void Init() = 0;
    // The capping applies whatever ignoreCapping says.
    virtual void ShowInterstitial(bool ignoreCapping) = 0;
    // `callback` runs when the reward is earned; `onNoADS` (may be none) when no video
    // is ready.
    virtual void ShowRewarded(std::function<void()> callback, const std::string& placement,
                              std::function<void()> onNoADS) = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    // Both arguments are ignored.
    virtual void ShowAOA(std::function<void()> callback, bool ignoreCapping) = 0;
    virtual void LoadInterstitial() = 0;
    virtual void LoadRewarded() = 0;
    virtual void LoadBanner() = 0;
    virtual void LoadAOA() = 0;
    virtual void LoadMREC() = 0;
    virtual void ShowMREC() = 0;
    virtual void HideMREC() = 0;

    // The game shows the player a rewarded offer.
    void OnRewardedOffer(const std::string& placement);
    void OnAdRevenuePaidEvent(const RevalueInfor& infor);
    // The screen stands upright.
    bool IsPortrait() const;

    // State, read by the game and its tests.
    int InterstitialRetryAttempt() const { return interstitialRetryAttempt; }
    int RewardedRetryAttempt() const { return rewardedRetryAttempt; }
    int BannerRetryAttempt() const { return bannerRetryAttempt; }
    int MrecRetryAttempt() const { return mrecRetryAttempt; }
    int AoaRetryAttempt() const { return aoaRetryAttempt; }
    int OnPauseCount() const { return onPauseCount; }
    bool InterShowing() const { return interShowing; }
    bool RewardShowing() const { return rewardShowing; }
    bool AoaShowing() const { return aoaShowing; }
    const std::string& Placement() const { return placement; }

protected:
    void Awake() override;
    void OnApplicationPause(bool paused) override;
    bool WantsFrameCalls() const override { return false; }

    std::function<void()> callbackReward;
    std::string placement;
    int interstitialRetryAttempt = 2;
    int rewardedRetryAttempt = 2;
    int bannerRetryAttempt = 0;
    int mrecRetryAttempt = 0;
    int aoaRetryAttempt = 0;
    double timeCloseIntersAds = 0;  // AdsClock seconds
    double timeOutGame = 0;         // AdsClock seconds
    int onPauseCount = 0;
    bool interShowing = false;
    bool rewardShowing = false;
    bool aoaShowing = false;
};

}  // namespace Game
