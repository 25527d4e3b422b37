/*
 * A tap hides the hint hand first, even if no step change follows, then asks the driver for a step
 * that differs from the current one.
 */
#include "game/ingame/ui/ButtonChangeStep.h"

#include "framework/events/Messenger.h"
#include "game/data/ETutotialPosition.h"
#include "game/ingame/IngameManager.h"
#include "game/ingame/seams/NextStepTutorialSeam.h"

namespace Game {

// Depends on the order of EIngameState: whatever is declared from Drawing to Finish, both
// included, passes.
bool IsWorkStep(EIngameState state) {
    return state >= EIngameState::Drawing && state <= EIngameState::Finish;
}

void ButtonChangeStep::OnClick() {
    if (NextStepTutorialSeam* tutorial = NextStepTutorialSeam::Find()) tutorial->HideHand();
    if (!IsWorkStep(ingameState)) return;
    IngameManager* driver = IngameManager::Instance();
    if (driver && driver->IngameState() != ingameState) driver->SetIngameState(ingameState);
}

void ButtonChangeStep::ShowTutorial() {
    LFramework::Messenger::Broadcast(GameEvent::Tutorial, ETutotialPosition::Next0,
                                     transform().Position(), true);
}

}  // namespace Game
