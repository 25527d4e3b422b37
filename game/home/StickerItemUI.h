#pragma once
// A sticker cell: the sticker's picture, drawn with the board's locked material until the
// sticker is owned and with the unlocked one after.
#include "engine/render/SpriteRenderer.h"
#include "game/home/CollectionItemUI.h"

namespace Game {

class StickerItemUI : public CollectionItemUI {
public:
    // Set in the scene.
    Engine::Ref<Engine::SpriteRenderer> spriteIcon;

    void Construct(Engine::SpritePtr sprite, int id);
    void SetSprite(Engine::SpritePtr sprite, const Engine::MaterialPtr& material);
    void SetMaterial(const Engine::MaterialPtr& material);
    void ChangeMaterial(const Engine::MaterialPtr& material) { SetMaterial(material); }

    void Unlock() override;
};

}  // namespace Game
