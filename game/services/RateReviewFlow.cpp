/*
 * Takes a review from request to launch, passing the store's answer through reviewInfo_.
 * RateAndReview is the entry that checks and writes the stored setting; LaunchReview and
 * InitReview never look at it, so calling them directly is not limited to once.
 */
#include "game/services/RateReviewFlow.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/storage/PlayerPrefs.h"

namespace Game {

std::string StorePageUrl() {
    return "https://play.google.com/store/apps/details?id=" + std::string(kPackageIdentifier);
}

void RateReviewFlow::InitReview(bool force) {
    reviewInfo_ =
        Engine::StoreReview::Current().Backend().RequestReviewFlow(std::string(kPackageIdentifier));
    if (reviewInfo_) return;
    Engine::Log::Warning("rate: the store gave no review information");
    if (force) DirectlyOpen();
}

void RateReviewFlow::RateAndReview() {
    if (Engine::PlayerPrefs::GetInt(kRateKey, 0) != 0) return;
    Engine::PlayerPrefs::SetInt(kRateKey, 1);
    // Kept at once: a crash later in this game must not bring the review back.
    if (const Engine::WriteResult saved = Engine::PlayerPrefs::Save(); !saved.Ok()) {
        Engine::Log::Warning("rate: {}", saved.Error());
    }
    LaunchReview();
}

void RateReviewFlow::LaunchReview() {
    if (!reviewInfo_) InitReview(true);
    // Still empty here means the forced InitReview has already opened the store page, so returning
    // avoids opening it twice.
    if (!reviewInfo_) return;
    // Emptied before the launch, so a later LaunchReview asks the store for new information
    // whether or not this one succeeds.
    const Engine::ReviewInfo info = *std::exchange(reviewInfo_, std::nullopt);
    if (!Engine::StoreReview::Current().Backend().LaunchReviewFlow(info)) {
        Engine::Log::Warning("rate: the review could not be launched; opening the store page");
        DirectlyOpen();
    }
}

void RateReviewFlow::DirectlyOpen() {
    Engine::Device::Current().OpenUrl(StorePageUrl());
}

}  // namespace Game
