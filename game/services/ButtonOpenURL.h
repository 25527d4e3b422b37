#pragma once
// Opens the web address set on it, and nothing else: the address comes from the scene
// or template, never from the player, and only http and https addresses are opened.
#include <string>

#include "framework/scenes/ButtonBase.h"

namespace Game {

class ButtonOpenURL : public LFramework::ButtonBase {
public:
    // Set on the object.
    std::string _strURL;

protected:
    void Button_OnClicked() override;
};

}  // namespace Game
