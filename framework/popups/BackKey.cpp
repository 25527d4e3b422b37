/*
 * Polls Escape once per update and turns a press into at most one action, a raised click or the
 * fallback, judging each button by its state and the position of its centre.
 */
#include "framework/popups/BackKey.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/ui/RectTransform.h"
#include "framework/popups/PopupBehaviour.h"

namespace LFramework {

namespace {

bool OnScreen(const Engine::Button& button) {
    if (!button.IsActiveAndEnabled() || !button.IsInteractable()) return false;
    const auto* rect = dynamic_cast<const Engine::RectTransform*>(&button.transform());
    if (!rect) return false;
    const auto corners = rect->GetWorldCorners();
    // Opposite corners average to the centre: (100, 40) and (300, 80) give (200, 60).
    const Engine::Vector2 centre{(corners[0].x + corners[2].x) / 2,
                                 (corners[0].y + corners[2].y) / 2};
    // Strict bounds: a centre exactly on an edge counts as off screen, even with half the button
    // visible.
    return centre.x > 0 && centre.y > 0 && centre.x < static_cast<float>(Engine::Screen::Width()) &&
           centre.y < static_cast<float>(Engine::Screen::Height());
}

}  // namespace

void BackKey::Update() {
    if (!Engine::Input::GetKeyDown(Engine::KeyCode::Escape) || PopupBehaviour::PopupCount() > 0)
        return;
    for (const Engine::Ref<Engine::Button>& button : buttons) {
        if (button && OnScreen(*button)) {
            button->onClick.Raise();
            // Leaving here keeps one press to one click and avoids iterating on after handlers
            // that may change the list.
            return;
        }
    }
    if (otherwise) otherwise();
}

}  // namespace LFramework
