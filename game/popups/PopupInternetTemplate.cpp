/*
 * Describes the no-internet dialog as a named template whose build function assembles the object
 * tree. Build starts with the framed dialog, because its root carries the PopupInternet component
 * and takes the icon, message and button. The settings tap goes straight to that component.
 */
#include "game/popups/PopupInternetTemplate.h"

#include <string>

#include "engine/core/TemplateLibrary.h"
#include "game/popups/PopupFrameTemplate.h"
#include "game/popups/PopupInternet.h"

namespace Game {

namespace {

constexpr Engine::Vector2 kSize{900, 900};

Engine::GameObject* Build() {
    namespace Frame = PopupFrameTemplate;
    LFramework::PopupBehaviour* behaviour = Frame::BuildDialog(
        std::string(kPopupInternetTemplateName), "internet", kSize, "No internet");
    // The dialog stays until the network is back: the player cannot dismiss it.
    behaviour->_allowClose = false;
    Engine::GameObject& root = behaviour->gameObject();
    auto* popup = root.AddComponent<PopupInternet>();
    // PopupInternet reaches the dialog through this pointer and tests it first; left null, the
    // dialog would neither close when the network returns nor run its closing action.
    popup->popupBehaviour = behaviour;

    Frame::AddPicture(root, "Icon", "ui/icon/no-internet", {260, 260}, {0, 180});
    Frame::AddText(root, "Message", "Please check your connection to keep decorating.", 52,
                   {760, 200}, {0, -40});
    Engine::Button* settings =
        Frame::AddButton(root, "Settings", "ui/button/ok", {300, 140}, {0, -280});
    settings->onClick.Subscribe([popup] { popup->OpenSetting(); });
    return &root;
}

}  // namespace

Engine::Template PopupInternetTemplate() {
    return {std::string(kPopupInternetTemplateName), &Build};
}

void RegisterPopupInternetTemplate() {
    Engine::TemplateLibrary::Register(PopupInternetTemplate());
}

}  // namespace Game
