/*
 * Positions the draggable decal, swaps visibility between it and the target image, and copies the
 * decal's look onto that image.
 */
#include "game/ingame/StickerPiece.h"

#include "engine/core/GameObject.h"
#include "game/ingame/LevelMode.h"

namespace Game {

void StickerPiece::ResetPosition() {
    if (!uiItem || !rightStickerItem) return;
    const bool targetAbove = rightStickerItem->transform().LocalPosition().y > 0;
    // A target at y 0.1 starts the decal at y -0.2; a target at y 0 or below starts it at 0.2.
    uiItem->transform().SetLocalPosition({0, targetAbove ? -kStartOffsetY : kStartOffsetY, 0});
}

void StickerPiece::SetClickableState(bool active) {
    if (!IsLevelMode() && rightStickerItem) {
        // Copied before the swap, so the target image already matches the decal when it appears.
        ForceApply();
        rightStickerItem->gameObject().SetActive(!active);
    }
    if (uiItem) uiItem->gameObject().SetActive(active);
    if (active && rightStickerItem) rightStickerItem->ShowGuide();
}

void StickerPiece::ForceApply() {
    if (!uiItem || !rightStickerItem) return;
    const Engine::Transform& from = uiItem->transform();
    Engine::Transform& to = rightStickerItem->transform();
    to.SetLocalPosition(from.LocalPosition());
    to.SetRotation(from.Rotation());
    to.SetLocalScale(from.LocalScale());
    rightStickerItem->SetSprite(uiItem->Sprite());
}

}  // namespace Game
