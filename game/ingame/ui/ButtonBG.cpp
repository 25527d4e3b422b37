#include "game/ingame/ui/ButtonBG.h"

#include "framework/events/Messenger.h"
#include "game/data/SpriteFactorySO.h"
#include "game/ingame/IngameManager.h"
#include "game/ingame/ui/LookCycle.h"
#include "game/services/AnalyticsEvents.h"

namespace Game {

void ButtonBG::OnClick() {
    id = NextInCycle(id, static_cast<int>(SpriteFactorySO::IngameBackgroundCount()));
    LFramework::Messenger::Broadcast(GameEvent::ChangeBG, id);
    AnalyticsEvents::ChangeBg(id);
    // The driver holds the rule: an interstitial only once the rating question was asked.
    if (IngameManager* driver = IngameManager::Instance()) driver->ShowInterstitial();
}

}  // namespace Game
