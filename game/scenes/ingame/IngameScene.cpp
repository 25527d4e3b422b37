#include "game/scenes/ingame/IngameScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/paint/ColorRatioWatcher.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderService.h"
#include "framework/popups/PopupRootSetter.h"
#include "game/data/ContentProblems.h"
#include "game/data/LevelDataSO.h"
#include "game/data/LevelInforDataSO.h"
#include "game/ingame/DataIntent.h"
#include "game/ingame/HandEventManager.h"
#include "game/ingame/IngameManager.h"
#include "game/ingame/MarkerColors.h"
#include "game/scenes/ingame/CaptureAssembly.h"
#include "game/scenes/ingame/ComboTemplate.h"
#include "game/scenes/ingame/IngameBackgroundTemplate.h"
#include "game/scenes/ingame/IngameEffects.h"
#include "game/scenes/ingame/IngameLayout.h"
#include "game/scenes/ingame/IngameUILayout.h"
#include "game/scenes/ingame/LookButtonsTemplate.h"
#include "game/scenes/ingame/MascotTemplate.h"
#include "game/scenes/ingame/NailSetBuilder.h"
#include "game/scenes/ingame/NavigationBuilder.h"
#include "game/scenes/ingame/PaintingAssembly.h"
#include "game/scenes/ingame/PickerStrips.h"
#include "game/scenes/ingame/StepGuideBuilder.h"
#include "game/scenes/ingame/TutorialAssembly.h"

