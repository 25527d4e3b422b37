/*
 * Steps to the following skin of the hand or foot catalog and broadcasts its index.
 */
#include "game/ingame/ui/LookCycle.h"

#include "framework/events/Messenger.h"
#include "game/data/GameStatic.h"
#include "game/data/SpriteFactorySO.h"

namespace Game {

int ShowNextHandSkin(int id) {
    const bool foot = GameStatic::DesignType() == EDesignType::ToeNail;
    const auto skins = foot ? SpriteFactorySO::FootBG() : SpriteFactorySO::HandBG();
    // With 5 skins, 3 gives 4 and 4 gives 0; an empty catalog gives 0 too.
    const int next = NextInCycle(id, static_cast<int>(skins.size()));
    LFramework::Messenger::Broadcast(GameEvent::ChangeHandBG, next);
    return next;
}

}  // namespace Game
