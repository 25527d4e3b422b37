/*
 * One flag sets the whole list, whatever state a canvas had.
 */
#include "game/ingame/ui/ButtonHideUI.h"

namespace Game {

void ButtonHideUI::OnClick() {
    bb = !bb;
    for (const Engine::Ref<Engine::Canvas>& shown : canvas) {
        if (shown) shown->SetEnabled(bb);
    }
}

}  // namespace Game
