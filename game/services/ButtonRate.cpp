/*
 * Asks StorePageUrl for the address on each click and opens it.
 */
#include "game/services/ButtonRate.h"

#include "engine/device/Device.h"
#include "game/services/RateReviewFlow.h"

namespace Game {

void ButtonRate::Button_OnClicked() {
    Engine::Device::Current().OpenUrl(StorePageUrl());
}

}  // namespace Game
