#pragma once
// The store review as a scene component, for screens that ask for it without the
// rating dialog: it prepares the review as it starts, and launches it at most once per
// installation.
#include "engine/core/Component.h"
#include "game/services/RateReviewFlow.h"

namespace Game {

class RateManager : public Engine::Component {
public:
    void RateAndReview() { review.RateAndReview(); }
    void DirectlyOpen() { review.DirectlyOpen(); }

protected:
    void Start() override { review.InitReview(false); }

private:
    RateReviewFlow review;
};

}  // namespace Game
