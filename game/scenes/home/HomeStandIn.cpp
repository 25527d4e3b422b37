/*
 * Builds a plain one-canvas home screen with a backdrop, a panel showing the player's level and
 * design count, a Play button and a free-design button. BuildHomeStandIn creates the canvas and
 * the HomeStandIn component first, because the Play button keeps a Ref to it. At start the
 * component copies the saved level into GameStatic and lifts the scene transition's cover. Play
 * then records the mode and level there and loads the Ingame scene, behind the cover if there is
 * one. The panel's texts are read once, while it is built.
 */
#include "game/scenes/home/HomeStandIn.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Text.h"
#include "framework/audio/LAudioManager.h"
#include "framework/popups/PopupBehaviour.h"
#include "framework/popups/PopupHelper.h"
#include "framework/popups/PopupRootSetter.h"
#include "framework/scenes/SceneTransition.h"
#include "framework/scenes/SceneTransitionHelper.h"
#include "game/data/DataMain.h"
#include "game/data/GameStatic.h"
#include "game/data/LevelDataSO.h"
#include "game/scenes/ingame/FreeDesignPopups.h"
#include "game/scenes/ingame/IngameUILayout.h"

namespace Game::Scenes {

namespace {

using Engine::GameObject;
using namespace IngameUILayout;

constexpr Engine::Color kInk{0x6b / 255.0f, 0x4f / 255.0f, 0x8a / 255.0f, 1};

// Hides the AddLabel of IngameUILayout only through its different parameters: this one takes no
// anchor and is always centred. Labels ignore raycasts, so a click on a caption reaches the button
// behind it.
Engine::Text* AddLabel(Engine::Transform& parent, const std::string& name, std::string text,
                       Engine::Vector2 size, Engine::Vector2 at, float fontSize,
                       Engine::Color color) {
    auto* label =
        AddRect(parent, name, kCentre, size, at).gameObject().AddComponent<Engine::Text>();
    label->SetText(std::move(text));
    label->SetFontSize(fontSize);
    label->SetColor(color);
    label->SetAlignment(Engine::TextAnchor::MiddleCenter);
    label->SetFont(Engine::FontLibrary::Current().DefaultFont(Engine::FontWeight::Bold));
    label->SetRaycastTarget(false);
    return label;
}

void BuildBackdrop() {
    auto* camera = GameObject::Create("Main Camera")->AddComponent<Engine::Camera>();
    camera->SetMain(true);
    camera->SetOrthographicSize(9.6f);
    camera->SetBackgroundColor({0.94f, 0.9f, 1.0f, 1});
    camera->transform().SetPosition({0, 0, -10});
    auto* bg = GameObject::Create("Background")->AddComponent<Engine::SpriteRenderer>();
    bg->SetSprite(Engine::SpriteLibrary::Find("bg/ingame/lavender"));
    bg->transform().SetLocalScale({1.4f, 1.05f, 1});
}

// A pill button with a white label.
Engine::Button* AddPillButton(Engine::RectTransform& parent, const std::string& name,
                              std::string_view pill, const std::string& text, Engine::Vector2 size,
                              Engine::Vector2 at) {
    Engine::Button* button = AddButton(parent, name, pill, kCentre, size, at);
    // The picture is found on the button's own object. Slicing keeps the rounded ends in shape
    // when the pill is stretched to another size.
    button->GetComponent<Engine::Image>()->SetType(Engine::Image::Type::Sliced);
    // The caption leaves 10 units free at each side and 5 above and below: a 560 by 150 pill gets
    // a 540 by 140 label.
    AddLabel(RectOf(button->gameObject()), "Label", text, {size.x - 20, size.y - 10}, {0, 0}, 80,
             Engine::Color::White());
    return button;
}

// The way into a free design: the dialog that asks for a hand or a foot.
void BuildFreeDesignButton(Engine::RectTransform& root) {
    Engine::Button* design = AddPillButton(root, "ButtonFreeDesign", "ui/pill/lilac", "Free design",
                                           {560, 150}, {0, -420});
    design->onClick.Subscribe([] {
        // A second click while a dialog is open is ignored, so the hand-or-foot question can't be
        // stacked on itself.
        if (LFramework::PopupBehaviour::PopupCount() == 0)
            LFramework::PopupHelper::Create(PopupFreeDesignTemplate());
    });
}

void BuildPanel(Engine::RectTransform& root, HomeStandIn& home) {
    AddLabel(root, "Title", "Glamoria", {1000, 200}, {0, 560}, 150, kInk);
    Engine::Image* panel =
        AddImage(root, "LevelPanel", "home/level-panel", kCentre, {760, 520}, {0, 60});
    panel->SetType(Engine::Image::Type::Sliced);
    const int reached = DataMain::CurrentLevel();
    // Levels are counted from 0 in the saved data and from 1 on screen: a new player at 0 sees
    // "Level 1".
    AddLabel(panel->rectTransform(), "LevelCounter", "Level " + std::to_string(reached + 1),
             {700, 160}, {0, 110}, 110, kInk);
    const std::size_t made = DataMain::ScreenshotList().size();
    // Only exactly one design takes the singular, so an empty list reads "0 designs made".
    const std::string done = std::to_string(made) + (made == 1 ? " design made" : " designs made");
    AddLabel(panel->rectTransform(), "Designs", done, {700, 80}, {0, -10}, 52, kInk);
    // With no level left, the message takes the place of the Play button, and the return keeps the
    // button from being built over it.
    if (!HomeStandIn::HasNextLevel()) {
        AddLabel(panel->rectTransform(), "AllDone", "Every level is done!", {700, 120}, {0, -150},
                 64, kInk);
        return;
    }
    Engine::Button* play = AddPillButton(panel->rectTransform(), "ButtonPlayLevel", "ui/pill/pink",
                                         "Play", {460, 150}, {0, -150});
    Engine::Ref<HomeStandIn> target(&home);
    play->onClick.Subscribe([target] {
        if (target) target->PlayLevelMode();
    });
}

}  // namespace

// The saved level is an index into the list: with 3 levels, 2 still has one to play and 3 doesn't.
// Missing level data counts as nothing left to play.
bool HomeStandIn::HasNextLevel() {
    const auto levels = LevelDataSO::Main();
    return levels && DataMain::CurrentLevel() < static_cast<int>(levels->LevelList().size());
}

void HomeStandIn::Start() {
    GameStatic::SetCurrentLevel(DataMain::CurrentLevel());
    StartCoroutine(IEUncover());
}

// Runs as a coroutine because the cover may still be closing when this scene starts. Opening it
// waits until it fills the screen. Without a cover the routine ends at once, and the sound is
// skipped too.
Engine::Routine HomeStandIn::IEUncover() {
    LFramework::SceneTransition* cover = LFramework::SceneTransition::Instance();
    if (!cover) co_return;
    co_await Engine::WaitUntil{[cover] { return cover->IsOverrideScreen(); }};
    cover->GoOut({});
    LFramework::LAudioManager::playSound(LFramework::LAudioManager::close_loading);
}

void HomeStandIn::PlayLevelMode() {
    // Once a start is under way, further clicks are dropped; otherwise a click during the closing
    // cover would load the scene twice. The level check is repeated here for callers other than
    // the button.
    if (leaving || !HasNextLevel()) return;
    leaving = true;
    // The mode and level are set before the load is asked for, so they are in place by the time
    // the Ingame scene can read them.
    GameStatic::SetGameplayType(EGameplayType::Level);
    GameStatic::SetCurrentLevel(DataMain::CurrentLevel());
    // Captures nothing, so the cover can keep it and run it after this method has returned.
    const auto load = [] {
        LFramework::SceneTransitionHelper::Load(LFramework::ESceneName::Ingame);
    };
    if (LFramework::SceneTransition* cover = LFramework::SceneTransition::Instance())
        cover->GoIn(load, true);
    else
        load();
}

void BuildHomeStandIn(Engine::Scene&) {
    BuildBackdrop();
    // Created with a RectTransform from the start, since RectOf is called on this object further
    // down.
    GameObject* go = GameObject::Create<Engine::RectTransform>("Canvas");
    go->SetLayer(Engine::kUILayer);
    go->AddComponent<Engine::CanvasScaler>();
    go->AddComponent<Engine::Canvas>();
    go->AddComponent<Engine::GraphicRaycaster>();
    auto* home = go->AddComponent<HomeStandIn>();
    BuildPanel(RectOf(*go), *home);
    BuildFreeDesignButton(RectOf(*go));
    // The free-design dialog opens over the panel.
    AddStretched(RectOf(*go), "Popups").gameObject().AddComponent<LFramework::PopupRootSetter>();
}

}  // namespace Game::Scenes
