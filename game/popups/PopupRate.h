#pragma once
// The rating dialog: five stars. Five stars launch the store review (once per
// installation) and close the dialog; fewer show the feedback panel and keep it open.
// The review information is asked for as the dialog opens, so the launch need not wait.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/popups/BasePopup.h"
#include "game/services/RateReviewFlow.h"

namespace Game {

class PopupRate : public BasePopup {
public:
    // Set on the template: the five star buttons, left to right; child 0 of each is its
    // filled look.
    std::vector<Engine::Ref<Engine::Button>> starts;
    Engine::Ref<Engine::GameObject> feedbackObject;

    // Stars 0 to 4.
    void OnStarClick(int id);
    void CallReview();
    void CloseAndShowADS();

    bool Valid() const { return valid; }

protected:
    void Start() override;

private:
    bool valid = false;
    RateReviewFlow review;
};

}  // namespace Game
