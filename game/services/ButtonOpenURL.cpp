/*
 * Hands the address in _strURL to the device on each click.
 */
#include "game/services/ButtonOpenURL.h"

#include "engine/device/Device.h"

namespace Game {

void ButtonOpenURL::Button_OnClicked() {
    Engine::Device::Current().OpenUrl(_strURL);
}

}  // namespace Game
