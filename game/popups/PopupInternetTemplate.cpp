/*
 * Lays out the no-internet dialog and wires its buttons. Build adds PopupInternet beside the
 * frame's PopupBehaviour on the same root and links the two, since the component closes the dialog
 * through that link.
 */
#include "game/popups/PopupInternetTemplate.h"

#include <string>

#include "engine/core/TemplateLibrary.h"
#include "game/popups/PopupFrameTemplate.h"
#include "game/popups/PopupInternet.h"

namespace Game {

namespace {

constexpr Engine::Vector2 kSize{900, 1000};

Engine::GameObject* Build() {
    namespace Frame = PopupFrameTemplate;
    LFramework::PopupBehaviour* behaviour = Frame::BuildDialog(
        std::string(kPopupInternetTemplateName), "internet", kSize, "No internet");
    Engine::GameObject& root = behaviour->gameObject();
    auto* popup = root.AddComponent<PopupInternet>();
    // Without this link Start would not listen for the closing, and the action given to Open would
    // not run.
    popup->popupBehaviour = behaviour;

    Frame::AddPicture(root, "Icon", "ui/icon/no-internet", {220, 220}, {0, 280});
    Frame::AddText(root, "Message", std::string(PopupInternet::kMessage), 52, {780, 200}, {0, 85});
    // Kept in a field because OpenSetting replaces the line when the device cannot open its
    // network settings.
    popup->hint = Frame::AddText(root, "Hint", std::string(PopupInternet::kWaitingHint), 46,
                                 {780, 170}, {0, -135});
    Frame::AddLabelledButton(root, "Settings", "Network settings", {520, 130}, {0, -340})
        ->onClick.Subscribe([popup] { popup->OpenSetting(); });
    Frame::AddCloseButton(*behaviour)->onClick.Subscribe([behaviour] { behaviour->Close(); });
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
