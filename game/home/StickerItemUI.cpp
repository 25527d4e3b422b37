/*
 * Puts a sticker's picture and material on the cell's renderer; a cell without a renderer still
 * records its id and unlock state.
 */
#include "game/home/StickerItemUI.h"

#include "game/data/SpriteFactorySO.h"

namespace Game {

void StickerItemUI::Construct(Engine::SpritePtr sprite, int itemID) {
    id = itemID;
    if (spriteIcon) spriteIcon->SetSprite(std::move(sprite));
}

void StickerItemUI::SetSprite(Engine::SpritePtr sprite, const Engine::MaterialPtr& material) {
    if (spriteIcon) spriteIcon->SetSprite(std::move(sprite));
    SetMaterial(material);
}

// A null material changes nothing, so the renderer keeps the one it has.
void StickerItemUI::SetMaterial(const Engine::MaterialPtr& material) {
    if (spriteIcon && material) spriteIcon->SetSharedMaterial(material);
}

void StickerItemUI::Unlock() {
    isUnlock = true;
    SetMaterial(SpriteFactorySO::DefaultMaterial());
}

}  // namespace Game
