/*
 * Describes the rating dialog as a named template and assembles its object tree on demand. Build
 * fills in what PopupRate works with: the dialog, the five stars in order and the hidden feedback
 * line. PopupRate then does the reacting, so the two must agree on star order and on what lies
 * under a star.
 */
#include "game/popups/PopupRateTemplate.h"

#include <string>

#include "engine/core/TemplateLibrary.h"
#include "game/popups/PopupFrameTemplate.h"
#include "game/popups/PopupRate.h"

namespace Game {

namespace {

constexpr Engine::Vector2 kSize{900, 1000};
constexpr Engine::Vector2 kStarSize{140, 140};
constexpr float kStarSpacing = 160;
constexpr int kStarCount = 5;

Engine::GameObject* Build() {
    namespace Frame = PopupFrameTemplate;
    LFramework::PopupBehaviour* behaviour =
        Frame::BuildDialog(std::string(kPopupRateTemplateName), "rate", kSize, "Rate us");
    Engine::GameObject& root = behaviour->gameObject();
    auto* popup = root.AddComponent<PopupRate>();
    popup->popupBehaviour = behaviour;

    Frame::AddPicture(root, "Icon", "ui/icon/rate", {260, 260}, {0, 220});
    Frame::AddText(root, "Question", "Do you enjoy Glamoria?", 56, {760, 120}, {0, 40});
    for (int star = 0; star < kStarCount; ++star) {
        // Centres the row on x 0: star 0 lands at (0 - 2) * 160 = -320, star 2 at 0 and star 4 at
        // 320.
        const float x = (star - (kStarCount - 1) * 0.5f) * kStarSpacing;
        Engine::Button* button = Frame::AddButton(root, "Star" + std::to_string(star),
                                                  "ui/star-empty", kStarSize, {x, -120});
        // PopupRate switches child 0 of a star, so keep this the button's first child; it starts
        // hidden, as no star is chosen yet.
        Frame::AddPicture(button->gameObject(), "Filled", "ui/star-filled", kStarSize, {0, 0})
            ->gameObject()
            .SetActive(false);
        // The place in this list is the star's id, so pushing in another order would change which
        // star launches the review.
        popup->starts.push_back(button);
    }
    Engine::Text* feedback = Frame::AddText(root, "Feedback", "Thank you! We will keep polishing.",
                                            48, {760, 120}, {0, -300});
    feedback->gameObject().SetActive(false);
    popup->feedbackObject = &feedback->gameObject();

    Engine::Button* close = Frame::AddButton(root, "Close", "ui/button/close", {120, 120},
                                             {kSize.x * 0.5f - 40, kSize.y * 0.5f - 40});
    close->onClick.Subscribe([popup] { popup->CloseAndShowADS(); });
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