namespace Game::Scenes {

namespace {

using Engine::GameObject;

// The record the free design's nails carry; the level mode reads the level list.
constexpr std::string_view kFreeDesignRecord = "Levels/FreeDesign";
// The polish counts as covering the nail once the target marker holds more than this
// share of the texels inside the nail's shape.
constexpr float kCoveredShare = 0.85f;
// Where the close-ups bring the nail being worked on, in canvas units from the screen's
// centre (the level's camera shows it left of the pickers' strips).
constexpr Engine::Vector2 kLevelZoomedNailOnScreen{-200, 80};
constexpr Engine::Vector2 kFreeZoomedNailOnScreen{-24, -60};
constexpr Engine::Color kSkyColor{1.0f, 0.9f, 0.94f, 1};
// Brushes for a zoomed nail some 4.6 units wide: the medium one a fifth of it.
constexpr PaintingAssembly::BrushSizes kBrushSizes{0.55f, 0.95f, 0.95f};

// Position and size are all that differ between the two cameras at this point; main flag, aspect
// and culling are set by the caller.
Engine::Camera* BuildCamera(const std::string& name, Engine::Vector3 position, float size) {
    auto* camera = GameObject::Create(name)->AddComponent<Engine::Camera>();
    camera->transform().SetPosition(position);
    camera->SetOrthographicSize(size);
    camera->SetBackgroundColor(kSkyColor);
    return camera;
}

// Each camera has its own backdrop, on an object layer the other one leaves out.
void BuildBackdrop(Engine::Camera& camera, int layer, int otherLayer) {
    IngameBGManager* backdrop = BuildIngameBackground(camera);
    backdrop->gameObject().SetLayer(layer);
    // Clears one bit and keeps the rest of the mask. For the level camera the other layer is 9, so
    // bit 9 (value 512) goes out. Without this each camera could also draw the picture that hangs
    // from the other one.
    camera.SetCullingMask(camera.CullingMask() & ~(1u << otherLayer));
}

HandEventManager* BuildInputRouter(Engine::Camera& camera, Engine::GameObject& glow) {
    auto* go = GameObject::Create("HandEventManager");
    auto* router = go->AddComponent<HandEventManager>();
    router->cam = &camera;
    router->handDownBlick = &glow;
    // The watcher sits on the router's own object and measures the target marker's colour, so the
    // router can tell when enough of the nail is painted.
    router->fillWatcher = go->AddComponent<Engine::ColorRatioWatcher>();
    router->fillWatcher->SetWatchedColor(MarkerColors::kRight);
    router->fillWatcher->SetRange(0, kCoveredShare);
    return router;
}

// The two design scenes share their world, their painting, their look and navigation
// controls and the driver; the level mode adds the pickers' strips, the mascot and the
// step guide, the free design its step tabs, the pattern slider and the capture button
// (its pickers are dialogs opened by the tabs).
void BuildDesignScene(bool levelMode) {
    auto& layers = Engine::RenderService::Current().sortingLayers();
    layers.Add(std::string(NailLayer::kItemSortingLayer));
    layers.Add(std::string(NailLayer::kUISortingLayer));

    Engine::Camera* camera = BuildCamera(
        "Main Camera", levelMode ? kLevelCameraPosition : kFreeCameraPosition, kLevelCameraSize);
    camera->SetMain(true);
    Engine::Camera* pictureCamera =
        BuildCamera("PictureCamera", kPictureCameraPosition, kPictureCameraSize);
    pictureCamera->SetAspect(static_cast<float>(kPictureWidth) / kPictureHeight);
    pictureCamera->SetEnabled(false);
    BuildBackdrop(*camera, kLevelBackdropLayer, kPictureBackdropLayer);
    BuildBackdrop(*pictureCamera, kPictureBackdropLayer, kLevelBackdropLayer);

    const NailSetParts hand = BuildNailSet(EDesignType::Nail);
    const NailSetParts foot = BuildNailSet(EDesignType::ToeNail);

    Engine::Canvas* controls = IngameUILayout::AddCanvas("Canvas", kControlsCanvasOrder);
    Engine::Canvas* overlay = IngameUILayout::AddCanvas("CanvasOverlay", kOverlayCanvasOrder);
    // Dialogs open over everything but the flash.
    IngameUILayout::AddStretched(overlay->rectTransform(), "Popups")
        .gameObject()
        .AddComponent<LFramework::PopupRootSetter>();
    const IngameEffects effects = BuildIngameEffects(*camera, overlay->rectTransform());
    BuildInputRouter(*camera, *effects.fingerGlow);

    BrushManager* brushes =
        PaintingAssembly::BuildBrushes(camera, Engine::kEverythingLayerMask, kBrushSizes);
    // The glow of a painting finger goes where the brush tip follows the finger.
    PaintBrushManager* tip = PaintingAssembly::BuildBrushTip(camera, kBrushSizes);
    effects.fingerGlow->transform().SetParent(&tip->transform(), false);
    PaintingAssembly::BuildBrushControls(
        controls->rectTransform(), *brushes,
        levelMode ? PaintingAssembly::kBrushRowAt : PaintingAssembly::kFreeBrushRowAt);
    PaintCapUI* cap = PaintingAssembly::BuildPaintCap(controls->rectTransform());
    auto* intent = GameObject::Create("DataIntent")->AddComponent<DataIntent>();
    FreeDesignStepControls steps;
    if (levelMode) {
        PickerStrips::BuildPickerStrips(*controls, *intent, cap);
        UIMascot* mascot = BuildMascot(*controls);
        BuildStepGuide(*controls, mascot);
    } else {
        steps = BuildFreeDesignStepControls(*controls);
        PaintingAssembly::BuildPatternSlider(controls->rectTransform());
        BuildButtonCapture(controls->gameObject());
    }
    BuildLookButtons(*controls, levelMode ? kLookButtonsBesideMascotX : 0);
    BuildComboController(*camera);
    // The hide-interface button stays on its own canvas while the others go.
    Engine::Canvas* navigation =
        IngameUILayout::AddCanvas("CanvasNavigation", kNavigationCanvasOrder);
    BuildIngameNavigation(*navigation, {controls});
    // The free design is where a new player is guided through a first design.
    MaskUI* mask = BuildTutorialMask(*camera, !levelMode);
    BuildDemonstrations(levelMode ? kLevelZoomedNailOnScreen : kFreeZoomedNailOnScreen);
    if (!levelMode) BuildGuidedDesign(*mask, hand, steps);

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
    BuildCapture(*driver, {pictureCamera});
}

}  // namespace

void BuildIngameScene(Engine::Scene&) {
    BuildDesignScene(true);
}

void BuildIngame2Scene(Engine::Scene&) {
    BuildDesignScene(false);
}

}  // namespace Game::Scenes
