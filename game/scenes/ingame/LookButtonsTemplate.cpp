#include "game/scenes/ingame/LookButtonsTemplate.h"

#include <string>
#include <string_view>

#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/scenes/ingame/IngameUILayout.h"

namespace Game {

namespace {

// Canvas units of the 1080 x 1920 layout.
constexpr Engine::Vector2 kPanelSize{220, 640};
constexpr float kPanelOutX = 260;  // the panel's shift past the right edge
constexpr Engine::Vector2 kButtonSize{160, 168};
constexpr float kButtonSpacing = 210;
// The panel's centre: a little in from the right edge, above the middle of the screen.
constexpr Engine::Vector2 kPanelAt{-kPanelSize.x * 0.5f - 16, 120};
constexpr float kButtonOutX = 300;
constexpr float kPanelSeconds = 0.35f;
constexpr float kButtonSeconds = 0.3f;

Engine::RectTransform& AddRect(Engine::Transform& parent, const std::string& name,
                               Engine::Vector2 size, Engine::Vector2 at) {
    return IngameUILayout::AddRect(parent, name, IngameUILayout::kCentre, size, at);
}

// Slides `rect` along x between its place (in) and `outX` further right.
UIMove& AddSlide(Engine::RectTransform& rect, float outX, float seconds) {
    const float in = rect.AnchoredPosition().x;
    return IngameUILayout::AddHorizontalSlide(rect, in, in + outX, seconds);
}

template <class T>
T* AddLookButton(Engine::Transform& panel, const std::string& name, std::string_view picture,
                 float y) {
    Engine::RectTransform& rect = AddRect(panel, name, kButtonSize, {0, y});
    rect.gameObject().AddComponent<Engine::Image>()->SetSprite(
        Engine::SpriteLibrary::Find(picture));
    auto* button = rect.gameObject().AddComponent<Engine::Button>();
    auto* look = rect.gameObject().AddComponent<T>();
    look->uiMove = &AddSlide(rect, kButtonOutX, kButtonSeconds);
    button->onClick.Subscribe([ref = Engine::Ref<T>(look)] {
        if (ref) ref->OnClick();
    });
    return look;
}

}  // namespace

LookButtons BuildLookButtons(Engine::Canvas& canvas) {
    Engine::RectTransform& panel = AddRect(canvas.transform(), "LookButtons", kPanelSize, kPanelAt);
    panel.SetAnchors({1, 0.5f}, {1, 0.5f});
    LookButtons buttons;
    buttons.root = &panel.gameObject();
    buttons.panel = panel.gameObject().AddComponent<IngameHandBGManager>();
    buttons.panel->uiMoveTween = &AddSlide(panel, kPanelOutX, kPanelSeconds);
    buttons.nailType = AddLookButton<ButtonNailType>(panel, "ButtonNailType",
                                                     "ui/button/nail-shape", kButtonSpacing);
    buttons.skin = AddLookButton<ButtonSkin>(panel, "ButtonSkin", "ui/button/skin", 0);
    buttons.background =
        AddLookButton<ButtonBG>(panel, "ButtonBG", "ui/button/background", -kButtonSpacing);
    return buttons;
}

}  // namespace Game
