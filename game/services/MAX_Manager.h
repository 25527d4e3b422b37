#pragma once
// The ad facade over the mediation network (interstitials, rewarded videos, banner,
// medium rectangle) and the app-open helper AOA.
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Signal.h"

#include "game/services/AdsManager.h"

namespace Engine {
class AdNetwork;
struct AdInfo;
}  // namespace Engine

namespace Game {

class MAX_Manager : public AdsManager {
public:
    static constexpr std::string_view kFullTypeName = "Game.MAX_Manager";
    // Waits before the first interstitial and rewarded loads, and after a close.
    static constexpr float kFirstInterstitialLoadDelay = 0.5f;
    static constexpr float kFirstRewardedLoadDelay = 1.5f;
    static constexpr float kAfterCloseDelay = 0.5f;

    // Seconds before retrying the load that failed with this (already counted) attempt:
    // 2^min(6, attempt).
    static float RetryDelay(int attempt);

    void Init() override;
    void ShowInterstitial(bool ignoreCapping) override;
    void ShowRewarded(std::function<void()> callback, const std::string& placement,
                      std::function<void()> onNoADS) override;
    void ShowBanner() override;
    void HideBanner() override;
    void ShowAOA(std::function<void()> callback, bool ignoreCapping) override;
    void LoadInterstitial() override;
    void LoadRewarded() override;
    void LoadBanner() override;
    void LoadAOA() override;
    void LoadMREC() override;
    void ShowMREC() override;
    void HideMREC() override;

protected:
    void OnDestroy() override;

private:
    // Listens to a network or app-open notification until the facade is destroyed.
    template <class... Args, class F>
    void Listen(Engine::Signal<Args...>& signal, F listener) {
        const Engine::ConnectionId id = signal.Subscribe(std::move(listener));
        disconnects_.push_back([&signal, id] { signal.Unsubscribe(id); });
    }

    void OnSdkInitialized();
    void InitializeInterstitialAds();
    void InitializeRewardedAds();
    void InitializeBannerAds();
    void InitializeMRecAds();
    void OnAOALoad();

    void OnAOAFailedEvent();
    void OnAOAHiddenEvent();
    void OnAOALoadedEvent();

    // Runs `call` after `seconds` of real time, unless the facade is gone by then.
    void Later(float seconds, std::function<void()> call);
    void ReportRevenue(const Engine::AdInfo& info);
    static void SetGameTimeStopped(bool stopped);
    static Engine::AdNetwork& Network();

    std::vector<std::function<void()>> disconnects_;
};

}  // namespace Game
