/*
 * Dresses pooled pictures for the item they carry and puts them back in order afterwards. Awake
 * records the template's layers, and for patterns the scale and tiling too; Construct works from
 * those records, and OnDisable restores the layers. A subclass Construct calls the base first,
 * which stores the item that ItemSO returns.
 */
#include "game/home/CollectionFlyItem.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/tween/TransformTweens.h"
#include "game/data/PaintHomeItemSO.h"
#include "game/data/PatternHomeItemSO.h"
#include "game/data/StickerHomeItemSO.h"

namespace Game {

void CollectionFlyItem::Awake() {
    for (const auto& renderer : allRenderer)
        restLayers.push_back(renderer ? renderer->SortingLayerID() : 0);
}

void CollectionFlyItem::OnDisable() {
    KillTween();
    for (std::size_t i = 0; i < allRenderer.size() && i < restLayers.size(); ++i)
        if (allRenderer[i]) allRenderer[i]->SetSortingLayerID(restLayers[i]);
}

void CollectionFlyItem::AutoRotate() {
    if (!container) return;
    // The wobble loops without end, so a second call must stop the first one or both would turn
    // the container.
    sequence.Kill();
    sequence = Engine::DOLocalRotate(*container, {0, 0, kWobbleDegrees}, kWobbleSeconds)
                   .SetLoops(-1, Engine::LoopType::Yoyo);
}

void CollectionFlyItem::KillTween() {
    sequence.Kill();
    // Killing the tween leaves the container at whatever angle it had reached, so it is set
    // upright by hand.
    if (container) container->SetLocalEulerAngles({0, 0, 0});
}

void CollectionFlyItem::ToFlyLayer() {
    for (const auto& renderer : allRenderer)
        if (renderer) renderer->SetSortingLayerName(kFlySortingLayer);
}

void PaintFlyItem::Construct(const HomeItemSO& item) {
    CollectionFlyItem::Construct(item);
    const auto* paint = dynamic_cast<const PaintHomeItemSO*>(&item);
    // All fills go off first, since a reused bottle may still show the kind of its previous item.
    // An item that is not a polish leaves them all off.
    for (const auto& fill : {solidRenderer, gradientRenderer, glitterRenderer})
        if (fill) fill->gameObject().SetActive(false);
    if (!paint) return;
    Engine::SpriteRenderer* fill = nullptr;
    switch (paint->PaintType()) {
        case EPaintType::Glossy:
            fill = solidRenderer.Get();
            break;
        case EPaintType::Gradient:
            fill = gradientRenderer.Get();
            break;
        case EPaintType::Glitter:
            fill = glitterRenderer.Get();
            break;
    }
    if (!fill) return;
    if (const Engine::MaterialPtr own = fill->material())
        own->SetFloat(Engine::kColorID, paint->ColorID());
    fill->gameObject().SetActive(true);
}

void PatternFlyItem::Awake() {
    // The base records the sorting layers; without this call OnDisable would have none to restore.
    CollectionFlyItem::Awake();
    if (!mainRenderer) return;
    restScale = mainRenderer->transform().LocalScale();
    if (const Engine::MaterialPtr shared = mainRenderer->sharedMaterial()) {
        restOffset = shared->MainTextureOffset();
        restTiling = shared->MainTextureScale();
    }
}

void PatternFlyItem::Construct(const HomeItemSO& item) {
    CollectionFlyItem::Construct(item);
    const auto* pattern = dynamic_cast<const PatternHomeItemSO*>(&item);
    if (!pattern || !mainRenderer) return;
    const Engine::MaterialPtr own = mainRenderer->material();
    const bool move = pattern->PatternType() == EPatternType::Move;
    if (own) {
        own->SetMainTextureOffset(move ? kMoveOffset : restOffset);
        // Both branches start from the recorded values, so reuse does not add up: a tiling of (1,
        // 1) becomes (1, 2) each time, where doubling the current one would reach (1, 4) on the
        // second use.
        own->SetMainTextureScale(move ? restTiling : restTiling * kSquareTiling);
        own->SetFloat(Engine::kColorID, pattern->ColorID());
    }
    mainRenderer->transform().SetLocalScale(
        move ? restScale
             : Engine::Vector3{restScale.x, restScale.y * kSquareTiling.y, restScale.z});
    mainRenderer->SetSprite(pattern->Preview());
}

void StickerFlyItem::Construct(const HomeItemSO& item) {
    CollectionFlyItem::Construct(item);
    const auto* sticker = dynamic_cast<const StickerHomeItemSO*>(&item);
    if (sticker && mainRenderer) mainRenderer->SetSprite(sticker->Preview());
}

}  // namespace Game
