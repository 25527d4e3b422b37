#pragma once
// The ad network the game's ad facade talks to: a mediation part (interstitials,
// rewarded videos, a banner and a medium rectangle, each named by its ad unit id) and
// an app-open part. Notifications arrive on the main thread, on a later frame than
// the call that caused them. The default backend is the local simulator
// (AdNetworkSimulator); an SDK wrapper can take its place.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/services/AdFormat.h"

namespace Engine {

// What the network tells about one ad.
struct AdInfo {
    std::string adUnitId;
    std::string networkName;
    std::string placement;
    double revenue = 0;  // US dollars, for revenue notifications
};

// One loaded app-open ad. Its notifications are raised once each per show.
class AppOpenAd {
public:
    virtual ~AppOpenAd() = default;

    // value: the revenue in micros of `currencyCode`.
    Signal<long long, const std::string&> paid;
    Signal<> closed;
    Signal<const std::string&> failedToShow;  // the error code

    virtual void Show() = 0;
    // The ad is let go; it raises nothing more.
    virtual void Destroy() = 0;
};

class AdNetwork {
public:
    struct Notifications {
        Signal<const AdInfo&> loaded;
        Signal<const std::string&, const std::string&> loadFailed;  // ad unit id, error code
        Signal<const AdInfo&> displayed;
        Signal<const AdInfo&, const std::string&> displayFailed;  // the ad, error code
        Signal<const AdInfo&> clicked;
        Signal<const AdInfo&> hidden;
        Signal<const AdInfo&> revenuePaid;
        Signal<const AdInfo&> rewardReceived;  // rewarded videos only
    };

    virtual ~AdNetwork() = default;

    // Mediation.
    Signal<> sdkInitialized;
    Notifications& NotificationsOf(AdFormat format) {
        return notifications_[static_cast<std::size_t>(format)];
    }

    virtual void SetSdkKey(std::string key) = 0;
    // Raises sdkInitialized once ready.
    virtual void InitializeSdk() = 0;
    // Loads a full-screen ad, or reloads a view made with CreateView.
    virtual void Load(AdFormat format, const std::string& adUnitId) = 0;
    virtual bool IsReady(AdFormat format, const std::string& adUnitId) const = 0;
    // Shows a ready full-screen ad.
    virtual void Show(AdFormat format, const std::string& adUnitId,
                      const std::string& placement) = 0;

    // Banner and medium-rectangle views, at the bottom centre of the screen, hidden
    // until shown; making one starts its load.
    virtual void CreateView(AdFormat format, const std::string& adUnitId) = 0;
    virtual void SetViewExtraParameter(const std::string& adUnitId, const std::string& key,
                                       const std::string& value) = 0;
    virtual void SetViewBackgroundColor(const std::string& adUnitId, Color color) = 0;
    virtual void ShowView(const std::string& adUnitId) = 0;
    virtual void HideView(const std::string& adUnitId) = 0;

    // App-open ads: `ready` runs once the app-open part is initialised.
    virtual void InitializeAppOpen(std::function<void()> ready) = 0;
    // Answers the loaded ad, or none and the error code.
    virtual void LoadAppOpen(
        const std::string& adUnitId,
        std::function<void(std::shared_ptr<AppOpenAd>, const std::string&)> done) = 0;

private:
    Notifications notifications_[kAdFormats.size()];
};

}  // namespace Engine
