#pragma once
// The collection's template, registered in Engine::TemplateLibrary as "PopupCollection".
#include <string_view>

#include "engine/core/Template.h"

namespace Game {

inline constexpr std::string_view kPopupCollectionTemplateName = "PopupCollection";

Engine::Template PopupCollectionTemplate();
void RegisterPopupCollectionTemplate();

}  // namespace Game
