/*
 * Looks up the home screen's and the tutorial's objects afresh on each call and reads their
 * present state, so nothing is kept between calls. An object that is not in the scene counts as no
 * hint.
 */
#include "app/lib/BotHints.h"

#include "app/lib/BotEyes.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/home/DesignButton.h"
#include "game/tutorial/ClubDeasignHand.h"
#include "game/tutorial/DrawTutorail.h"
#include "game/tutorial/MaskUI.h"

namespace Game::App::BotHints {

bool HomeHintComing() {
    const DesignButton* design = Engine::FindObjectOfType<DesignButton>();
    // A button scaled to almost nothing counts as kept away.
    return design && design->freeButton && design->freeButton->transform().LocalScale().x < 0.01f;
}

std::optional<Engine::Vector2> HomeHint() {
    const ClubDeasignHand* hint = Engine::FindObjectOfType<ClubDeasignHand>();
    if (!hint || !hint->IsPointing()) return std::nullopt;
    // The hand stands in the world, while the mask below already answers in screen pixels.
    return BotEyes::ScreenPointOf(hint->hand->Position());
}

std::optional<Engine::Vector2> MaskHint() {
    const MaskUI* mask = Engine::FindObjectOfType<MaskUI>();
    if (!mask || !mask->IsPointing()) return std::nullopt;
    return mask->SpotlightScreenPosition();
}

bool DrawingShown() {
    const DrawTutorail* drawing = Engine::FindObjectOfType<DrawTutorail>();
    return drawing && drawing->container && drawing->container->ActiveInHierarchy();
}

}  // namespace Game::App::BotHints
