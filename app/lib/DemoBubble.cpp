/*
 * Recomputes a bubble's place and size from game time each update, so nothing drifts; Pop only
 * rewinds the pop's age.
 */
#include "app/lib/DemoBubble.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Game::App {

void DemoBubble::Update() {
    const float t = Engine::Time::GameTime();
    const float bob = 0.18f * std::sin(1.3f * t + phase_);
    const float sway = 0.08f * std::sin(0.7f * t + 2.0f * phase_);
    transform().SetPosition({home_.x + sway, home_.y + bob, 0});
    // Capped at kPopSeconds, where x is 1 and the swell is zero. Halfway, the bubble is about 1.12
    // times its size.
    popAge_ = std::fmin(kPopSeconds, popAge_ + Engine::Time::DeltaTime());
    // Out quickly, back with a little wobble.
    const float x = popAge_ / kPopSeconds;
    const float swell =
        0.3f * std::sin(3.14159265f * x) * (1 - x) + 0.06f * std::sin(9.4f * x) * (1 - x);
    const float scale = size_ * (1 + swell);
    transform().SetLocalScale({scale, scale, 1});
}

}  // namespace Game::App
