#include "game/scenes/ingame/DecalBuilders.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/gesture/TransformGesture.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"

namespace Game {

namespace {

using Engine::Color;
using Engine::GameObject;

// The guide: a plum under-layer beneath a half-clear decal.
constexpr Color kGuideBelow{0.42f, 0.31f, 0.54f, 0.45f};
constexpr Color kGuideUp{1, 1, 1, 0.55f};
// The draggable decal's shadow, a little below and to the right.
constexpr Color kShadow{0.42f, 0.31f, 0.54f, 0.35f};
constexpr Engine::Vector3 kShadowOffset{0.04f, -0.05f, 0};
// Order inside the decal space's sorting group.
enum Order { kTargetBelow, kTargetUp, kDecalShadow, kDecal };

Engine::SpriteRenderer* Renderer(GameObject& object, Color color, int order, bool clipped) {
    auto* renderer = object.AddComponent<Engine::SpriteRenderer>();
    renderer->SetColor(color);
    renderer->SetSortingOrder(order);
    // Guides are clipped to the nail's mask, while the decal and its shadow are drawn whole, so
    // they stay visible when dragged off the nail.
    if (clipped) renderer->SetMaskInteraction(Engine::MaskInteraction::VisibleInsideMask);
    return renderer;
}

RightStickerItem* BuildTarget(Engine::Transform& space) {
    GameObject* root = GameObject::Create("Target", &space);
    auto* target = root->AddComponent<RightStickerItem>();
    // The coloured under-layer has the lower order, so it shows through the half-clear picture
    // above it.
    target->belowRenderer =
        Renderer(*GameObject::Create("Below", &root->transform()), kGuideBelow, kTargetBelow, true);
    target->upRenderer =
        Renderer(*GameObject::Create("Up", &root->transform()), kGuideUp, kTargetUp, true);
    return target;
}

StickerUIItem* BuildDecal(Engine::Transform& space, float startScale) {
    GameObject* root = GameObject::Create("Decal", &space);
    root->transform().SetLocalScale({startScale, startScale, 1});
    auto* item = root->AddComponent<StickerUIItem>();
    GameObject* below = GameObject::Create("Below", &root->transform());
    below->transform().SetLocalPosition(kShadowOffset);
    GameObject* above = GameObject::Create("Above", &root->transform());
    item->belowObject = below;
    item->aboveObject = above;
    item->belowSprite = Renderer(*below, kShadow, kDecalShadow, false);
    item->aboveSprite = Renderer(*above, Color::White(), kDecal, false);

    auto* collider = root->AddComponent<Engine::BoxCollider2D>();
    collider->SetSize(StickerUIItem::kTouchAreaSize);
    // Nothing to take hold of before a decal is chosen.
    collider->SetEnabled(false);
    item->selfCollider = collider;
    auto* gesture = root->AddComponent<Engine::TransformGesture>();
    gesture->SetScaleLimits(kDecalMinimumScale, kDecalMaximumScale);
    // The touch area reaches far beyond the decal: a twist or pinch begun out there turns
    // and sizes the decal where it lies rather than swinging it round the finger.
    gesture->SetPivotAtSelf(true);
    item->gesture = gesture;
    return item;
}

StickerPiece BuildPiece(Engine::Transform& space, float startScale) {
    StickerPiece piece;
    piece.rightStickerItem = BuildTarget(space);
    piece.uiItem = BuildDecal(space, startScale);
    return piece;
}

// The decal space: on the nail, sorted as one unit where `layer` (the nail's sticker or
// icons layer) is drawn.
GameObject* BuildSpace(Nail& nail, const std::string& name, const NailLayer* layer) {
    // As a child of the nail, the space and all its pieces move and turn with it.
    GameObject* space = GameObject::Create(name, &nail.transform());
    auto* group = space->AddComponent<Engine::SortingGroup>();
    // Without a layer or its group, the space keeps the sorting group's default layer and order.
    if (layer && layer->sortingGroup) {
        group->SetSortingLayerID(layer->sortingGroup->SortingLayerID());
        group->SetSortingOrder(layer->sortingGroup->SortingOrder());
    }
    return space;
}

template <class T>
void WireMask(T& ui, const Nail& nail) {
    // Serves both StickerUI and IconsUI, which have the same two fields. A nail without a mask
    // leaves transMask as it was.
    ui.spriteMask = nail.spriteMask;
    if (nail.spriteMask) ui.transMask = &nail.spriteMask->transform();
}

}  // namespace

StickerUI& BuildStickerUI(Nail& nail) {
    GameObject* space = BuildSpace(nail, "StickerUI", nail.SickerLayer());
    auto* ui = space->AddComponent<StickerUI>();
    WireMask(*ui, nail);
    ui->piece = BuildPiece(space->transform(), kStickerStartScale);
    // The sticker's gesture is on only while its step works.
    ui->piece.uiItem->gesture->SetEnabled(false);
    nail.stickerUI = ui;
    return *ui;
}

IconsUI& BuildIconsUI(Nail& nail, int totalIcon) {
    GameObject* space = BuildSpace(nail, "IconsUI", nail.iconsLayer.Get());
    auto* ui = space->AddComponent<IconsUI>();
    WireMask(*ui, nail);
    ui->totalIcon = totalIcon;
    // Each icon gets a guide and a decal of its own, all created at the same spot in one shared
    // space. Pieces of different icons have equal sorting orders, so the orders alone do not
    // settle which of two overlapping icons is on top. A totalIcon of 0 leaves the list empty.
    // Unlike the sticker's, these gestures are not switched off here; the disabled colliders are
    // what holds the icons back at first.
    for (int i = 0; i < totalIcon; ++i)
        ui->pieces.push_back(BuildPiece(space->transform(), kIconStartScale));
    nail.iconsUI = ui;
    return *ui;
}

}  // namespace Game
