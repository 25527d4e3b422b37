#pragma once
// The store review of the game, launched at most once per installation: the stored
// setting "Rate" turns 1 the first time. The flow prepares the store's review
// information ahead; when it cannot be had, or the launch reports an error, the
// application's store page opens instead.
#include <optional>
#include <string>
#include <string_view>

#include "engine/services/StoreReview.h"

namespace Game {

// The game's identity at the store.
inline constexpr std::string_view kPackageIdentifier = "com.glamoria.nails";

// The store's web page of the application.
std::string StorePageUrl();

class RateReviewFlow {
public:
    static constexpr std::string_view kRateKey = "Rate";

    // Asks the store for review information and keeps it; without any, opens the store
    // page when `force`.
    void InitReview(bool force);
    // The first time ever: "Rate" = 1 and LaunchReview. Afterwards nothing.
    void RateAndReview();
    // Launches the review with the kept information (asking for it first, forced, when
    // there is none); the information is used up, and a failed launch opens the store
    // page.
    void LaunchReview();
    void DirectlyOpen();

    bool HasReviewInfo() const { return reviewInfo_.has_value(); }

private:
    std::optional<Engine::ReviewInfo> reviewInfo_;
};

}  // namespace Game
