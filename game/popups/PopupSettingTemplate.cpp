/*
 * Builds the settings dialog: a framed panel with three labelled switches and a close button.
 * Build makes the frame first, puts a PopupSetting on its root, then lets AddSwitch place each row
 * and hands the music and vibration switches to that component. Registering passes on only the
 * name and the address of Build; it creates no object itself.
 */
#include "game/popups/PopupSettingTemplate.h"

#include <string>

#include "engine/core/TemplateLibrary.h"
#include "game/popups/PopupFrameTemplate.h"
#include "game/popups/PopupSetting.h"

namespace Game {

namespace {

constexpr Engine::Vector2 kSize{900, 1000};
constexpr Engine::Vector2 kSwitchSize{220, 220};

using LFramework::ButtonToggleSettings;

// A switch with its on and off looks (`ui/button/<look>-on`, `...-off`) and a label.
ButtonToggleSettings* AddSwitch(Engine::GameObject& root, const std::string& look,
                                ButtonToggleSettings::Type type, const std::string& label,
                                float y) {
    namespace Frame = PopupFrameTemplate;
    Engine::Button* button = Frame::AddButton(root, label, "ui/white", kSwitchSize, {180, y});
    // The button's own white picture is made fully transparent, so that only the On and Off
    // pictures added below are seen.
    button->gameObject().GetComponent<Engine::Image>()->SetColor({1, 1, 1, 0});
    auto* toggle = button->gameObject().AddComponent<ButtonToggleSettings>();
    toggle->_type = type;
    toggle->_objToggleOn = &Frame::AddPicture(button->gameObject(), "On",
                                              "ui/button/" + look + "-on", kSwitchSize, {0, 0})
                                ->gameObject();
    toggle->_objToggleOff = &Frame::AddPicture(button->gameObject(), "Off",
                                               "ui/button/" + look + "-off", kSwitchSize, {0, 0})
                                 ->gameObject();
    Frame::AddText(root, label + "Label", label, 60, {360, 120}, {-180, y});
    return toggle;
}

Engine::GameObject* Build() {
    namespace Frame = PopupFrameTemplate;
    LFramework::PopupBehaviour* behaviour =
        Frame::BuildDialog(std::string(kPopupSettingTemplateName), "settings", kSize, "Settings");
    Engine::GameObject& root = behaviour->gameObject();
    auto* popup = root.AddComponent<PopupSetting>();
    popup->popupBehaviour = behaviour;

    // The returned switch is dropped, as PopupSetting refers only to the music and vibration ones.
    // The rows are 240 apart (220, -20, -260), which leaves 20 between switches 220 tall.
    AddSwitch(root, "sound", ButtonToggleSettings::Type::Sound, "Sound", 220);
    popup->musicToggle = AddSwitch(root, "music", ButtonToggleSettings::Type::Music, "Music", -20);
    popup->vibrationToggle =
        AddSwitch(root, "vibration", ButtonToggleSettings::Type::Vibration, "Vibration", -260);

    // The lambda copies the pointer, as the local variable is gone by the time a tap comes.
    Frame::AddCloseButton(*behaviour)->onClick.Subscribe([behaviour] { behaviour->Close(); });
    return &root;
}

}  // namespace

Engine::Template PopupSettingTemplate() {
    return {std::string(kPopupSettingTemplateName), &Build};
}

void RegisterPopupSettingTemplate() {
    Engine::TemplateLibrary::Register(PopupSettingTemplate());
}

}  // namespace Game
