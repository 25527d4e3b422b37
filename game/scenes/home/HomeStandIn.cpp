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
#include "framework/scenes/SceneTransition.h"
#include "framework/scenes/SceneTransitionHelper.h"
#include "game/data/DataMain.h"
#include "game/data/GameStatic.h"
#include "game/data/LevelDataSO.h"
#include "game/scenes/ingame/IngameUILayout.h"

namespace Game::Scenes {

namespace {

using Engine::GameObject;
using namespace IngameUILayout;

constexpr Engine::Color kInk{0x6b / 255.0f, 0x4f / 255.0f, 0x8a / 255.0f, 1};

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

void BuildPanel(Engine::RectTransform& root, HomeStandIn& home) {
    AddLabel(root, "Title", "Glamoria", {1000, 200}, {0, 560}, 150, kInk);
    Engine::Image* panel =
        AddImage(root, "LevelPanel", "home/level-panel", kCentre, {760, 520}, {0, 60});
    panel->SetType(Engine::Image::Type::Sliced);
    const bool playable = HomeStandIn::HasNextLevel();
    const std::string reached =
        playable ? "Level " + std::to_string(DataMain::CurrentLevel() + 1) : "Well done!";
    AddLabel(panel->rectTransform(), "LevelCounter", reached, {700, 160}, {0, 110}, 110, kInk);
    const std::size_t made = DataMain::ScreenshotList().size();
    const std::string done = std::to_string(made) + (made == 1 ? " design made" : " designs made");
    AddLabel(panel->rectTransform(), "Designs", done, {700, 80}, {0, -10}, 52, kInk);
    if (!playable) {
        AddLabel(panel->rectTransform(), "AllDone", "Every level is done!", {700, 120}, {0, -150},
                 64, kInk);
        return;
    }
    Engine::Button* play = AddButton(panel->rectTransform(), "ButtonPlayLevel", "ui/pill/pink",
                                     kCentre, {460, 150}, {0, -150});
    play->GetComponent<Engine::Image>()->SetType(Engine::Image::Type::Sliced);
    AddLabel(RectOf(play->gameObject()), "Label", "Play", {440, 140}, {0, 0}, 80,
             Engine::Color::White());
    Engine::Ref<HomeStandIn> target(&home);
    play->onClick.Subscribe([target] {
        if (target) target->PlayLevelMode();
    });
}

}  // namespace

bool HomeStandIn::HasNextLevel() {
    const auto levels = LevelDataSO::Main();
    return levels && levels->HasLevel(DataMain::CurrentLevel());
}

void HomeStandIn::Start() {
    GameStatic::SetCurrentLevel(DataMain::CurrentLevel());
    StartCoroutine(IEUncover());
}

Engine::Routine HomeStandIn::IEUncover() {
    LFramework::SceneTransition* cover = LFramework::SceneTransition::Instance();
    if (!cover) co_return;
    co_await Engine::WaitUntil{[cover] { return cover->IsOverrideScreen(); }};
    cover->GoOut({});
    LFramework::LAudioManager::playSound(LFramework::LAudioManager::close_loading);
}

void HomeStandIn::PlayLevelMode() {
    if (leaving || !HasNextLevel()) return;
    leaving = true;
    GameStatic::SetGameplayType(EGameplayType::Level);
    GameStatic::SetCurrentLevel(DataMain::CurrentLevel());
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
    GameObject* go = GameObject::Create<Engine::RectTransform>("Canvas");
    go->SetLayer(Engine::kUILayer);
    go->AddComponent<Engine::CanvasScaler>();
    go->AddComponent<Engine::Canvas>();
    go->AddComponent<Engine::GraphicRaycaster>();
    auto* home = go->AddComponent<HomeStandIn>();
    BuildPanel(RectOf(*go), *home);
}

}  // namespace Game::Scenes
