/*
 * Stores the index it gets back, so the next click continues from there.
 */
#include "game/ingame/ui/ButtonSkin.h"

#include "game/ingame/ui/LookCycle.h"
#include "game/services/AnalyticsEvents.h"

namespace Game {

void ButtonSkin::OnClick() {
    id = ShowNextHandSkin(id);
    AnalyticsEvents::ChangeSkin(id);
}

}  // namespace Game
