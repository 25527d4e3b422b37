#pragma once
// A switch button of the settings popup: it shows one of two looks for whether its
// setting is on, and a click flips the setting, the look, and tells onChange. The
// Audio switch stands for music and sound together: on only when both are, and a
// click sets both.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "framework/scenes/ButtonBase.h"

namespace LFramework {

class ButtonToggleSettings : public ButtonBase {
public:
    enum class Type { Audio = 0, Music = 1, Sound = 2, Vibration = 3 };

    // Set on the object.
    Engine::Ref<Engine::GameObject> _objToggleOn;
    Engine::Ref<Engine::GameObject> _objToggleOff;
    Type _type = Type::Audio;
    // Told the new state after each click.
    Engine::Signal<bool> onChange;

    bool IsOn() const;
    void SetIsOn(bool on);

protected:
    void Awake() override;
    void Button_OnClicked() override;

private:
    void UpdateLook();
};

}  // namespace LFramework
