#pragma once
// The bonus dialog's template: its card with the ring of bonus items, the pulsing claim
// button (a video's worth of gifts) and the close button; and the templates of its
// entries.
#include <string_view>

#include "engine/core/Template.h"

namespace Game {

inline constexpr std::string_view kPopupBonusTemplateName = "PopupBonus";

Engine::Template PopupBonusTemplate();
void RegisterPopupBonusTemplate();

}  // namespace Game
