/*
 * Assembles the tutorial's objects and links them to the design scene's controls. The mask canvas
 * holds a spotlight, a cover with a hole where the spotlight is, and a pointing hand, all driven
 * through MaskUI. The demonstrations share a second canvas and one point, the zoomed nail.
 * BuildGuidedDesign needs the finished mask, nails and step controls, and makes one controller per
 * nail under IngameTutorial.
 */
#include "game/scenes/ingame/TutorialAssembly.h"

#include <string>

#include "engine/render/SpriteLibrary.h"
#include "engine/ui/ImageMask.h"
#include "engine/ui/PuppetGraphic.h"
#include "game/ingame/ui/ButtonNext.h"
#include "game/ingame/ui/FDButtonChangeStep.h"
#include "game/ingame/ui/UIScale.h"
#include "game/scenes/ingame/IngameUILayout.h"
#include "game/scenes/ingame/MascotTemplate.h"
#include "game/tutorial/DrawTutorail.h"
#include "game/tutorial/IngameTutorial.h"
#include "game/tutorial/NextStepTutorial.h"
#include "game/tutorial/RotateTutorial.h"
#include "game/tutorial/ScaleTutorial.h"
#include "game/tutorial/TutorialHands.h"

namespace Game::Scenes {

namespace {

using namespace IngameUILayout;
using Engine::GameObject;
using Engine::Vector2;

constexpr std::string_view kTwistPuppetPath = "Art/puppets/twist.json";
// The spotlight at scale 1, in canvas units: 3.5 frames a step tab or a picker cell.
constexpr Vector2 kSpotlightSize{100, 100};
constexpr Vector2 kHandSize{150, 191};
// The pointing hand's fingertip on the lower right of what it points at.
constexpr Vector2 kHandFromTarget{45, -50};
// Both are the same tint. The cover is the denser one and leaves the spotlight open; the veil is
// lighter and lies over the whole screen.
constexpr Engine::Color kCover{0.12f, 0.05f, 0.16f, 0.62f};
constexpr Engine::Color kVeil{0.12f, 0.05f, 0.16f, 0.35f};
// The strokes of the drawing demonstration over the zoomed nail: three lines from the
// cuticle to the tip.
constexpr float kStrokeX = 100, kStrokeFromY = -200, kStrokeToY = 170;
// The turning and dragging hands: canvas units per unit of their motion, and the twist
// puppet's scale inside its container (500 texels a side, shown about 320 units wide).
constexpr float kDemonstrationUnit = 60;
// This is multiplied by the holder's scale: 0.27 x 60 gives 16.2 canvas units per puppet unit.
constexpr float kTwistScale = 0.27f;
// In the holder's units, not the canvas's: at 60 canvas units each, the hand is 42 by 53.4.
constexpr Vector2 kDragHandSize{0.7f, 0.89f};

// Hint pictures lie over the controls they point at, so they never take touches themselves.
Engine::Image* AddPicture(Engine::Transform& parent, const std::string& name,
                          std::string_view sprite, Vector2 size) {
    Engine::Image* image = AddImage(parent, name, sprite, kCentre, size, {0, 0});
    image->SetRaycastTarget(false);
    image->SetPreserveAspect(true);
    return image;
}

// The cover only darkens. With the raycast off, touches still reach whatever lies under it, inside
// the spotlight or out.
Engine::Image* AddCover(Engine::RectTransform& parent, const std::string& name,
                        Engine::Color color) {
    Engine::RectTransform& rect = AddStretched(parent, name);
    auto* image = rect.gameObject().AddComponent<Engine::Image>();
    image->SetColor(color);
    image->SetRaycastTarget(false);
    return image;
}

// The holder has no size and sits on the zoomed nail, so the stroke ends are offsets from the
// nail's middle and follow it if the close-up changes.
DrawTutorail* BuildDrawing(Engine::RectTransform& root, Vector2 zoomedNailAt) {
    Engine::RectTransform& holder = AddRect(root, "DrawTutorail", kCentre, {0, 0}, zoomedNailAt);
    auto* drawing = holder.gameObject().AddComponent<DrawTutorail>();
    Engine::RectTransform& container = AddRect(holder, "Container", kCentre, {0, 0}, {0, 0});
    drawing->container = &container.gameObject();
    for (int i = 0; i < DrawTutorail::kStrokes; ++i) {
        // Taking 1 from the index centres the three strokes on the nail: x is -100, 0 and 100,
        // each running from y -200 up to 170.
        const float x = kStrokeX * static_cast<float>(i - 1);
        const std::string n = std::to_string(i);
        drawing->points.push_back(
            {&AddRect(container, "From" + n, kCentre, {0, 0}, {x, kStrokeFromY}),
             &AddRect(container, "To" + n, kCentre, {0, 0}, {x, kStrokeToY})});
    }
    drawing->hand = &AddPicture(container, "Hand", "ui/hand-point", kHandSize)->transform();
    return drawing;
}

// The holder's scale of 60 lets RotateTutorial work in small units: a move of 1 inside it covers
// 60 canvas units. The twisting puppet and the dragging hand have a container each, so that either
// can be moved or shown without the other.
RotateTutorial* BuildTurning(Engine::RectTransform& root, Vector2 zoomedNailAt) {
    Engine::RectTransform& holder = AddRect(root, "RotateTutorial", kCentre, {0, 0}, zoomedNailAt);
    holder.SetLocalScale({kDemonstrationUnit, kDemonstrationUnit, 1});
    auto* turning = holder.gameObject().AddComponent<RotateTutorial>();
    Engine::RectTransform& rotate = AddRect(holder, "ContainerRotate", kCentre, {0, 0}, {0, 0});
    Engine::PuppetAnimation* puppet = AddPuppet(rotate, "Twist", kTwistPuppetPath, kTwistScale);
    auto* graphic = rotate.gameObject().AddComponent<Engine::PuppetGraphic>();
    graphic->SetRaycastTarget(false);
    graphic->SetPuppet(puppet);
    turning->rotateAnimation = puppet;
    turning->containerRotate = &rotate;
    Engine::RectTransform& move = AddRect(holder, "ContainerMove", kCentre, {0, 0}, {0, 0});
    AddPicture(move, "Hand", "ui/hand-point", kDragHandSize);
    turning->containerMove = &move;
    return turning;
}

// The component sits on the holder and the pictures in a container below it, so the pair can be
// scaled and hidden as one around the nail's middle.
void BuildPinching(Engine::RectTransform& root, Vector2 zoomedNailAt) {
    Engine::RectTransform& holder = AddRect(root, "ScaleTutorial", kCentre, {0, 0}, zoomedNailAt);
    auto* pinching = holder.gameObject().AddComponent<ScaleTutorial>();
    Engine::RectTransform& container = AddRect(holder, "Container", kCentre, {0, 0}, {0, 0});
    // Two fingers apart: the thumb below left, the finger above right.
    AddPicture(container, "Finger", "ui/hand-point", kHandSize)
        ->transform()
        .SetLocalPosition({70, 90, 0});
    Engine::Image* thumb = AddPicture(container, "Thumb", "ui/hand-point", kHandSize);
    thumb->transform().SetLocalPosition({-70, -90, 0});
    // The half turn makes the thumb mirror the finger through the container's middle. With offsets
    // of (70, 90) and (-70, -90) the two pictures stand about 228 units apart.
    thumb->transform().SetLocalEulerAngles({0, 0, 180});
    // Only the container is switched off. The holder stays active, so its ScaleTutorial can run
    // and switch the container on.
    container.gameObject().SetActive(false);
    pinching->container = &container;
}

}  // namespace

// The order of the children matters, as later ones draw over earlier ones: the spotlight, the
// cover, the veil if there is one, and the hand on top.
MaskUI* BuildTutorialMask(Engine::Camera& camera, bool openingVeil) {
    Engine::Canvas* canvas = AddCanvas("CanvasMask", kMaskCanvasOrder);
    Engine::RectTransform& root = canvas->rectTransform();
    auto* mask = root.gameObject().AddComponent<MaskUI>();
    mask->canvas = canvas;
    mask->cam = &camera;
    // The spotlight marks the mask; the cover after it shows only outside.
    Engine::RectTransform& spot = AddRect(root, "Spotlight", kCentre, kSpotlightSize, {0, 0});
    auto* hole = spot.gameObject().AddComponent<Engine::ImageMask>();
    hole->SetSprite(Engine::SpriteLibrary::Find("ui/spotlight"));
    mask->scaleTrans = &spot;
    Engine::Image* cover = AddCover(root, "Cover", kCover);
    cover->SetMaskInteraction(Engine::MaskInteraction::VisibleOutsideMask);
    mask->cover = &cover->gameObject();
    // The veil is given no mask interaction, so the spotlight cuts no hole in it. Without a veil,
    // bg is left unset.
    if (openingVeil) mask->bg = &AddCover(root, "Veil", kVeil)->gameObject();
    // The dashed ring follows the spotlight; the hand's fingertip rests on the target.
    Engine::RectTransform& ring = AddRect(spot, "Ring", kCentre, kSpotlightSize, {0, 0});
    AddPicture(ring, "Picture", "ui/spotlight-ring", kSpotlightSize);
    // The hand hangs under the root, not under the spotlight as the ring does, so it keeps its
    // size when the spotlight is scaled.
    mask->hand = &AddPicture(root, "Hand", "ui/hand-point", kHandSize)->transform();
    mask->handOffset = kHandFromTarget;
    return mask;
}

void BuildDemonstrations(Vector2 zoomedNailAt) {
    Engine::Canvas* canvas = AddCanvas("CanvasDemonstration", kDemonstrationCanvasOrder);
    Engine::RectTransform& root = AddStretched(canvas->rectTransform(), "Demonstrations");
    BuildDrawing(root, zoomedNailAt);
    BuildTurning(root, zoomedNailAt);
    BuildPinching(root, zoomedNailAt);
}

// Call it once the nails and step controls are built, since it reads them straight away. Missing
// tabs, a missing next button or a nail without a counter are passed over, but the nail set must
// have room for indices 0 to 4.
void BuildGuidedDesign(MaskUI& mask, const NailSetParts& hand,
                       const FreeDesignStepControls& steps) {
    auto* next = GameObject::Create("NextStepTutorial")->AddComponent<NextStepTutorial>();
    next->maskUI = &mask;
    if (steps.next) next->nextButton = &steps.next->transform();

    auto* go = GameObject::Create("IngameTutorial");
    auto* tutorial = go->AddComponent<IngameTutorial>();
    // Gives a list of one counter, or an empty list if the nail, its paintable UI or the counter
    // is missing.
    const auto counters = [&](int nail) {
        std::vector<Engine::Ref<Engine::ColorCounter>> list;
        const Nail* n = hand.nails[static_cast<std::size_t>(nail)].nail;
        if (n && n->paintableUI && n->paintableUI->ColorCounter())
            list.emplace_back(n->paintableUI->ColorCounter());
        return list;
    };
    // The first tab for the state wins; the result is null if there is none.
    const auto tab = [&](EIngameState state) -> Engine::Transform* {
        for (FDButtonChangeStep* t : steps.tabs)
            if (t && t->ingameState == state) return &t->transform();
        return nullptr;
    };
    // Each call appends to the tutorial's hands, so the calls must run in nail order for an
    // entry's index to be its nail's number. The holder is switched off before its component is
    // added, which keeps the controller asleep until its fields are set and the holder is switched
    // on.
    const auto controller = [&](int nail) {
        GameObject* holder = GameObject::Create("Hand" + std::to_string(nail), &go->transform());
        holder->SetActive(false);
        tutorial->hands.emplace_back(holder);
        return holder;
    };
    // The paint tab, popped in for a nail, points at itself until the polish hint is done.
    for (FDButtonChangeStep* t : steps.tabs) {
        // The cast gives null both for a tab without a motion and for one whose motion is not a
        // UIScale; such tabs are skipped.
        auto* pop = t ? dynamic_cast<UIScale*>(t->uiTween.Get()) : nullptr;
        if (!pop || t->ingameState != EIngameState::Drawing) continue;
        pop->afterIn.Subscribe([paint = Engine::Ref<FDButtonChangeStep>(t)] {
            if (paint) paint->ShowTutoriaPaint();
        });
    }
    // Only the first nail's controller is given step tabs; the others get just their counters.
    auto* hand0 = controller(0)->AddComponent<Hand0>();
    hand0->colorList = counters(0);
    hand0->buttonPattern = tab(EIngameState::Pattern);
    hand0->buttonSticker = tab(EIngameState::Sticker);
    hand0->buttonFinish = tab(EIngameState::Finish);
    controller(1)->AddComponent<Hand1>()->colorList = counters(1);
    controller(2)->AddComponent<Hand2>()->colorList = counters(2);
    controller(3)->AddComponent<Hand3>()->colorList = counters(3);
    controller(4)->AddComponent<Hand4>()->colorList = counters(4);
}

}  // namespace Game::Scenes
