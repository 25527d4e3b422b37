/*
 * Builds the rating dialog: a question, a row of stars and a feedback panel that starts inactive.
 * Build hands the stars and the panel to PopupRate through its fields, so that component can fill
 * the stars and show the panel. The panel's OK button and the corner close button both leave
 * through CloseAndShowADS.
 */
#include "game/popups/PopupRateTemplate.h"

#include <string>

#include "engine/core/TemplateLibrary.h"
#include "game/popups/PopupFrameTemplate.h"
#include "game/popups/PopupRate.h"

namespace Game {

namespace {

constexpr Engine::Vector2 kSize{900, 1120};
constexpr Engine::Vector2 kStarSize{140, 140};
constexpr float kStarSpacing = 160;
constexpr int kStarCount = 5;
// The feedback panel fills the card's lower part, below the stars.
constexpr Engine::Vector2 kFeedbackSize{800, 330};
// The panel spans y -475 to -145, clear of the stars, whose lower edge is at -50, and of the
// card's bottom at -560.
constexpr Engine::Vector2 kFeedbackAt{0, -310};
constexpr Engine::Color kFeedbackTint{0.95f, 0.92f, 1, 1};

// Shown for fewer than five stars: a thank-you and a way to leave.
Engine::GameObject* BuildFeedback(Engine::GameObject& root, PopupRate& popup) {
    namespace Frame = PopupFrameTemplate;
    Engine::Image* panel =
        Frame::AddPicture(root, "Feedback", "ui/panel/popup", kFeedbackSize, kFeedbackAt);
    panel->SetType(Engine::Image::Type::Sliced);
    panel->SetColor(kFeedbackTint);
    Engine::GameObject& feedback = panel->gameObject();
    Frame::AddText(feedback, "Thanks", "Thank you! Your stars help us make Glamoria better.", 50,
                   {720, 130}, {0, 60});
    Engine::Button* done = Frame::AddLabelledButton(feedback, "Done", "OK", {300, 120}, {0, -85});
    // Keeps the component's address, since the click comes long after this function has returned.
    done->onClick.Subscribe([target = &popup] { target->CloseAndShowADS(); });
    feedback.SetActive(false);
    return &feedback;
}

Engine::GameObject* Build() {
    namespace Frame = PopupFrameTemplate;
    LFramework::PopupBehaviour* behaviour =
        Frame::BuildDialog(std::string(kPopupRateTemplateName), "rate", kSize, "Rate us");
    Engine::GameObject& root = behaviour->gameObject();
    auto* popup = root.AddComponent<PopupRate>();
    popup->popupBehaviour = behaviour;

    Frame::AddPicture(root, "Icon", "ui/icon/rate", {220, 220}, {0, 330});
    Frame::AddText(root, "Question", "Do you enjoy Glamoria?", 60, {760, 100}, {0, 160});
    for (int star = 0; star < kStarCount; ++star) {
        // Centres the row on x 0: star 0 lands at (0 - 2) * 160 = -320, star 2 at 0 and star 4 at
        // 320. Stars 140 wide leave gaps of 20.
        const float x = (star - (kStarCount - 1) * 0.5f) * kStarSpacing;
        Engine::Button* button = Frame::AddButton(root, "Star" + std::to_string(star),
                                                  "ui/star-empty", kStarSize, {x, 20});
        // Must be the first child added to the button, because PopupRate expects the filled look
        // as child 0.
        Frame::AddPicture(button->gameObject(), "Filled", "ui/star-filled", kStarSize, {0, 0})
            ->gameObject()
            .SetActive(false);
        // Pushed from left to right, so a star's index in the list equals its number, 0 to 4.
        popup->starts.push_back(button);
    }
    popup->feedbackObject = BuildFeedback(root, *popup);
    Frame::AddCloseButton(*behaviour)->onClick.Subscribe([popup] { popup->CloseAndShowADS(); });
    return &root;
}

}  // namespace

Engine::Template PopupRateTemplate() {
    return {std::string(kPopupRateTemplateName), &Build};
}

void RegisterPopupRateTemplate() {
    Engine::TemplateLibrary::Register(PopupRateTemplate());
}

}  // namespace Game
