#pragma once
// The no-internet dialog's template, registered in Engine::TemplateLibrary as
// "PopupInternet".
#include <string_view>

#include "engine/core/Template.h"

namespace Game {

inline constexpr std::string_view kPopupInternetTemplateName = "PopupInternet";

Engine::Template PopupInternetTemplate();
void RegisterPopupInternetTemplate();

}  // namespace Game
