/*
 * Holds the parts of the ad facade that need no ad SDK: handing over the unit ids, remembering the
 * reward placement, reporting revenue and reacting to pause and resume.
 */
#include "game/services/AdsManager.h"

#include "engine/core/World.h"
#include "engine/ui/CanvasRegistry.h"
#include "game/services/AdRevenueReport.h"
#include "game/services/AdsClock.h"
#include "game/services/AnalyticsEvents.h"
#include "game/services/FirebaseRemoteData.h"

namespace Game {

void AdsManager::Awake() {
    SceneSingleton<AdsManager>::Awake();
    // The instance is looked up at each call rather than captured, so the source outlives this
    // object and then answers empty ids.
    FirebaseRemoteData::SetAdUnitIdSource([] {
        AdsManager* ads = Instance();
        return ads ? AdUnitIds{ads->aoaID, ads->nativeID, ads->mrecID} : AdUnitIds{};
    });
}

void AdsManager::OnRewardedOffer(const std::string& placement) {
    this->placement = placement;
    AnalyticsEvents::AdsRewardOffer(placement);
}

void AdsManager::OnAdRevenuePaidEvent(const RevalueInfor& infor) {
    ReportAdRevenue(infor);
}

bool AdsManager::IsPortrait() const {
    const Engine::Vector2 screen =
        Engine::World::Current().Service<Engine::CanvasRegistry>().ScreenSize();
    // A square screen counts as portrait.
    return screen.y >= screen.x;
}

void AdsManager::OnApplicationPause(bool paused) {
    if (paused) {
        ++onPauseCount;
        // Must be stamped on the way out, since the app-open capping counts from here when the
        // application returns.
        timeOutGame = AdsClock::Now();
        return;
    }
    ShowAOA(nullptr, false);
}

}  // namespace Game
