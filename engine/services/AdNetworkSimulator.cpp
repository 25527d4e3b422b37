/*
 * Plays the part of an ad network with timers and an on-screen overlay. Mediation ads have a
 * record per ad unit id, whose stage decides what is allowed: Load takes it to Loading, the timer
 * to Ready or back to Idle, and Show to Showing until the overlay closes. App-open ads skip these
 * records and are objects of their own. Both kinds share one overlay slot, so a full-screen ad
 * does not start over another. Delayed callbacks test a shared liveness token and do nothing once
 * the network is gone.
 */
#include "engine/services/AdNetworkSimulator.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/services/AdOverlay.h"
#include "engine/services/AdView.h"
#include "engine/tween/DelayedCall.h"

namespace Engine {

class AdNetworkSimulator::SimulatedAppOpenAd
    : public AppOpenAd,
      public std::enable_shared_from_this<SimulatedAppOpenAd> {
public:
    SimulatedAppOpenAd(AdNetworkSimulator& network, std::weak_ptr<bool> networkAlive)
        : network_(network), networkAlive_(std::move(networkAlive)) {}

    void Show() override {
        // The token is tested before network_ is touched, since the caller may hold this ad longer
        // than the network lives.
        if (destroyed_ || networkAlive_.expired()) return;
        const AdFormatSettings& settings = network_.settings_.For(AdFormat::AppOpen);
        // Needs the ad to be owned by a shared_ptr, as LoadAppOpen makes it. The callbacks hold
        // `self`, so the ad lasts until they have run even if the caller lets go.
        auto self = shared_from_this();
        if (!settings.displayErrorCode.empty() || network_.overlay_) {
            const std::string code = settings.displayErrorCode.empty() ? std::string(kNotReadyCode)
                                                                       : settings.displayErrorCode;
            network_.Post([self, code] {
                if (!self->destroyed_) self->failedToShow.Raise(code);
            });
            return;
        }
        AdOverlay* overlay = network_.OpenOverlay(AdFormat::AppOpen);
        overlay->closed.Subscribe([self] {
            if (!self->destroyed_) self->closed.Raise();
        });
        // Rounded, not cut off, so a product just under a whole number loses nothing: 0.012
        // dollars gives 12000 micros.
        const long long micros = std::llround(settings.revenue * 1e6);
        network_.Post([self, micros] {
            if (!self->destroyed_) self->paid.Raise(micros, "USD");
        });
    }

    // Callbacks test this flag when they run, so notifications already posted are silenced too.
    void Destroy() override { destroyed_ = true; }

private:
    AdNetworkSimulator& network_;
    std::weak_ptr<bool> networkAlive_;
    bool destroyed_ = false;
};

AdNetworkSimulator::AdNetworkSimulator(AdNetworkSettings settings)
    : settings_(std::move(settings)) {}

AdNetworkSimulator::~AdNetworkSimulator() {
    *alive_ = false;
    for (auto& [id, unit] : units_) unit.pendingLoad.Kill();
}

void AdNetworkSimulator::Post(std::function<void()> call) const {
    PostAfter(0, std::move(call));
}

// The wrapper keeps only a weak pointer to alive_, so `call` may capture `this`. A caller that
// passes `handle` can kill the call before it is due.
void AdNetworkSimulator::PostAfter(float seconds, std::function<void()> call, Tween* handle) const {
    Tween tween =
        DelayedCall(seconds, [alive = std::weak_ptr<bool>(alive_), call = std::move(call)] {
            if (!alive.expired()) call();
        });
    if (handle) *handle = tween;
}

AdInfo AdNetworkSimulator::Info(const std::string& adUnitId, const std::string& placement,
                                AdFormat format) const {
    return {adUnitId, settings_.networkName, placement, settings_.For(format).revenue};
}

void AdNetworkSimulator::InitializeSdk() {
    Post([this] { sdkInitialized.Raise(); });
}

void AdNetworkSimulator::Load(AdFormat format, const std::string& adUnitId) {
    Unit& unit = units_[adUnitId];
    unit.format = format;
    // A repeated request leaves the load under way alone and is not counted. A Ready unit does go
    // on, and is not ready again until the new load answers.
    if (unit.stage == Stage::Loading || unit.stage == Stage::Showing) return;
    ++loadCounts_[static_cast<std::size_t>(format)];
    unit.stage = Stage::Loading;
    const AdFormatSettings& settings = settings_.For(format);
    const bool fills = settings.fill;
    const std::string code = settings.loadErrorCode;
    PostAfter(
        settings.loadLatencySeconds,
        [this, format, adUnitId, fills, code] {
            Unit& loading = units_[adUnitId];
            if (!fills) {
                // Set before the notification, so a handler that calls Load at once is not turned
                // away as still loading.
                loading.stage = Stage::Idle;
                NotificationsOf(format).loadFailed.Raise(adUnitId, code);
                return;
            }
            loading.stage = Stage::Ready;
            loading.paidSinceLoad = false;
            NotificationsOf(format).loaded.Raise(Info(adUnitId, "", format));
            // Covers a view shown before its load finished; ShowView covers the opposite order.
            PayViewIfShown(adUnitId);
        },
        &unit.pendingLoad);
}

bool AdNetworkSimulator::IsReady(AdFormat format, const std::string& adUnitId) const {
    auto found = units_.find(adUnitId);
    return found != units_.end() && found->second.format == format &&
           found->second.stage == Stage::Ready;
}

AdOverlay* AdNetworkSimulator::OpenOverlay(AdFormat format) {
    const bool paysReward = format == AdFormat::Rewarded && settings_.reward;
    AdOverlay* overlay = AdOverlay::Create(format, settings_.countdownSeconds, paysReward);
    overlay_ = overlay;
    return overlay;
}

void AdNetworkSimulator::Show(AdFormat format, const std::string& adUnitId,
                              const std::string& placement) {
    const AdInfo info = Info(adUnitId, placement, format);
    Notifications& notifications = NotificationsOf(format);
    const std::string& displayError = settings_.For(format).displayErrorCode;
    if (!IsReady(format, adUnitId) || !displayError.empty() || overlay_) {
        // A configured error is reported only for a ready ad. With nothing ready the code is "-24"
        // even if an error is set, and so it is when only an open overlay is in the way.
        const std::string code =
            IsReady(format, adUnitId) && !displayError.empty() ? displayError : kNotReadyCode;
        // A failed show uses up the ready ad, so it must be loaded again; a unit loading or
        // showing keeps its stage.
        if (IsReady(format, adUnitId)) units_[adUnitId].stage = Stage::Idle;
        Post([&notifications, info, code] { notifications.displayFailed.Raise(info, code); });
        return;
    }
    units_[adUnitId].stage = Stage::Showing;
    AdOverlay* overlay = OpenOverlay(format);
    const std::weak_ptr<bool> alive = alive_;
    // The overlay can outlive the network, and `notifications` refers to a member of it, so each
    // handler tests the token first.
    overlay->clicked.Subscribe([&notifications, info, alive] {
        if (!alive.expired()) notifications.clicked.Raise(info);
    });
    if (format == AdFormat::Rewarded && settings_.reward) {
        overlay->countdownFinished.Subscribe([this, &notifications, info, alive] {
            if (!alive.expired())
                Post([&notifications, info] { notifications.rewardReceived.Raise(info); });
        });
    }
    overlay->closed.Subscribe([this, &notifications, info, alive] {
        if (alive.expired()) return;
        // Idle right away, ahead of the posted hidden notification, so a handler of that can load
        // the next ad.
        units_[info.adUnitId].stage = Stage::Idle;
        Post([&notifications, info] { notifications.hidden.Raise(info); });
    });
    Post([&notifications, info] {
        notifications.displayed.Raise(info);
        notifications.revenuePaid.Raise(info);
    });
}

AdView* AdNetworkSimulator::View(const std::string& adUnitId) const {
    auto found = units_.find(adUnitId);
    return found == units_.end() ? nullptr : found->second.view.Get();
}

std::string AdNetworkSimulator::ViewExtraParameter(const std::string& adUnitId,
                                                   const std::string& key) const {
    auto unit = units_.find(adUnitId);
    if (unit == units_.end()) return {};
    auto value = unit->second.extraParameters.find(key);
    return value == unit->second.extraParameters.end() ? std::string() : value->second;
}

void AdNetworkSimulator::CreateView(AdFormat format, const std::string& adUnitId) {
    Unit& unit = units_[adUnitId];
    if (!unit.view) unit.view = AdView::Create(format);
    unit.format = format;
    // Idle lets the Load below through even if one was running, and killing the old timer keeps
    // that one from answering as well.
    unit.stage = Stage::Idle;
    unit.pendingLoad.Kill();
    Load(format, adUnitId);
}

void AdNetworkSimulator::SetViewExtraParameter(const std::string& adUnitId, const std::string& key,
                                               const std::string& value) {
    // Makes the record if needed, so a parameter set before CreateView is kept; a background
    // colour set that early is not.
    units_[adUnitId].extraParameters.insert_or_assign(key, value);
}

void AdNetworkSimulator::SetViewBackgroundColor(const std::string& adUnitId, Color color) {
    if (AdView* view = View(adUnitId)) view->SetBackgroundColor(color);
}

void AdNetworkSimulator::ShowView(const std::string& adUnitId) {
    AdView* view = View(adUnitId);
    if (!view) return;
    view->SetVisible(true);
    PayViewIfShown(adUnitId);
}

void AdNetworkSimulator::HideView(const std::string& adUnitId) {
    if (AdView* view = View(adUnitId)) view->SetVisible(false);
}

void AdNetworkSimulator::PayViewIfShown(const std::string& adUnitId) {
    Unit& unit = units_[adUnitId];
    if (!unit.view || !unit.view->Visible() || unit.stage != Stage::Ready || unit.paidSinceLoad) {
        return;
    }
    // Set before posting, so hiding and showing the view again pays nothing more until another
    // load finishes.
    unit.paidSinceLoad = true;
    Notifications& notifications = NotificationsOf(unit.format);
    const AdInfo info = Info(adUnitId, "", unit.format);
    Post([&notifications, info] { notifications.revenuePaid.Raise(info); });
}

void AdNetworkSimulator::InitializeAppOpen(std::function<void()> ready) {
    Post(std::move(ready));
}

void AdNetworkSimulator::LoadAppOpen(
    const std::string& adUnitId,
    std::function<void(std::shared_ptr<AppOpenAd>, const std::string&)> done) {
    ++loadCounts_[static_cast<std::size_t>(AdFormat::AppOpen)];
    const AdFormatSettings& settings = settings_.For(AdFormat::AppOpen);
    // An empty ad unit id never fills, whatever the settings say.
    const bool fills = settings.fill && !adUnitId.empty();
    const std::string code = settings.loadErrorCode;
    PostAfter(settings.loadLatencySeconds, [this, fills, code, done = std::move(done)] {
        if (!fills) {
            done(nullptr, code);
            return;
        }
        done(std::make_shared<SimulatedAppOpenAd>(*this, alive_), "");
    });
}

}  // namespace Engine
