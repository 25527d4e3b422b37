/*
 * Keeps at most one app-open ad in a function-local state and turns the SDK's callbacks into the
 * class's five events. Initialize has to finish before LoadAd does anything; OnLoaded then stores
 * the ad with its expiry, and ShowAd displays it. The showing flag rises in ShowAd and falls when
 * the ad closes or fails to show.
 */
#include "game/services/AOA.h"

#include <limits>

#include "engine/core/Log.h"
#include "engine/core/StaticState.h"
#include "engine/core/World.h"
#include "engine/services/AdBackend.h"
#include "game/services/AdsClock.h"

namespace Game {

struct AOA::State {
    std::string _adUnitId;
    std::shared_ptr<Engine::AppOpenAd> _appOpenAd;
    double _expireTime = std::numeric_limits<double>::max();
    bool _isInitialized = false;
    bool isShowingAppOpenAd = false;
};

namespace {

Engine::AdNetwork& Network() {
    return Engine::World::Current().Service<Engine::AdBackend>().Network();
}

}  // namespace

AOA::State& AOA::TheState() {
    static State state;
    static const Engine::StaticState::Registration reset{[] {
        // Subscribers go with the state, so a reset leaves no handler from before it.
        TheState() = State{};
        OnAdLoadedEvent.Clear();
        OnAdLoadFailedEvent.Clear();
        OnAdHiddenEvent.Clear();
        OnAdDisplayFailedEvent.Clear();
        OnAdRevenuePaidEvent.Clear();
    }};
    return state;
}

void AOA::Initialize(std::function<void()> onLoad, const std::string& id) {
    TheState()._adUnitId = id;
    Network().InitializeAppOpen([onLoad = std::move(onLoad)] {
        // Set before onLoad runs, so that onLoad can itself call LoadAd.
        TheState()._isInitialized = true;
        if (onLoad) onLoad();
    });
}

void AOA::LoadAd() {
    State& state = TheState();
    // Returns without raising OnAdLoadFailedEvent, so a caller waiting for an outcome gets none.
    if (!state._isInitialized) return;
    if (state._appOpenAd) {
        state._appOpenAd->Destroy();
        state._appOpenAd.reset();
        state._expireTime = std::numeric_limits<double>::max();
    }
    Engine::Log::Message("FB ID AOA:{}", state._adUnitId);
    Network().LoadAppOpen(state._adUnitId,
                          [](std::shared_ptr<Engine::AppOpenAd> ad, const std::string& code) {
                              if (ad) {
                                  OnLoaded(std::move(ad));
                              } else {
                                  OnAdLoadFailedEvent.Raise(code);
                              }
                          });
}

void AOA::OnLoaded(std::shared_ptr<Engine::AppOpenAd> ad) {
    State& state = TheState();
    // Overlapping loads can both deliver; the later ad replaces the earlier one.
    if (state._appOpenAd) state._appOpenAd->Destroy();
    state._appOpenAd = ad;
    // An ad loaded at clock 1000 expires at 1000 + 14400 = 15400.
    state._expireTime = AdsClock::Now() + TIMEOUT;
    ad->paid.Subscribe([](long long value, const std::string& currencyCode) {
        OnAdRevenuePaidEvent.Raise(value, currencyCode);
    });
    ad->closed.Subscribe([] {
        TheState().isShowingAppOpenAd = false;
        OnAdHiddenEvent.Raise();
    });
    Engine::AppOpenAd* raw = ad.get();
    ad->failedToShow.Subscribe([raw](const std::string& code) {
        State& current = TheState();
        current.isShowingAppOpenAd = false;
        OnAdDisplayFailedEvent.Raise(code);
        // A handler of the event above may already have called LoadAd, so only the ad that failed
        // is dropped. The raw pointer is compared, never dereferenced.
        if (current._appOpenAd.get() == raw) {
            current._appOpenAd.reset();
            current._expireTime = std::numeric_limits<double>::max();
        }
    });
    OnAdLoadedEvent.Raise();
}

void AOA::ShowAd() {
    State& state = TheState();
    if (!state._appOpenAd) return;
    // Set before Show, so that a failure reported during the call still clears it.
    state.isShowingAppOpenAd = true;
    state._appOpenAd->Show();
}

bool AOA::IsAppOpenAdAvailable() {
    const State& state = TheState();
    // The comparison is strict: at the expiry time itself the ad no longer counts.
    return !state.isShowingAppOpenAd && state._appOpenAd && AdsClock::Now() < state._expireTime;
}

bool AOA::IsShowingAppOpenAd() {
    return TheState().isShowingAppOpenAd;
}
bool AOA::IsInitialized() {
    return TheState()._isInitialized;
}

}  // namespace Game
