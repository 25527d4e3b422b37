/*
 * Turns a tap on a star into the store review or the feedback panel. Start ties each star to its
 * index.
 */
#include "game/popups/PopupRate.h"

#include "engine/core/Transform.h"

namespace Game {

void PopupRate::Start() {
    BasePopup::Start();
    for (int id = 0; id < static_cast<int>(starts.size()); ++id) {
        if (starts[id]) starts[id]->onClick.Subscribe([this, id] { OnStarClick(id); });
    }
    review.InitReview(false);
}

void PopupRate::OnStarClick(int id) {
    // With id 2, stars 0, 1 and 2 show their filled child and 3 and 4 hide it.
    for (int star = 0; star < static_cast<int>(starts.size()); ++star) {
        if (!starts[star] || starts[star]->transform().ChildCount() == 0) continue;
        starts[star]->transform().GetChild(0)->gameObject().SetActive(star <= id);
    }
    // Recomputed on each tap, so CallReview launches nothing after a lower choice.
    valid = id == 4;
    if (valid) {
        CallReview();
    } else if (feedbackObject) {
        feedbackObject->SetActive(true);
    }
}

void PopupRate::CallReview() {
    if (valid) review.RateAndReview();
    if (popupBehaviour) popupBehaviour->ForceClose();
}

void PopupRate::CloseAndShowADS() {
    if (popupBehaviour) popupBehaviour->ForceClose();
}

}  // namespace Game
