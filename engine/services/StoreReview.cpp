/*
 * Splits a review into two steps joined only by the ReviewInfo text: the first builds the page
 * address, the second hands it to the device to open.
 */
#include "engine/services/StoreReview.h"

#include "engine/core/World.h"
#include "engine/device/Device.h"

namespace Engine {

std::optional<ReviewInfo> BrowserStoreReview::RequestReviewFlow(
    const std::string& packageIdentifier) {
    // Without an identifier the address would name no application.
    if (packageIdentifier.empty()) return std::nullopt;
    return ReviewInfo{"https://play.google.com/store/apps/details?id=" + packageIdentifier +
                      "&showAllReviews=true"};
}

bool BrowserStoreReview::LaunchReviewFlow(const ReviewInfo& info) {
    return Device::Current().OpenUrl(info.reviewPage);
}

StoreReview::StoreReview(World& /*world*/) : backend_(std::make_unique<BrowserStoreReview>()) {}

StoreReview& StoreReview::Current() {
    return World::Current().Service<StoreReview>();
}

}  // namespace Engine
