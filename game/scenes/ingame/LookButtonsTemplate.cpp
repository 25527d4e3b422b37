/*
 * Builds the row of look buttons on a canvas and returns pointers to its parts. Two levels of
 * sliding are set up: the panel has its own slide, which carries the whole row, and three of the
 * buttons have one each inside the panel. Taps go from each Button to its look component, or to
 * the panel's manager for the hand colour. Each rectangle is placed before its slide is added,
 * because the slide takes the current position as the place to return to.
 */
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
constexpr Engine::Vector2 kButtonSize{160, 168};
// With buttons 160 wide, this leaves 30 units between neighbours.
constexpr float kButtonSpacing = 190;
// Four buttons span three spacings and one button width: 3 * 190 + 160 = 730, and the extra 40
// leaves 20 at either side, 770 in all.
constexpr Engine::Vector2 kPanelSize{3 * kButtonSpacing + kButtonSize.x + 40, 220};
// The panel's middle above the bottom edge: the bottom row, below the set in the overview.
constexpr float kPanelY = IngameUILayout::kBottomRowY;
// The panel's and the buttons' shifts down past the bottom edge.
constexpr float kPanelOutY = -(kPanelY + kPanelSize.y / 2);
// A shift inside the panel. With the panel in place it brings a button's middle to 110 + 16 = 126
// below the canvas's edge, so its top, 84 higher, is still 42 below.
constexpr float kButtonOutY = kPanelOutY - IngameUILayout::kControlGap;
constexpr float kPanelSeconds = 0.35f;
constexpr float kButtonSeconds = 0.3f;

Engine::RectTransform& AddRect(Engine::Transform& parent, const std::string& name,
                               Engine::Vector2 size, Engine::Vector2 at) {
    return IngameUILayout::AddRect(parent, name, IngameUILayout::kCentre, size, at);
}

// Slides `rect` along y between its place (in) and `outY` further down.
UIMove& AddSlide(Engine::RectTransform& rect, float outY, float seconds) {
    // `outY` is added to the current y, so it must be negative to go down. The panel goes from
    // kPanelY to -110, half its height below the edge.
    const float in = rect.AnchoredPosition().y;
    return IngameUILayout::AddVerticalSlide(rect, in, in + outY, seconds);
}

// T has to offer a `uiMove` field and an `OnClick` method, the only things used of it here.
template <class T>
T* AddLookButton(Engine::Transform& panel, const std::string& name, std::string_view picture,
                 float x) {
    Engine::RectTransform& rect = AddRect(panel, name, kButtonSize, {x, 0});
    rect.gameObject().AddComponent<Engine::Image>()->SetSprite(
        Engine::SpriteLibrary::Find(picture));
    auto* button = rect.gameObject().AddComponent<Engine::Button>();
    auto* look = rect.gameObject().AddComponent<T>();
    look->uiMove = &AddSlide(rect, kButtonOutY, kButtonSeconds);
    // The handler holds a Ref and tests it on each tap, so a tap does nothing once the reference
    // is empty.
    button->onClick.Subscribe([ref = Engine::Ref<T>(look)] {
        if (ref) ref->OnClick();
    });
    return look;
}

}  // namespace

LookButtons BuildLookButtons(Engine::Canvas& canvas, float x) {
    Engine::RectTransform& panel =
        AddRect(canvas.transform(), "LookButtons", kPanelSize, {x, kPanelY});
    // AddRect above anchors at the parent's middle, but kPanelY is measured from the bottom edge,
    // so the panel is anchored again here.
    panel.SetAnchors(IngameUILayout::kBottom, IngameUILayout::kBottom);
    LookButtons buttons;
    buttons.root = &panel.gameObject();
    buttons.panel = panel.gameObject().AddComponent<IngameHandBGManager>();
    buttons.panel->uiMoveTween = &AddSlide(panel, kPanelOutY, kPanelSeconds);
    buttons.nailType = AddLookButton<ButtonNailType>(
        panel, "ButtonNailType", "ui/button/nail-shape", -1.5f * kButtonSpacing);
    buttons.skin =
        AddLookButton<ButtonSkin>(panel, "ButtonSkin", "ui/button/skin", -0.5f * kButtonSpacing);
    buttons.background =
        AddLookButton<ButtonBG>(panel, "ButtonBG", "ui/button/background", 0.5f * kButtonSpacing);
    // The panel's own skin step: it moves with the panel.
    Engine::RectTransform& handColor =
        AddRect(panel, "ButtonHandColor", kButtonSize, {1.5f * kButtonSpacing, 0});
    handColor.gameObject().AddComponent<Engine::Image>()->SetSprite(
        Engine::SpriteLibrary::Find("ui/button/hand"));
    handColor.gameObject().AddComponent<Engine::Button>()->onClick.Subscribe(
        [ref = Engine::Ref<IngameHandBGManager>(buttons.panel)] {
            if (ref) ref->ChangeHandColor();
        });
    buttons.handColor = &handColor.gameObject();
    return buttons;
}

}  // namespace Game
