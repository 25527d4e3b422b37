#pragma once
// The wall clock the ad facade's capping and the app-open expiry count on, in seconds.
// It keeps running while the application is in the background, when frames stop.
// Tests put their own clock in its place.
#include <functional>

namespace Game::AdsClock {

double Now();
// None: back to the system clock.
void Set(std::function<double()> clock);

}  // namespace Game::AdsClock
