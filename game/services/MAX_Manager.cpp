/*
 * Loads and shows ads through the mediation network and the AOA helper, and reports what happens
 * to analytics and attribution. Init starts both sides; once the SDK is ready, the network's ad
 * formats get their listeners and first loads or views. From then on notifications drive a cycle
 * of load, show, close and reload, with growing waits after failed loads. The showing flags keep
 * app-open ads away from interstitials and rewarded videos, and timeCloseIntersAds spaces
 * interstitials after either of those two closes.
 */
#include "game/services/MAX_Manager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/services/AdBackend.h"
#include "engine/tween/DelayedCall.h"
#include "game/services/AOA.h"
#include "game/services/AdsClock.h"
#include "game/services/AnalyticsEvents.h"
#include "game/services/AttributionEvents.h"
#include "game/services/FirebaseRemoteData.h"
#include "game/services/HandleAppsflyer.h"

namespace Game {

namespace {

constexpr double kOneDay = 24 * 60 * 60;

// Without a HandleAppsflyer instance the event is dropped, so ads also work where none exists.
void Attribution(const char* eventName) {
    if (HandleAppsflyer* appsflyer = HandleAppsflyer::Instance()) {
        appsflyer->LogEventWithName(eventName);
    }
}

const FirebaseRemoteData& Remote() {
    return FirebaseRemoteData::Current();
}

}  // namespace

// The cap at 6 limits the wait to 64 seconds: attempt 3 gives 8, attempt 6 gives 64, and attempt
// 10 still gives 64.
float MAX_Manager::RetryDelay(int attempt) {
    return std::pow(2.0f, static_cast<float>(std::min(6, attempt)));
}

Engine::AdNetwork& MAX_Manager::Network() {
    return Engine::World::Current().Service<Engine::AdBackend>().Network();
}

void MAX_Manager::Later(float seconds, std::function<void()> call) {
    // The callbacks passed in capture this, so the delayed call is tied to the object and cannot
    // run on a destroyed facade.
    Engine::DelayedCall(seconds, std::move(call)).SetTarget(this);
}

void MAX_Manager::SetGameTimeStopped(bool stopped) {
    // Resuming sets the scale to 1, whatever it was before the ad.
    Engine::Time::SetTimeScale(stopped ? 0 : 1);
}

void MAX_Manager::ReportRevenue(const Engine::AdInfo& info) {
    // The currency is fixed to USD here, unlike app-open revenue, which brings its own code.
    OnAdRevenuePaidEvent(
        {"AppLovin", info.networkName, info.adUnitId, info.placement, info.revenue, "USD"});
}

void MAX_Manager::Init() {
    const double now = AdsClock::Now();
    // Both times start a day in the past so that the first ad is not held back: with a capping
    // time of 30 seconds, 86400 have already passed.
    timeCloseIntersAds = now - kOneDay;
    timeOutGame = now - kOneDay;

    const FirebaseRemoteData& remote = Remote();
    // The ids are copied once. Remote values that arrive after Init still change the switches and
    // capping times, which are read at each show, but not these ids.
    aoaID = remote.open_ad_id;
    mrecID = remote.mrec_ad_id;
    nativeID = remote.native_ad_id;

    Engine::AdNetwork& network = Network();
    // Subscribed before InitializeSdk, so the notification is not missed even if it comes during
    // that call.
    Listen(network.sdkInitialized, [this] { OnSdkInitialized(); });
    network.SetSdkKey(sdkKey);
    network.InitializeSdk();

    // App-open ads start on their own path and do not wait for the mediation SDK.
    AOA::Initialize([this] { OnAOALoad(); }, aoaID);
}

void MAX_Manager::OnDestroy() {
    // Each entry holds a reference to its signal, so the signals must still exist at this point.
    // The listeners capture this and have to be gone before the object is.
    for (const std::function<void()>& disconnect : disconnects_) disconnect();
    disconnects_.clear();
    AdsManager::OnDestroy();
}

void MAX_Manager::OnSdkInitialized() {
    InitializeInterstitialAds();
    InitializeRewardedAds();
    InitializeBannerAds();
    InitializeMRecAds();
}

// Interstitials.

void MAX_Manager::InitializeInterstitialAds() {
    Engine::AdNetwork::Notifications& on =
        Network().NotificationsOf(Engine::AdFormat::Interstitial);
    Listen(on.loaded, [this](const Engine::AdInfo&) {
        // The count restarts at 2 and the failure listener adds one before computing the wait, so
        // the first failure after a load waits 2^3 = 8 seconds and the next 16.
        interstitialRetryAttempt = 2;
        AnalyticsEvents::AdInterLoad();
    });
    Listen(on.loadFailed, [this](const std::string&, const std::string& code) {
        ++interstitialRetryAttempt;
        Later(RetryDelay(interstitialRetryAttempt), [this] { LoadInterstitial(); });
        AnalyticsEvents::AdInterLoadFail(code);
        Attribution(AttributionEvents::kInterLoadFail);
    });
    Listen(on.displayed, [](const Engine::AdInfo&) {
        Attribution(AttributionEvents::kIntersDisplayed);
        AnalyticsEvents::AdInterShow();
        // Game time stops on the displayed notification, not on the request, so it keeps running
        // until the ad is really up.
        SetGameTimeStopped(true);
    });
    Listen(on.displayFailed, [this](const Engine::AdInfo&, const std::string& code) {
        // Takes back what the show request set, then asks for a replacement at once, without the
        // wait used for failed loads.
        interShowing = false;
        SetGameTimeStopped(false);
        AnalyticsEvents::AdInterShowFail(code);
        LoadInterstitial();
    });
    Listen(on.clicked, [](const Engine::AdInfo&) { AnalyticsEvents::AdInterClick(); });
    Listen(on.hidden, [this](const Engine::AdInfo&) {
        SetGameTimeStopped(false);
        // Capping counts from the close, not from the show, so the length of the ad does not use
        // it up.
        timeCloseIntersAds = AdsClock::Now();
        // The flag stays up for another half second after game time resumes, so ShowAOA still
        // refuses while the player returns to the game.
        Later(kAfterCloseDelay, [this] {
            interShowing = false;
            LoadInterstitial();
        });
    });
    Listen(on.revenuePaid, [this](const Engine::AdInfo& info) { ReportRevenue(info); });
    Later(kFirstInterstitialLoadDelay, [this] { LoadInterstitial(); });
}

void MAX_Manager::LoadInterstitial() {
    Network().Load(Engine::AdFormat::Interstitial, interID);
}

void MAX_Manager::ShowInterstitial(bool /*ignoreCapping*/) {
    if (!Remote().inter_ad_on_off) return;
    // The attribution events mark how far a request gets: asked, past the capping time, ad
    // available. A request stopped by the remote switch reports none of them, so moving these
    // checks would change the figures.
    Attribution(AttributionEvents::kIntersCallShow);
    // With a capping time of 30, a request 29 seconds after the last close is dropped and one at
    // exactly 30 passes.
    if (AdsClock::Now() - timeCloseIntersAds < Remote().inter_ad_capping_time) return;
    Attribution(AttributionEvents::kIntersPassedCappingTime);
    Engine::AdNetwork& network = Network();
    if (!network.IsReady(Engine::AdFormat::Interstitial, interID)) return;
    Attribution(AttributionEvents::kIntersAvailable);
    // Raised before Show, so a display failure reported during that call still leaves the flag
    // down at the end.
    interShowing = true;
    network.Show(Engine::AdFormat::Interstitial, interID, "");
}

// Rewarded videos.

void MAX_Manager::InitializeRewardedAds() {
    Engine::AdNetwork::Notifications& on = Network().NotificationsOf(Engine::AdFormat::Rewarded);
    Listen(on.loaded, [this](const Engine::AdInfo&) { rewardedRetryAttempt = 2; });
    Listen(on.loadFailed, [this](const std::string&, const std::string& code) {
        ++rewardedRetryAttempt;
        Later(RetryDelay(rewardedRetryAttempt), [this] { LoadRewarded(); });
        // placement is the member stored by the latest ShowRewarded that found an ad ready; a load
        // has no placement of its own.
        AnalyticsEvents::AdsRewardLoadFail(placement, code);
    });
    Listen(on.displayFailed, [this](const Engine::AdInfo&, const std::string& code) {
        rewardShowing = false;
        SetGameTimeStopped(false);
        AnalyticsEvents::AdsRewardShowFail(placement, code);
        LoadRewarded();
    });
    Listen(on.displayed, [this](const Engine::AdInfo&) {
        Attribution(AttributionEvents::kRewardedAdDisplayed);
        AnalyticsEvents::AdsRewardShow(placement);
        SetGameTimeStopped(true);
    });
    Listen(on.clicked,
           [this](const Engine::AdInfo&) { AnalyticsEvents::AdsRewardClick(placement); });
    Listen(on.hidden, [this](const Engine::AdInfo&) {
        SetGameTimeStopped(false);
        // Closing a rewarded video restarts the interstitial capping too, so an interstitial does
        // not follow right behind it.
        timeCloseIntersAds = AdsClock::Now();
        Later(kAfterCloseDelay, [this] {
            rewardShowing = false;
            LoadRewarded();
        });
    });
    Listen(on.rewardReceived, [this](const Engine::AdInfo&) {
        Attribution(AttributionEvents::kRewardedAdCompleted);
        AnalyticsEvents::AdsRewardComplete(placement);
        // The hidden notification sets this time as well; whichever of the two comes later decides
        // where capping starts.
        timeCloseIntersAds = AdsClock::Now();
        // The reward hangs on this notification alone; closing the video does not grant it.
        if (callbackReward) callbackReward();
    });
    Listen(on.revenuePaid, [this](const Engine::AdInfo& info) { ReportRevenue(info); });
    Later(kFirstRewardedLoadDelay, [this] { LoadRewarded(); });
}

void MAX_Manager::LoadRewarded() {
    if (rewardedID.empty()) return;
    Network().Load(Engine::AdFormat::Rewarded, rewardedID);
}

void MAX_Manager::ShowRewarded(std::function<void()> callback, const std::string& placement,
                               std::function<void()> onNoADS) {
    if (rewardedID.empty()) return;
    // Test mode grants the reward at once, before any attribution event or readiness check, and
    // shows no ad.
    if (isTestReward) {
        if (callback) callback();
        return;
    }
    Attribution(AttributionEvents::kRewardedCallShow);
    Engine::AdNetwork& network = Network();
    if (!network.IsReady(Engine::AdFormat::Rewarded, rewardedID)) {
        if (onNoADS) onNoADS();
        return;
    }
    Attribution(AttributionEvents::kRewardedAvailable);
    // The callback and placement are stored before Show because the listeners read them when the
    // display or reward is reported. The parameter hides the member of the same name, hence the
    // this-> below.
    callbackReward = std::move(callback);
    this->placement = placement;
    rewardShowing = true;
    network.Show(Engine::AdFormat::Rewarded, rewardedID, placement);
}

// Banner.

void MAX_Manager::InitializeBannerAds() {
    Engine::AdNetwork::Notifications& on = Network().NotificationsOf(Engine::AdFormat::Banner);
    Listen(on.loaded, [this](const Engine::AdInfo&) { bannerRetryAttempt = 0; });
    Listen(on.loadFailed, [this](const std::string&, const std::string&) {
        // The wait is computed before counting, so failures after a successful load wait 1, 2, 4
        // seconds and so on up to 64.
        const float delay = RetryDelay(bannerRetryAttempt);
        ++bannerRetryAttempt;
        Later(delay, [this] { LoadBanner(); });
    });
    Listen(on.revenuePaid, [this](const Engine::AdInfo& info) { ReportRevenue(info); });
    LoadBanner();
}

void MAX_Manager::LoadBanner() {
    if (bannerID.empty() || !Remote().banner_ad_on_off) return;
    Engine::AdNetwork& network = Network();
    // The banner has no separate Load call: creating the view stands for it, on retries as well.
    network.CreateView(Engine::AdFormat::Banner, bannerID);
    // Portrait gets a non-adaptive banner on opaque black; other orientations get an adaptive one
    // with a fully transparent background.
    const bool portrait = IsPortrait();
    network.SetViewExtraParameter(bannerID, "adaptive_banner", portrait ? "false" : "true");
    network.SetViewBackgroundColor(bannerID, {0, 0, 0, portrait ? 1.0f : 0.0f});
}

void MAX_Manager::ShowBanner() {
    if (bannerID.empty() || !Remote().banner_ad_on_off) return;
    Network().ShowView(bannerID);
}

void MAX_Manager::HideBanner() {
    Network().HideView(bannerID);
}

// Medium rectangle.

void MAX_Manager::InitializeMRecAds() {
    Engine::AdNetwork::Notifications& on =
        Network().NotificationsOf(Engine::AdFormat::MediumRectangle);
    Listen(on.loaded, [this](const Engine::AdInfo&) { mrecRetryAttempt = 0; });
    Listen(on.loadFailed, [this](const std::string&, const std::string&) {
        const float delay = RetryDelay(mrecRetryAttempt);
        ++mrecRetryAttempt;
        Later(delay, [this] { LoadMREC(); });
    });
    Listen(on.revenuePaid, [this](const Engine::AdInfo& info) { ReportRevenue(info); });
    // The view is created whatever mrec_ad_on_off says; that switch is checked on loading and
    // showing.
    if (!mrecID.empty()) Network().CreateView(Engine::AdFormat::MediumRectangle, mrecID);
}

void MAX_Manager::LoadMREC() {
    if (mrecID.empty() || !Remote().mrec_ad_on_off) return;
    Network().Load(Engine::AdFormat::MediumRectangle, mrecID);
}

void MAX_Manager::ShowMREC() {
    if (mrecID.empty() || !Remote().mrec_ad_on_off) return;
    Network().ShowView(mrecID);
}

void MAX_Manager::HideMREC() {
    if (mrecID.empty()) return;
    Network().HideView(mrecID);
}

// App-open ads.

void MAX_Manager::OnAOALoad() {
    // This runs as AOA's initialisation callback. The listeners are attached before LoadAOA so
    // that the result of the first load reaches them.
    Listen(AOA::OnAdDisplayFailedEvent, [this](const std::string&) { OnAOAFailedEvent(); });
    Listen(AOA::OnAdLoadFailedEvent, [this](const std::string&) { OnAOAFailedEvent(); });
    Listen(AOA::OnAdHiddenEvent, [this] { OnAOAHiddenEvent(); });
    Listen(AOA::OnAdLoadedEvent, [this] { OnAOALoadedEvent(); });
    Listen(AOA::OnAdRevenuePaidEvent, [this](long long value, const std::string& currencyCode) {
        OnAdRevenuePaidEvent(
            {"Admob", "Admob", aoaID, "AOA", static_cast<double>(value), currencyCode});
    });
    LoadAOA();
}

void MAX_Manager::LoadAOA() {
    AOA::LoadAd();
}

void MAX_Manager::ShowAOA(std::function<void()> /*callback*/, bool /*ignoreCapping*/) {
    // An app-open ad must not cover an interstitial or a rewarded video, nor appear in the half
    // second after one closes.
    if (interShowing || rewardShowing) return;
    if (!Remote().open_ad_on_off) return;
    if (aoaShowing) return;
    // This capping counts from timeOutGame, so closing an interstitial does not delay an app-open
    // ad beyond the flags above.
    if (AdsClock::Now() - timeOutGame < Remote().open_ad_capping_time) return;
    if (!AOA::IsAppOpenAdAvailable()) return;
    // Blocks a second request until the hidden or failed notification lowers it.
    aoaShowing = true;
    AOA::ShowAd();
}

// Serves load and display failures alike. The count goes up before the wait is computed, so after
// a successful load the first wait is 2 seconds, then 4.
void MAX_Manager::OnAOAFailedEvent() {
    aoaShowing = false;
    ++aoaRetryAttempt;
    Later(RetryDelay(aoaRetryAttempt), [this] { LoadAOA(); });
}

void MAX_Manager::OnAOAHiddenEvent() {
    aoaShowing = false;
    // The next ad is requested straight away, without the half second the other full-screen ads
    // wait.
    LoadAOA();
}

void MAX_Manager::OnAOALoadedEvent() {
    aoaRetryAttempt = 0;
}

}  // namespace Game
