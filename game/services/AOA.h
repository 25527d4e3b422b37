#pragma once
// The app-open ad helper: one app-open ad kept loaded, which expires 4 hours after it
// loaded. Its five outbound notifications are wired by the ad facade.
#include <memory>
#include <string>

#include "engine/core/Signal.h"

namespace Engine {
class AppOpenAd;
}

namespace Game {

class AOA {
public:
    static constexpr double TIMEOUT = 4 * 60 * 60;  // seconds

    static inline Engine::Signal<> OnAdLoadedEvent;
    static inline Engine::Signal<const std::string&> OnAdLoadFailedEvent;  // the error code
    static inline Engine::Signal<> OnAdHiddenEvent;
    static inline Engine::Signal<const std::string&> OnAdDisplayFailedEvent;
    // value: as the app-open SDK reports it.
    static inline Engine::Signal<long long, const std::string&> OnAdRevenuePaidEvent;

    // Remembers the unit id and starts the app-open SDK; `onLoad` runs once it is ready.
    static void Initialize(std::function<void()> onLoad, const std::string& id);
    // Lets any loaded ad go and asks for a new one, once the SDK is ready.
    static void LoadAd();
    static void ShowAd();
    // Not showing, an ad is loaded, and it has not expired.
    static bool IsAppOpenAdAvailable();

    static bool IsShowingAppOpenAd();
    static bool IsInitialized();

private:
    struct State;
    static State& TheState();
    static void OnLoaded(std::shared_ptr<Engine::AppOpenAd> ad);
};

}  // namespace Game
