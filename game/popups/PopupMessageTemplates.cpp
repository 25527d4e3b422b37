/*
 * Builds the message and confirm dialogs on the common frame. Here the dialog component is itself
 * the framework's PopupMessage or PopupConfirm, so no second component is added; the builders fill
 * its text and button fields. The message's OK button is wired on the spot, while the confirm
 * dialog's buttons are only handed over.
 */
#include "game/popups/PopupMessageTemplates.h"

#include <string>

#include "engine/core/TemplateLibrary.h"
#include "framework/popups/PopupConfirm.h"
#include "framework/popups/PopupMessage.h"
#include "game/popups/PopupFrameTemplate.h"

namespace Game {

namespace {

namespace Frame = PopupFrameTemplate;

constexpr Engine::Vector2 kSize{900, 760};

Engine::Button* AddPill(Engine::GameObject& root, const std::string& name, std::string_view pill,
                        const std::string& text, Engine::Vector2 at) {
    return Frame::AddLabelledButton(root, name, text, {320, 130}, at, pill);
}

Engine::GameObject* BuildMessage() {
    auto* popup = Frame::BuildDialog<LFramework::PopupMessage>(
        std::string(kPopupMessageTemplateName), "free-design", kSize, "Glamoria");
    Engine::GameObject& root = popup->gameObject();
    popup->_txtContent = Frame::AddText(root, "Message", "", 50, {780, 320}, {0, 40});
    popup->_txtContent->SetWrap(true);
    // The click handler holds a Ref and tests it, so a click does nothing once the dialog is gone.
    Engine::Ref<LFramework::PopupBehaviour> self(popup);
    AddPill(root, "Close", "ui/pill/pink", "OK", {0, -250})->onClick.Subscribe([self] {
        if (self) self->Close();
    });
    return &root;
}

Engine::GameObject* BuildConfirm() {
    auto* popup = Frame::BuildDialog<LFramework::PopupConfirm>(
        std::string(kPopupConfirmTemplateName), "settings", kSize, "");
    Engine::GameObject& root = popup->gameObject();
    // Child 0 is the header that BuildFrame adds first, and the title is the text beneath it. This
    // lookup breaks if another child is placed before the header.
    popup->_txtHeader =
        root.transform().Children().at(0)->gameObject().GetComponentInChildren<Engine::Text>();
    popup->_txtContent = Frame::AddText(root, "Question", "", 54, {780, 300}, {0, 40});
    popup->_txtContent->SetWrap(true);
    // At x -190 and 190 the 320-wide pills span -350 to -30 and 30 to 350, leaving 60 between
    // them.
    popup->_btnNo = AddPill(root, "No", "ui/pill/grey", "No", {-190, -250});
    popup->_btnYes = AddPill(root, "Yes", "ui/pill/pink", "Yes", {190, -250});
    return &root;
}

}  // namespace

void RegisterPopupMessageTemplates() {
    Engine::TemplateLibrary::Register({std::string(kPopupMessageTemplateName), &BuildMessage});
    Engine::TemplateLibrary::Register({std::string(kPopupConfirmTemplateName), &BuildConfirm});
}

}  // namespace Game
