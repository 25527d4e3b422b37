/*
 * Builds the consent dialog, which offers no close button and is left through one of two answers.
 * Build stacks the text, the policy link and the answer buttons on a common frame; either answer
 * saves the choice first and then closes the dialog. The policy address is read from the content
 * file while the dialog is being built, not when the template is registered.
 */
#include "game/popups/PopupGPDRCCPATemplate.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/TemplateLibrary.h"
#include "game/data/ContentFile.h"
#include "game/data/ContentProblems.h"
#include "game/popups/FirstStartChoices.h"
#include "game/popups/PopupFrameTemplate.h"
#include "game/popups/PopupGPDRCCPA.h"
#include "game/services/ButtonOpenURL.h"

namespace Game {

namespace {

constexpr Engine::Vector2 kSize{960, 1560};
constexpr Engine::Color kLinkGreen{0.2f, 0.62f, 0.36f, 1};

// Problems met while reading are logged and whatever address came back is still returned, so a bad
// content file does not stop the dialog from being built.
std::string PrivacyPolicyURL() {
    ContentProblems problems;
    std::string url = ReadContentFile(
        kPrivacyPolicySetting, problems,
        [](const Engine::ContentNode& root) { return root["privacyPolicyURL"].String(); });
    for (const std::string& line : problems.Lines()) Engine::Log::Error("{}", line);
    return url;
}

Engine::GameObject* Build() {
    namespace Frame = PopupFrameTemplate;
    LFramework::PopupBehaviour* behaviour = Frame::BuildDialog(
        std::string(kPopupGPDRCCPATemplateName), "settings", kSize, "Your privacy");
    // The screen waits for an answer.
    behaviour->_allowClose = false;
    Engine::GameObject& root = behaviour->gameObject();
    auto* popup = root.AddComponent<PopupGPDRCCPA>();
    popup->txtGPDR = Frame::AddText(root, "TextGPDR", "", 34, {840, 1060}, {0, 90});
    popup->txtGPDR->SetWrap(true);
    popup->txtGPDR->SetAlignment(Engine::TextAnchor::UpperLeft);
    // The California text is shown to California players only; the game cannot tell
    // where a player is, so everyone reads the general one.
    popup->txtCCPA = Frame::AddText(root, "TextCCPA", "", 34, {840, 1060}, {0, 90});
    // Both texts occupy the same rectangle, so only one of them may be active at a time.
    popup->txtCCPA->gameObject().SetActive(false);

    Engine::Button* link =
        Frame::AddButton(root, "PrivacyPolicy", "ui/white", {420, 70}, {0, -500});
    // Zero alpha hides the button's white picture; the player sees just the green label and its
    // underline.
    link->GetComponent<Engine::Image>()->SetColor({1, 1, 1, 0});
    Engine::Text* label =
        Frame::AddText(link->gameObject(), "Label", std::string(PopupGPDRCCPA::kPrivacyPolicyLabel),
                       44, {420, 70}, {0, 0});
    label->SetColor(kLinkGreen);
    Frame::AddPicture(link->gameObject(), "Underline", "ui/white", {300, 4}, {0, -26})
        ->SetColor(kLinkGreen);
    link->gameObject().AddComponent<ButtonOpenURL>()->_strURL = PrivacyPolicyURL();

    // The buttons are 360 wide at x -200 and 200, spanning -380 to -20 and 20 to 380, which leaves
    // a gap of 40 between them.
    const auto answer = [&](const std::string& name, std::string_view pill, const std::string& text,
                            float x, bool agreed) {
        Engine::Button* button =
            Frame::AddLabelledButton(root, name, text, {360, 130}, {x, -650}, pill);
        Engine::Ref<LFramework::PopupBehaviour> target(behaviour);
        // The handler runs after Build has returned, so it copies the Ref and the answer instead
        // of referring to locals.
        button->onClick.Subscribe([target, agreed] {
            FirstStartChoices::SaveConsent(agreed);
            if (target) target->ForceClose();
        });
    };
    answer("NoThanks", "ui/pill/grey", "No, thanks", -200, false);
    answer("Agree", "ui/pill/pink", "Agree", 200, true);
    return &root;
}

}  // namespace

Engine::Template PopupGPDRCCPATemplate() {
    return {std::string(kPopupGPDRCCPATemplateName), &Build};
}

void RegisterPopupGPDRCCPATemplate() {
    Engine::TemplateLibrary::Register(PopupGPDRCCPATemplate());
}

}  // namespace Game
