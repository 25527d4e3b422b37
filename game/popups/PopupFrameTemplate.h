#pragma once
// The parts every game dialog template is made of: the dialog root (PopupBehaviour with
// a dimmed background and a scale-in, on the interface layer), its 9-sliced frame and
// header pictures from the dialog's own art (`ui/popup/<art>/frame`, `.../header`), and
// pictures, texts and buttons placed inside it. Texts are plum ink on the pale cards,
// which keeps them readable on every dialog's art. Sizes are canvas units of the
// 1080 x 1920 layout.
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/popups/PopupBehaviour.h"

namespace Game::PopupFrameTemplate {

// The ink of every dialog text.
inline constexpr Engine::Color kInk{0x5a / 255.0f, 0x3d / 255.0f, 0x7a / 255.0f, 1};

// The dialog root of `size` with its frame and header (the header across the top edge,
// carrying `title`): its transitions and pictures, before its dialog component.
Engine::GameObject* BuildFrame(const std::string& name, std::string_view art, Engine::Vector2 size,
                               const std::string& title);
// The whole root, its dialog component of kind Behaviour (a PopupBehaviour).
template <class Behaviour = LFramework::PopupBehaviour>
Behaviour* BuildDialog(const std::string& name, std::string_view art, Engine::Vector2 size,
                       const std::string& title) {
    return BuildFrame(name, art, size, title)->AddComponent<Behaviour>();
}

Engine::Image* AddPicture(Engine::GameObject& parent, const std::string& name,
                          std::string_view sprite, Engine::Vector2 size, Engine::Vector2 at);
Engine::Text* AddText(Engine::GameObject& parent, const std::string& name, std::string text,
                      float fontSize, Engine::Vector2 size, Engine::Vector2 at);
// A picture that answers clicks.
Engine::Button* AddButton(Engine::GameObject& parent, const std::string& name,
                          std::string_view sprite, Engine::Vector2 size, Engine::Vector2 at);
// A pill (mint unless `pill` names another) carrying `label` in bold ink: a dialog's
// action in words.
Engine::Button* AddLabelledButton(Engine::GameObject& parent, const std::string& name,
                                  std::string label, Engine::Vector2 size, Engine::Vector2 at,
                                  std::string_view pill = "ui/pill/mint");
// The round close button in the dialog's top-right corner (the caller wires its click).
Engine::Button* AddCloseButton(LFramework::PopupBehaviour& dialog);

}  // namespace Game::PopupFrameTemplate
