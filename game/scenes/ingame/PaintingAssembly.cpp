/*
 * Assembles the painting tools as object trees and wires their components together, leaving the
 * behaviour to those components. The world-space pieces are the brushes, the tip and a nail's
 * polish collider and counter; the rest are interface pieces on a canvas. BuildBrushes has to run
 * before BuildBrushControls, which reads the current brush and gives the manager its button strip.
 * BuildBrushes and BuildBrushTip should be given the same sizes, or the outline will not match the
 * stroke. The panels that start hidden hang under holders that stay active, so components on the
 * holders keep working.
 */
#include "game/scenes/ingame/PaintingAssembly.h"

#include <string>
#include <string_view>

#include "engine/paint/ColorCounter.h"
#include "engine/paint/DecalPainter.h"
#include "engine/paint/PaintPointer.h"
#include "engine/paint/Paintable.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Slider.h"
#include "game/data/SpriteFactorySO.h"
#include "game/ingame/MarkerColors.h"
#include "game/ingame/NailLayer.h"
#include "game/ingame/ui/ButtonBrush.h"
#include "game/ingame/ui/PaintCapItem.h"
#include "game/scenes/ingame/IngameUILayout.h"

namespace Game::PaintingAssembly {

namespace {

constexpr float kBrushHardness = 0.8f;
// This table, the two picture tables below and the local `fields` arrays are matched by index, so
// a new kind or a changed order has to be made in all of them.
constexpr EPaintType kPaintTypes[] = {EPaintType::Glossy, EPaintType::Gradient,
                                      EPaintType::Glitter};
constexpr std::string_view kTipPictures[] = {"brush/tip-solid", "brush/tip-gradient",
                                             "brush/tip-glitter"};
constexpr std::string_view kBristlePictures[] = {"brush/bristle-solid", "brush/bristle-gradient",
                                                 "brush/bristle-glitter"};
// The polish picture fills this much of the size outline.
constexpr float kTipInOutline = 0.85f;

// The brush buttons of the row (as tall as the bottom row), and where the free design's
// row slides down to, out of view.
constexpr Engine::Vector2 kButtonSize{170, IngameUILayout::kBottomRowHeight};
constexpr float kButtonGap = 30;
constexpr float kRowOutY = -200;

// The cap's brush: a handle above the bristles, seen through the mask.
constexpr Engine::Vector2 kCapBrushSize{PaintCapUI::kMaskWidth, 126};

// The pattern slider's panel along the bottom edge.
constexpr Engine::Vector2 kSliderPanelSize{860, 150};
// Above the free design's step tabs and arrows, below the zoomed nail.
constexpr float kSliderInY = kFreeBrushRowAt.y;
// The panel is 150 tall, so with its middle at -200 its top edge is at -125, wholly below the
// canvas.
constexpr float kSliderOutY = -200;

// The cast is unchecked: pass only objects created with a RectTransform, as AddRect does.
Engine::RectTransform& Rect(Engine::GameObject& go) {
    return static_cast<Engine::RectTransform&>(go.transform());
}

// Leaves the anchors at their defaults. A caller that sets other anchors afterwards makes `at`
// count from those instead, as the brush row and slider panel do with the bottom edge.
Engine::GameObject* AddRect(Engine::Transform& parent, const std::string& name,
                            Engine::Vector2 size, Engine::Vector2 at) {
    auto* go = Engine::GameObject::Create<Engine::RectTransform>(name, &parent);
    go->SetLayer(Engine::kUILayer);
    Rect(*go).SetSizeDelta(size);
    Rect(*go).SetAnchoredPosition(at);
    return go;
}

// The picture still takes raycasts, so callers turn that off for pictures that should let a tap
// through to what lies behind.
Engine::Image* AddPicture(Engine::Transform& parent, const std::string& name,
                          std::string_view sprite, Engine::Vector2 size, Engine::Vector2 at) {
    auto* image = AddRect(parent, name, size, at)->AddComponent<Engine::Image>();
    image->SetSprite(Engine::SpriteLibrary::Find(sprite));
    image->SetPreserveAspect(true);
    return image;
}

// A material of its own that tints the picture by a polish colour row.
Engine::MaterialPtr PolishMaterial(const Engine::SpritePtr& picture, EPaintType kind) {
    if (!picture) return nullptr;
    return SpriteFactorySO::CreateColorMaterial(*picture, *picture, kind, 0);
}

// Falls back to 1 for a missing or zero-width picture, because the callers divide by the result.
float WidthOf(std::string_view sprite) {
    const Engine::SpritePtr picture = Engine::SpriteLibrary::Find(sprite);
    return picture && picture->Size().x > 0 ? picture->Size().x : 1;
}

// Puts the painter and the pointer that drives it on one object. The returned entry carries the
// size and kind by which the manager looks the brush up.
BrushInfor MakeBrush(Engine::Transform& parent, EBrushType size, EPaintType kind, float diameter,
                     Engine::Camera* camera, Engine::LayerMask paintLayers) {
    auto* go =
        Engine::GameObject::Create(std::string(NameOf(size)) + std::string(NameOf(kind)), &parent);
    auto* painter = go->AddComponent<Engine::DecalPainter>();
    painter->SetSize(diameter);
    painter->SetHardness(kBrushHardness);
    painter->SetPaintColor(MarkerColors::kWrong);
    // The eraser goes through the same setup as the other brushes and differs in its blend mode,
    // which replaces the painting of a colour.
    if (size == EBrushType::Eraser)
        painter->SetBlendMode({Engine::PaintBlendKind::Restore, Engine::Color::White()});
    auto* pointer = go->AddComponent<Engine::PaintPointer>();
    pointer->SetCamera(camera);
    pointer->SetLayerMask(paintLayers);
    // Rejects a press that begins over the interface, so tapping a button in front of a nail does
    // not also leave paint on it.
    pointer->SetPressFilter(
        [](Engine::Vector2 at) { return !Engine::EventSystem::Current().IsPointerOverUI(at); });
    return {size, kind, go, painter};
}

}  // namespace

BrushManager* BuildBrushes(Engine::Camera* camera, Engine::LayerMask paintLayers,
                           const BrushSizes& sizes) {
    auto* root = Engine::GameObject::Create("Brushes");
    auto* manager = root->AddComponent<BrushManager>();
    // Fills the list with two sizes times three kinds, then one eraser: seven entries. The eraser
    // has no variants and is filed under Glossy.
    for (EBrushType size : {EBrushType::Small, EBrushType::Medium}) {
        const float diameter = size == EBrushType::Small ? sizes.small : sizes.medium;
        for (EPaintType kind : kPaintTypes) {
            manager->listBrush.push_back(
                MakeBrush(root->transform(), size, kind, diameter, camera, paintLayers));
        }
    }
    manager->listBrush.push_back(MakeBrush(root->transform(), EBrushType::Eraser,
                                           EPaintType::Glossy, sizes.eraser, camera, paintLayers));
    // Chosen only once the list is complete, since the lookup needs the entry to be there, and
    // before RefreshBrush, which should see the choice.
    manager->currentBrush = manager->FindBrush(EBrushType::Medium, EPaintType::Glossy);
    manager->RefreshBrush();
    return manager;
}

PaintBrushManager* BuildBrushTip(Engine::Camera* camera, const BrushSizes& sizes) {
    auto* root = Engine::GameObject::Create("BrushTip");
    auto* tip = root->AddComponent<PaintBrushManager>();
    tip->cam = camera;
    const float ringWidth = WidthOf("brush/ring");
    // Makes one hidden size outline, scaled so that its picture is as wide as the brush's
    // diameter. A picture 2 units wide for a 0.5 brush gets the scale 0.5 / 2 = 0.25.
    const auto outline = [&](const char* name, std::string_view picture, float diameter) {
        auto* go = Engine::GameObject::Create(name, &root->transform());
        const float scale = diameter / WidthOf(picture);
        go->transform().SetLocalScale({scale, scale, 1});
        auto* renderer = go->AddComponent<Engine::SpriteRenderer>();
        renderer->SetSprite(Engine::SpriteLibrary::Find(picture));
        renderer->SetSortingLayerName(NailLayer::kUISortingLayer);
        // Draws the outline over the polish pictures, which share its sorting layer and keep the
        // default order.
        renderer->SetSortingOrder(1);
        go->SetActive(false);
        return go;
    };
    tip->bigContainer = outline("Medium", "brush/ring", sizes.medium);
    tip->smallContainer = outline("Small", "brush/ring", sizes.small);
    tip->easeContainer = outline("Eraser", "brush/eraser", sizes.eraser);

    // The polish pictures hang under the Medium outline, so they inherit its scale and disappear
    // with it; the Small and Eraser outlines have none.
    auto* pictures = Engine::GameObject::Create("Polish", &tip->bigContainer->transform());
    Engine::Ref<Engine::SpriteRenderer>* fields[] = {&tip->grossyRenderer, &tip->gradientRenderer,
                                                     &tip->glitterRenderer};
    for (std::size_t i = 0; i < 3; ++i) {
        auto* go =
            Engine::GameObject::Create(std::string(NameOf(kPaintTypes[i])), &pictures->transform());
        // Undoes the picture's own width and works in ring widths, because the parent's scale
        // already turns one ring width into the brush's diameter. For a medium brush of 0.5 the
        // polish comes out 0.85 * 0.5 = 0.425 wide.
        const float scale = kTipInOutline * ringWidth / WidthOf(kTipPictures[i]);
        go->transform().SetLocalScale({scale, scale, 1});
        auto* renderer = go->AddComponent<Engine::SpriteRenderer>();
        const Engine::SpritePtr picture = Engine::SpriteLibrary::Find(kTipPictures[i]);
        renderer->SetSprite(picture);
        renderer->SetSharedMaterial(PolishMaterial(picture, kPaintTypes[i]));
        renderer->SetSortingLayerName(NailLayer::kUISortingLayer);
        // Just the Glossy picture starts on, in line with the Glossy brush that BuildBrushes makes
        // current.
        go->SetActive(kPaintTypes[i] == EPaintType::Glossy);
        *fields[i] = renderer;
    }
    return tip;
}

// Everything is added to the polish layer's own object, so the collider moves and scales with the
// nail. Call it once per nail, as each call adds a new set of components.
PaintableUI* BuildPolishPainting(Nail& nail) {
    Engine::GameObject& polish = nail.paintAbleLayer->gameObject();
    auto* collider = polish.AddComponent<Engine::BoxCollider2D>();
    const Engine::Rect& quad = nail.paintAbleLayer->MainMesh()->Quad();
    // The quad is given by its corner and size, while the collider wants its centre. A quad at
    // (-0.5, 0) of 1 x 2 gives the offset (0, 1).
    collider->SetSize({quad.width, quad.height});
    collider->SetOffset({quad.x + quad.width / 2, quad.y + quad.height / 2});
    collider->SetEnabled(false);

    auto* counter = polish.AddComponent<Engine::ColorCounter>();
    // Counts in the same texture the strokes are painted into; the list must not be empty, as
    // front() is taken unchecked.
    counter->SetTarget(nail.paintable->Textures().front().Get());
    counter->SetColors({MarkerColors::kRight, MarkerColors::kWrong});

    auto* ui = polish.AddComponent<PaintableUI>();
    ui->meshCollider = collider;
    ui->paintable = nail.paintable;
    ui->colorCounter = counter;
    nail.paintableUI = ui;
    return ui;
}

Engine::GameObject* BuildBrushControls(Engine::RectTransform& canvas, BrushManager& brushes,
                                       Engine::Vector2 rowAt) {
    // Three buttons of 170 and two gaps of 30 make 570.
    const float width = 3 * kButtonSize.x + 2 * kButtonGap;
    // The slide stays on an active holder, so it hears the steps while the row is hidden.
    auto* holder = AddRect(canvas, "BrushControls", {width, kButtonSize.y}, rowAt);
    // Anchored to the middle of the bottom edge, so `rowAt` and the slide's two heights count up
    // from there.
    Rect(*holder).SetAnchors(IngameUILayout::kBottom, IngameUILayout::kBottom);
    auto* slide = holder->AddComponent<BrushUIManager>();
    slide->container = &Rect(*holder);
    // The slide moves the holder, while the brush manager shows and hides the strip inside it, so
    // the two do not interfere.
    slide->uiMove = &IngameUILayout::AddVerticalSlide(Rect(*holder), rowAt.y, kRowOutY);
    auto* strip = AddRect(holder->transform(), "Strip", {width, kButtonSize.y}, {0, 0});

    constexpr std::pair<EBrushType, std::string_view> kButtons[] = {
        {EBrushType::Small, "brush-small"},
        {EBrushType::Medium, "brush-medium"},
        {EBrushType::Eraser, "eraser"}};
    // The first button's middle is at -285 + 85 = -200; steps of 200 put the others at 0 and 200.
    float x = -width / 2 + kButtonSize.x / 2;
    for (const auto& [type, art] : kButtons) {
        auto* go = AddRect(strip->transform(), std::string(NameOf(type)), kButtonSize, {x, 0});
        // A transparent image over the whole button takes the tap, since both pictures let it
        // through.
        auto* hit = go->AddComponent<Engine::Image>();
        hit->SetColor(Engine::Color::Clear());
        auto* brush = go->AddComponent<ButtonBrush>();
        brush->brushType = type;
        const std::string base = "ui/brush/" + std::string(art);
        auto* red = AddPicture(go->transform(), "Red", base + "-red", kButtonSize, {0, 0});
        auto* green = AddPicture(go->transform(), "Green", base + "-green", kButtonSize, {0, 0});
        red->SetRaycastTarget(false);
        green->SetRaycastTarget(false);
        brush->red = &red->gameObject();
        brush->green = &green->gameObject();
        // Sets the starting red or green look from the brush now in use, with Medium standing in
        // when there is none.
        brush->OnSelectBrush(brushes.CurrentBrush() ? brushes.CurrentBrush()->brushType
                                                    : EBrushType::Medium);
        go->AddComponent<Engine::Button>()->onClick.Subscribe([brush] { brush->OnClick(); });
        x += kButtonSize.x + kButtonGap;
    }
    brushes.container = strip;
    strip->SetActive(false);
    return holder;
}

PaintCapUI* BuildPaintCap(Engine::RectTransform& canvas, Engine::Vector2 restAt) {
    auto* root = AddRect(canvas, "PaintCap", {0, 0}, {0, 0});
    auto* cap = root->AddComponent<PaintCapUI>();
    // An empty marker object at the resting place. The moving "Cap" below starts on the same spot
    // but is separate, so the target stays put when the cap moves.
    cap->target = &AddRect(root->transform(), "Rest", {0, 0}, restAt)->transform();

    auto* self = AddRect(root->transform(), "Cap", {0, 0}, restAt);
    cap->transformSelf = &Rect(*self);
    auto* mask =
        AddRect(self->transform(), "Mask", {PaintCapUI::kMaskWidth, cap->minHeight}, {0, 0});
    // With the pivot on the lower edge, a change of the mask's height opens it upwards and its
    // base stays in place.
    Rect(*mask).SetPivot({0.5f, 0});
    mask->AddComponent<Engine::RectMask2D>();
    cap->rectMask = &Rect(*mask);

    // Builds one brush inside the mask, with a bristle picture per polish kind and a shared
    // handle. The bottom pivot keeps the base in place when the Small one is scaled to 0.75.
    const auto item = [&](const char* name, float scale) {
        auto* go = AddRect(mask->transform(), name, kCapBrushSize, {0, 0});
        Rect(*go).SetPivot({0.5f, 0});
        go->transform().SetLocalScale({scale, scale, 1});
        auto* brush = go->AddComponent<PaintCapItem>();
        Engine::Ref<Engine::Image>* fields[] = {&brush->grossyRenderer, &brush->gradientRenderer,
                                                &brush->glitterRenderer};
        for (std::size_t i = 0; i < 3; ++i) {
            Engine::Image* bristle = AddPicture(
                go->transform(), std::string(NameOf(kPaintTypes[i])), kBristlePictures[i],
                {kCapBrushSize.x, kCapBrushSize.y / 2}, {0, kCapBrushSize.y / 4});
            // Each bristle gets a material of its own, so tinting one does not recolour another. A
            // missing picture leaves it with a null material.
            bristle->SetMaterial(PolishMaterial(bristle->GetSprite(), kPaintTypes[i]));
            bristle->SetRaycastTarget(false);
            bristle->gameObject().SetActive(kPaintTypes[i] == EPaintType::Glossy);
            *fields[i] = bristle;
        }
        // Bristles and handle are each 63 units tall with their middles at 31.5 and 94.5, so the
        // two rects meet without a gap.
        AddPicture(go->transform(), "Handle", "brush/handle",
                   {kCapBrushSize.x, kCapBrushSize.y / 2}, {0, kCapBrushSize.y * 3 / 4})
            ->SetRaycastTarget(false);
        return brush;
    };
    cap->small = item("Small", 0.75f);
    cap->big = item("Medium", 1);
    // These two calls come last because they act on the brushes and the mask set above.
    cap->SetBrushType(EBrushType::Medium);
    cap->DisableAndScale0();
    return cap;
}

SliderManager* BuildPatternSlider(Engine::RectTransform& canvas) {
    // The manager stays on an active holder, so it hears the steps while the panel is hidden.
    auto* holder = AddRect(canvas, "PatternSlider", {0, 0}, {0, 0});
    // Stretches the holder over the whole canvas, so the panel's bottom anchor is the canvas's
    // bottom edge. It has no image and so blocks no taps.
    Rect(*holder).SetAnchors({0, 0}, {1, 1});
    auto* manager = holder->AddComponent<SliderManager>();
    auto* panel = AddRect(holder->transform(), "Panel", kSliderPanelSize, {0, kSliderOutY});
    Rect(*panel).SetAnchors({0.5f, 0}, {0.5f, 0});
    manager->panel = &Rect(*panel);
    // The slide sits on the holder but moves the panel, so it stays active while the panel is
    // switched off.
    auto* slide = holder->AddComponent<UIMove>();
    slide->container = &Rect(*panel);
    slide->startValue = {0, kSliderOutY, 0};
    slide->finalValue = {0, kSliderInY, 0};
    manager->uiTween = slide;

    constexpr float kButtonSide = 130;
    constexpr float kTrackWidth = 520;
    auto* track =
        AddPicture(panel->transform(), "Track", "ui/slider/track", {kTrackWidth, 40}, {0, 0});
    // Sliced drawing with the aspect released lets the bar fill its full 520 x 40; AddPicture
    // would otherwise keep the picture's own proportions.
    track->SetType(Engine::Image::Type::Sliced);
    track->SetPreserveAspect(false);
    auto* slider = track->gameObject().AddComponent<Engine::Slider>();
    auto* fillArea = AddRect(track->transform(), "FillArea", {kTrackWidth, 40}, {0, 0});
    auto* fill = AddPicture(fillArea->transform(), "Fill", "ui/slider/fill", {0, 40}, {0, 0});
    fill->SetType(Engine::Image::Type::Sliced);
    fill->SetPreserveAspect(false);
    // A press on the filled part passes to the track behind it, which carries the slider.
    fill->SetRaycastTarget(false);
    auto* handleArea = AddRect(track->transform(), "HandleArea", {kTrackWidth, 40}, {0, 0});
    auto* knob = AddPicture(handleArea->transform(), "Knob", "ui/slider/knob", {90, 90}, {0, 0});
    slider->SetFillRect(&Rect(fill->gameObject()));
    slider->SetHandleRect(&Rect(knob->gameObject()));
    slider->onValueChanged.Subscribe([manager](float value) { manager->OnValueChange(value); });
    manager->slider = slider;

    // Half the track, half a button and a gap of 30: 260 + 65 + 30 = 355. The outer edge is then
    // at 420, within the panel's half width of 430.
    const float buttonX = kTrackWidth / 2 + kButtonSide / 2 + 30;
    // The buttons pass only a direction, -1 or 1; how far the value moves is up to the manager.
    AddPicture(panel->transform(), "Minus", "ui/button/minus", {kButtonSide, kButtonSide},
               {-buttonX, 0})
        ->gameObject()
        .AddComponent<Engine::Button>()
        ->onClick.Subscribe([manager] { manager->OnButtonClick(-1); });
    AddPicture(panel->transform(), "Plus", "ui/button/plus", {kButtonSide, kButtonSide},
               {buttonX, 0})
        ->gameObject()
        .AddComponent<Engine::Button>()
        ->onClick.Subscribe([manager] { manager->OnButtonClick(1); });
    panel->SetActive(false);
    return manager;
}

}  // namespace Game::PaintingAssembly
