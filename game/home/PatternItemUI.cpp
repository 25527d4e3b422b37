/*
 * Construct prepares the pattern layer, while isUnlock decides in ReloadUI whether that layer and
 * its shadow are seen. ReleasePicture drops the sprite alone.
 */
#include "game/home/PatternItemUI.h"

#include "engine/render/Material.h"
#include "game/data/SpriteFactorySO.h"

namespace Game {

void PatternItemUI::Construct(const PatternHomeItemSO& infor) {
    id = infor.ID();
    if (!patternRenderer) return;
    const Engine::MaterialPtr own = patternRenderer->material();
    if (!own) return;
    own->SetFloat(Engine::kColorID, infor.ColorID());
    patternRenderer->SetSprite(infor.Preview());
    // The negative height turns the texture upside down while it repeats 1.6 times.
    own->SetMainTextureScale(kTextureScale);
    if (infor.PatternType() == EPatternType::Move) own->SetMainTextureOffset(kMoveOffset);
}

void PatternItemUI::ReleasePicture() {
    if (patternRenderer) patternRenderer->SetSprite(nullptr);
}

void PatternItemUI::ReloadUI() {
    // A locked cell keeps the base material it already has.
    if (isUnlock) SetMaterial(SpriteFactorySO::DefaultMaterial());
    for (const auto& layer : {patternRenderer, shadownRenderer})
        if (layer) layer->gameObject().SetActive(isUnlock);
}

void PatternItemUI::Unlock() {
    // Set before ReloadUI, which reads it.
    isUnlock = true;
    ReloadUI();
    ShowContainer(true);
}

void PatternItemUI::SetMaterial(const Engine::MaterialPtr& material) {
    if (shapeIcon && material) shapeIcon->SetSharedMaterial(material);
}

}  // namespace Game
