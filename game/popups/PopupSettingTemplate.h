#pragma once
// The settings dialog's template, registered in Engine::TemplateLibrary as
// "PopupSetting".
#include <string_view>

#include "engine/core/Template.h"

namespace Game {

inline constexpr std::string_view kPopupSettingTemplateName = "PopupSetting";

Engine::Template PopupSettingTemplate();
void RegisterPopupSettingTemplate();

}  // namespace Game
