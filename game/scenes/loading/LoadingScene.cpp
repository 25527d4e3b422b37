/*
 * Builds the loading screen: a canvas with the background, logo, spinner, label, puppet and
 * progress bar, and the Loading component that is handed the parts that change. Everything visible
 * sits in one content object with a CanvasGroup, beside a separate root for popups.
 */
#include "game/scenes/loading/LoadingScene.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PuppetGraphic.h"
#include "framework/popups/PopupRootSetter.h"
#include "game/home/CanvasBehaviour.h"
#include "game/home/Loading.h"
#include "game/scenes/ingame/IngameUILayout.h"
#include "game/scenes/ingame/MascotTemplate.h"

namespace Game::Scenes {

namespace {

using namespace IngameUILayout;

constexpr std::string_view kLoaderPuppet = "Art/puppets/loader.json";
// Canvas units per puppet unit: the character on its cloud stands some 6.5 units tall.
constexpr float kLoaderScale = 105;
constexpr Engine::Vector2 kBarSize{760, 64};
// Counted from the middle of the 1920 high screen, so the bar stands 320 units above the bottom.
// The spinner and the label are placed from it, at -530 and -720.
constexpr float kBarY = -640;
constexpr Engine::Color kInk{0x6b / 255.0f, 0x4f / 255.0f, 0x8a / 255.0f, 1};

// With the pivot at the bottom middle, y -420 is where the character stands, and the scale makes
// it grow upwards: 6.5 x 105 is about 683 units, within the 700 of the rectangle.
Engine::PuppetAnimation* AddLoader(Engine::RectTransform& parent) {
    Engine::RectTransform& rect = AddRect(parent, "Loader", kCentre, {500, 700}, {0, -420});
    rect.SetPivot({0.5f, 0});
    Engine::PuppetAnimation* puppet = AddPuppet(rect, "Puppet", kLoaderPuppet, kLoaderScale);
    // Done first, so that the graphic and Loading both receive a puppet that is already set up.
    puppet->Initialize(true);
    auto* graphic = rect.gameObject().AddComponent<Engine::PuppetGraphic>();
    graphic->SetRaycastTarget(false);
    graphic->SetPuppet(puppet);
    return puppet;
}

// The fill is 740 by 44, which leaves a rim of 10 on each side of the frame. It starts empty; an
// amount of 0.5 would show 370 units of it.
Engine::Image* AddBar(Engine::RectTransform& parent) {
    Engine::Image* frame =
        AddImage(parent, "BarFrame", "loading/bar-frame", kCentre, kBarSize, {0, kBarY});
    frame->SetType(Engine::Image::Type::Sliced);
    Engine::Image* fill = AddImage(frame->rectTransform(), "BarFill", "loading/bar-fill", kCentre,
                                   kBarSize - Engine::Vector2{20, 20}, {0, 0});
    fill->SetType(Engine::Image::Type::Filled);
    fill->SetFillMethod(Engine::Image::FillMethod::Horizontal);
    fill->SetFillAmount(0);
    return fill;
}

}  // namespace

void BuildLoadingScene(Engine::Scene&) {
    Engine::Canvas* canvas = AddCanvas("CanvasLoading", kLoadingCanvasOrder);
    canvas->gameObject().AddComponent<CanvasBehaviour>();
    Engine::RectTransform& content = AddStretched(canvas->rectTransform(), "Content");
    // The group is on the content, not on the canvas, so fading it leaves the popups beside it
    // untouched.
    auto* group = content.gameObject().AddComponent<Engine::CanvasGroup>();
    AddImage(content, "Background", "loading/bg", kCentre, {1080, 1920}, {0, 0});
    AddImage(content, "Logo", "loading/logo", kCentre, {900, 300}, {0, 620});
    Engine::Image* spinner =
        AddImage(content, "Spinner", "loading/spinner", kCentre, {120, 120}, {0, kBarY + 110});
    AddLabel(content, "Label", "Loading...", kCentre, {600, 80}, {0, kBarY - 80}, 52, kInk);

    auto* driver = canvas->gameObject().AddComponent<Loading>();
    driver->canvasGroup = group;
    driver->anim = AddLoader(content);
    driver->rotationTrans = &spinner->rectTransform();
    driver->loadingBar = AddBar(content);
    // The first start's questions open over the loading screen.
    AddStretched(canvas->rectTransform(), "Popups")
        .gameObject()
        .AddComponent<LFramework::PopupRootSetter>();
}

}  // namespace Game::Scenes
