#pragma once
// The local ad network. Loads answer after the format's latency: loaded when the
// format fills, else failed with its error code. Full-screen ads show as an AdOverlay
// (displayed and revenue paid when it appears; a rewarded video pays its reward when
// its countdown ends, if rewards are on; hidden when the player closes it), unless
// the format has a display error code, which every show then fails with. Banner and
// medium-rectangle views are AdViews; a loaded view pays once per load when it is
// first on screen. Every notification is raised on a later frame than its cause.
#include <map>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/services/AdNetwork.h"
#include "engine/services/AdNetworkSettings.h"
#include "engine/tween/Tween.h"

namespace Engine {

class AdOverlay;
class AdView;

class AdNetworkSimulator : public AdNetwork {
public:
    // The code of a show that found nothing ready.
    static constexpr const char* kNotReadyCode = "-24";

    explicit AdNetworkSimulator(AdNetworkSettings settings = {});
    ~AdNetworkSimulator() override;

    // Changes apply from the next load or show.
    AdNetworkSettings& Settings() { return settings_; }
    // Whether the SDK key was set (the key itself is not kept in view).
    bool HasSdkKey() const { return !sdkKey_.empty(); }
    // The full-screen ad on screen, if any.
    AdOverlay* Overlay() const { return overlay_.Get(); }
    AdView* View(const std::string& adUnitId) const;
    // The last extra parameter `key` given to a view; empty when never given.
    std::string ViewExtraParameter(const std::string& adUnitId, const std::string& key) const;
    // Loads asked for so far, per format.
    int LoadCount(AdFormat format) const { return loadCounts_[static_cast<std::size_t>(format)]; }

    void SetSdkKey(std::string key) override { sdkKey_ = std::move(key); }
    void InitializeSdk() override;
    void Load(AdFormat format, const std::string& adUnitId) override;
    bool IsReady(AdFormat format, const std::string& adUnitId) const override;
    void Show(AdFormat format, const std::string& adUnitId, const std::string& placement) override;

    void CreateView(AdFormat format, const std::string& adUnitId) override;
    void SetViewExtraParameter(const std::string& adUnitId, const std::string& key,
                               const std::string& value) override;
    void SetViewBackgroundColor(const std::string& adUnitId, Color color) override;
    void ShowView(const std::string& adUnitId) override;
    void HideView(const std::string& adUnitId) override;

    void InitializeAppOpen(std::function<void()> ready) override;
    void LoadAppOpen(
        const std::string& adUnitId,
        std::function<void(std::shared_ptr<AppOpenAd>, const std::string&)> done) override;

private:
    class SimulatedAppOpenAd;
    enum class Stage { Idle, Loading, Ready, Showing };
    struct Unit {
        AdFormat format = AdFormat::Interstitial;
        Stage stage = Stage::Idle;
        Tween pendingLoad;
        bool paidSinceLoad = false;
        Ref<AdView> view;
        std::map<std::string, std::string> extraParameters;
    };

    // Runs `call` on the next frame, unless the simulator is gone by then.
    void Post(std::function<void()> call) const;
    void PostAfter(float seconds, std::function<void()> call, Tween* handle = nullptr) const;
    AdInfo Info(const std::string& adUnitId, const std::string& placement, AdFormat format) const;
    AdOverlay* OpenOverlay(AdFormat format);
    void PayViewIfShown(const std::string& adUnitId);

    AdNetworkSettings settings_;
    std::string sdkKey_;
    std::map<std::string, Unit> units_;
    Ref<AdOverlay> overlay_;
    std::array<int, kAdFormats.size()> loadCounts_{};
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Engine
