#pragma once
// A pattern cell: a base picture, and the pattern with its shadow shown once the
// pattern is owned (the base then drawn with the unlocked material).
#include "engine/render/SpriteRenderer.h"
#include "game/data/PatternHomeItemSO.h"
#include "game/home/CollectionItemUI.h"

namespace Game {

class PatternItemUI : public CollectionItemUI {
public:
    // The pattern's tiling in the cell.
    static constexpr Engine::Vector2 kTextureScale{1, -1.6f};
    static constexpr Engine::Vector2 kMoveOffset{0, 1.3f};

    // Set in the scene.
    Engine::Ref<Engine::SpriteRenderer> shapeIcon;
    Engine::Ref<Engine::SpriteRenderer> patternRenderer;
    Engine::Ref<Engine::SpriteRenderer> shadownRenderer;

    void Construct(const PatternHomeItemSO& infor);
    // Lets the pattern's picture go (Construct takes it again).
    void ReleasePicture();

    void ReloadUI() override;
    void Unlock() override;
    void HideLock() override { ShowContainer(false); }
    void SetMaterial(const Engine::MaterialPtr& material);
    void ChangeMaterial(const Engine::MaterialPtr& material) { SetMaterial(material); }
};

}  // namespace Game
