#pragma once
// The age question's template, registered in Engine::TemplateLibrary as "PopupAge".
#include <string_view>

#include "engine/core/Template.h"

namespace Game {

inline constexpr std::string_view kPopupAgeTemplateName = "PopupAge";

Engine::Template PopupAgeTemplate();
void RegisterPopupAgeTemplate();

}  // namespace Game
