#pragma once
// The rating dialog's template, registered in Engine::TemplateLibrary as "PopupRate".
#include <string_view>

#include "engine/core/Template.h"

namespace Game {

inline constexpr std::string_view kPopupRateTemplateName = "PopupRate";

Engine::Template PopupRateTemplate();
void RegisterPopupRateTemplate();

}  // namespace Game
