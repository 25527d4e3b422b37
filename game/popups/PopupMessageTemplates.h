#pragma once
// The framework's two plain dialogs in the game's look, registered in
// Engine::TemplateLibrary: "PopupMessage" (a message and an OK button) and
// "PopupConfirm" (a question with Yes and No).
#include <string_view>

namespace Game {

inline constexpr std::string_view kPopupMessageTemplateName = "PopupMessage";
inline constexpr std::string_view kPopupConfirmTemplateName = "PopupConfirm";

void RegisterPopupMessageTemplates();

}  // namespace Game
