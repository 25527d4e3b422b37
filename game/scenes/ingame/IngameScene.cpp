#include "game/scenes/ingame/IngameScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/paint/ColorRatioWatcher.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderService.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "game/data/ContentProblems.h"
#include "game/data/LevelDataSO.h"
#include "game/data/LevelInforDataSO.h"
#include "game/data/SpriteFactorySO.h"
#include "game/ingame/DataIntent.h"
#include "game/ingame/HandEventManager.h"
#include "game/ingame/IngameManager.h"
#include "game/scenes/ingame/IngameEffects.h"
#include "game/scenes/ingame/IngameLayout.h"
#include "game/scenes/ingame/NailSetBuilder.h"
#include "game/scenes/ingame/NavigationBuilder.h"
#include "game/scenes/ingame/PaintingAssembly.h"
#include "game/scenes/ingame/PickerStrips.h"
#include "game/scenes/ingame/StepGuideBuilder.h"

namespace Game::Scenes {

namespace {

using Engine::GameObject;

// The record the free design's nails carry; the level mode reads the level list.
constexpr std::string_view kFreeDesignRecord = "Levels/FreeDesign";
// The polish counts as covering the nail once the target marker holds more than this
// share of the texels inside the nail's shape.
constexpr float kCoveredShare = 0.88f;
constexpr Engine::Color kSkyColor{1.0f, 0.9f, 0.94f, 1};
// Brushes for a zoomed nail some 4.6 units wide: the medium one a fifth of it.
constexpr PaintingAssembly::BrushSizes kBrushSizes{0.55f, 0.95f, 0.95f};

Engine::Camera* BuildCamera(const std::string& name, Engine::Vector3 position, float size) {
    auto* camera = GameObject::Create(name)->AddComponent<Engine::Camera>();
    camera->transform().SetPosition(position);
    camera->SetOrthographicSize(size);
    camera->SetBackgroundColor(kSkyColor);
    return camera;
}

// The ingame background, stretched over everything either camera sees.
Engine::SpriteRenderer* BuildBackground() {
    auto* go = GameObject::Create("Background");
    go->transform().SetPosition({kLevelCameraPosition.x, kLevelCameraPosition.y, 0});
    auto* bg = go->AddComponent<Engine::SpriteRenderer>();
    const std::vector<Engine::SpritePtr> backgrounds = SpriteFactorySO::IngameBackgrounds();
    if (!backgrounds.empty()) bg->SetSprite(backgrounds.front());
    bg->SetSortingOrder(kBackgroundOrder);
    // The pictures are 9:16; this covers the level camera on screens up to 3:4 and the
    // picture camera below it.
    const float height = 2 * kLevelCameraSize + 2;
    go->transform().SetLocalScale({height / 19.2f * 1.35f, height / 19.2f, 1});
    return bg;
}

Engine::Canvas* BuildCanvas(const std::string& name, int order) {
    GameObject* go = GameObject::Create<Engine::RectTransform>(name);
    go->SetLayer(Engine::kUILayer);
    go->AddComponent<Engine::CanvasScaler>();
    auto* canvas = go->AddComponent<Engine::Canvas>();
    canvas->SetSortingOrder(order);
    go->AddComponent<Engine::GraphicRaycaster>();
    return canvas;
}

HandEventManager* BuildInputRouter(Engine::Camera& camera, Engine::GameObject& glow) {
    auto* go = GameObject::Create("HandEventManager");
    auto* router = go->AddComponent<HandEventManager>();
    router->cam = &camera;
    router->handDownBlick = &glow;
    router->fillWatcher = go->AddComponent<Engine::ColorRatioWatcher>();
    router->fillWatcher->SetWatchedColor({1, 0, 0, 1});
    router->fillWatcher->SetRange(0, kCoveredShare);
    return router;
}

}  // namespace

void BuildIngameScene(Engine::Scene&) {
    auto& layers = Engine::RenderService::Current().sortingLayers();
    layers.Add(std::string(NailLayer::kItemSortingLayer));
    layers.Add(std::string(NailLayer::kUISortingLayer));

    Engine::Camera* camera = BuildCamera("Main Camera", kLevelCameraPosition, kLevelCameraSize);
    camera->SetMain(true);
    Engine::Camera* pictureCamera =
        BuildCamera("PictureCamera", kPictureCameraPosition, kPictureCameraSize);
    pictureCamera->SetAspect(static_cast<float>(kPictureWidth) / kPictureHeight);
    pictureCamera->SetEnabled(false);
    BuildBackground();

    const NailSetParts hand = BuildNailSet(EDesignType::Nail);
    const NailSetParts foot = BuildNailSet(EDesignType::ToeNail);

    Engine::Canvas* controls = BuildCanvas("Canvas", kControlsCanvasOrder);
    Engine::Canvas* overlay = BuildCanvas("CanvasOverlay", kOverlayCanvasOrder);
    const IngameEffects effects = BuildIngameEffects(*camera, overlay->rectTransform());
    BuildInputRouter(*camera, *effects.fingerGlow);

    BrushManager* brushes =
        PaintingAssembly::BuildBrushes(camera, Engine::kEverythingLayerMask, kBrushSizes);
    PaintingAssembly::BuildBrushTip(camera, kBrushSizes);
    PaintingAssembly::BuildBrushControls(controls->rectTransform(), *brushes);
    PaintCapUI* cap = PaintingAssembly::BuildPaintCap(controls->rectTransform());
    auto* intent = GameObject::Create("DataIntent")->AddComponent<DataIntent>();
    PickerStrips::BuildPickerStrips(*controls, *intent, cap);
    BuildStepGuide(*controls, nullptr);
    // The hide-interface button stays on its own canvas while the others go.
    Engine::Canvas* navigation = BuildCanvas("CanvasNavigation", kNavigationCanvasOrder);
    BuildIngameNavigation(*navigation, {controls});

    auto* driverObject = GameObject::Create("IngameManager");
    auto* driver = driverObject->AddComponent<IngameManager>();
    driver->hand = hand.set;
    driver->foot = foot.set;
    driver->levelDataSO = LevelDataSO::Main();
    ContentProblems problems;
    driver->freeHandSO = LevelInforDataSO::Load(kFreeDesignRecord, problems);
    driver->dataIntent = intent;
    driver->vfxFullScreen = effects.celebration;
    driver->flashImage = effects.flash;
    driver->brushManager = brushes;
    auto* capture = driverObject->AddComponent<Engine::ScreenCapture>();
    capture->SetCameras({pictureCamera});
    capture->SetSize(kPictureWidth, kPictureHeight);
    driver->screenCapture = capture;
}

}  // namespace Game::Scenes
