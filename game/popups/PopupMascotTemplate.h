#pragma once
// The mascot choice's template, registered in Engine::TemplateLibrary as "PopupMascot".
#include <string_view>

#include "engine/core/Template.h"

namespace Game {

inline constexpr std::string_view kPopupMascotTemplateName = "PopupMascot";

Engine::Template PopupMascotTemplate();
void RegisterPopupMascotTemplate();

}  // namespace Game
