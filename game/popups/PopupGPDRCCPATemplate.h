#pragma once
// The consent screen's template, registered in Engine::TemplateLibrary as
// "PopupGPDRCCPA": the consent text, a link to the privacy policy at the configured
// address, and the Agree and No thanks buttons, which save the choice and close it.
#include <string_view>

#include "engine/core/Template.h"

namespace Game {

inline constexpr std::string_view kPopupGPDRCCPATemplateName = "PopupGPDRCCPA";
// Where the privacy policy lives.
inline constexpr std::string_view kPrivacyPolicySetting = "SingletonAssets/Game.PopupGPDRCCPA";

Engine::Template PopupGPDRCCPATemplate();
void RegisterPopupGPDRCCPATemplate();

}  // namespace Game
