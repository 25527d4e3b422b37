/*
 * Each click takes the mask list of the current design, steps the index and broadcasts the mask,
 * so this button needs no link to the nails.
 */
#include "game/ingame/ui/ButtonNailType.h"

#include "framework/events/Messenger.h"
#include "game/data/GameStatic.h"
#include "game/data/SpriteFactorySO.h"
#include "game/ingame/EnumText.h"
#include "game/ingame/ui/LookCycle.h"
#include "game/services/AnalyticsEvents.h"

namespace Game {

void ButtonNailType::OnClick() {
    const EDesignType design = GameStatic::DesignType();
    const std::vector<Engine::SpritePtr> masks = design == EDesignType::ToeNail
                                                     ? SpriteFactorySO::MaskToeNailTextures()
                                                     : SpriteFactorySO::MaskNailTextures();
    // With no masks there is nothing to index, so id stays as it was and nothing is sent or
    // reported.
    if (masks.empty()) return;
    id = NextInCycle(id, static_cast<int>(masks.size()));
    LFramework::Messenger::Broadcast(GameEvent::ChangeMask, masks[static_cast<std::size_t>(id)]);
    AnalyticsEvents::ChangeNailMask(design, id);
}

}  // namespace Game
