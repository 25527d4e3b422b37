/*
 * Edits and reads the materials on a layer's renderer, and does nothing, or returns an empty
 * result, when the renderer is unset. Reads and single-property writes go through GetMaterial, so
 * they touch the first shared material alone. ChangeMask, AddMaterials, MaterialsCount and
 * ChangeMainTex go through the renderer's own list instead, and after such a call both routes see
 * those copies.
 */
#include "game/ingame/NailLayer.h"

#include "engine/core/GameObject.h"
#include "engine/paint/PaintableTexture.h"
#include "game/data/SpriteFactorySO.h"
#include "game/ingame/IngameManager.h"

namespace Game {

namespace {

// The picture of a finished polish of the current brush's kind, solid when there is no
// particular kind.
Engine::TexturePtr FinishedPolishPicture() {
    const IngameManager* driver = IngameManager::Instance();
    const BrushManagerSeam* brushes = driver ? driver->BrushManager() : nullptr;
    // Without a driver or brush manager the kind falls back to Glossy, which ends at the solid
    // picture.
    switch (brushes ? brushes->CurrentBrushPaintType() : EPaintType::Glossy) {
        case EPaintType::Gradient:
            return SpriteFactorySO::TextureGradientDefault();
        case EPaintType::Glitter:
            return SpriteFactorySO::TextureGlitterDefault();
        case EPaintType::Glossy:
            break;
    }
    return SpriteFactorySO::TextureSolidDefault();
}

}  // namespace

void NailLayer::ChangeMaterial(const Engine::MaterialPtr& material) {
    if (mainMesh) mainMesh->SetSharedMaterials({material});
}

void NailLayer::ChangeMain(const Engine::TexturePtr& texture) {
    SetTexture(Engine::kMainTex, texture);
}

void NailLayer::SetTexture(std::string_view key, const Engine::TexturePtr& texture) {
    if (const Engine::MaterialPtr material = GetMaterial()) material->SetTexture(key, texture);
}

void NailLayer::SetFloat(std::string_view key, float value) {
    if (const Engine::MaterialPtr material = GetMaterial()) material->SetFloat(key, value);
}

void NailLayer::SetMask(const Engine::TexturePtr& texture) {
    // This one check also covers an unset mainMesh, because GetMaterial returns null then. A list
    // whose first entry is null is left alone even if later entries exist.
    if (!GetMaterial()) return;
    for (const Engine::MaterialPtr& material : mainMesh->sharedMaterials()) {
        if (material) material->SetTexture(Engine::kMaskTex, texture);
    }
}

void NailLayer::ChangeMask(const Engine::TexturePtr& texture) {
    if (!mainMesh) return;
    for (const Engine::MaterialPtr& material : mainMesh->materials()) {
        if (material) material->SetTexture(Engine::kMaskTex, texture);
    }
}

void NailLayer::AddMaterials(const Engine::MaterialPtr& material) {
    if (!mainMesh) return;
    // The list is copied, extended and handed back whole, so the materials already stacked keep
    // their order and indices.
    std::vector<Engine::MaterialPtr> list = mainMesh->materials();
    list.push_back(material);
    mainMesh->SetMaterials(std::move(list));
}

// Even this count reads the own list, so calling it can make the renderer create its copies.
int NailLayer::MaterialsCount() {
    return mainMesh ? static_cast<int>(mainMesh->materials().size()) : 0;
}

// With three stacked materials, the first stays, now showing the finished picture, and the other
// two go. The paintable textures are switched off even when there is no renderer or first
// material.
void NailLayer::ChangeMainTex() {
    // Strokes no longer reach the layer.
    for (Engine::PaintableTexture* texture : gameObject().GetComponents<Engine::PaintableTexture>())
        texture->SetEnabled(false);
    if (!mainMesh) return;
    const Engine::MaterialPtr first = mainMesh->material();
    if (!first) return;
    first->SetMainTexture(FinishedPolishPicture());
    // The stacked polish materials are dropped.
    mainMesh->SetMaterials({first});
}

Engine::MaterialPtr NailLayer::GetMaterial() const {
    return mainMesh ? mainMesh->sharedMaterial() : nullptr;
}

Engine::TexturePtr NailLayer::GetTexture(std::string_view key) const {
    const Engine::MaterialPtr material = GetMaterial();
    return material ? material->GetTexture(key) : nullptr;
}

std::optional<std::string> NailLayer::GetTextureName(std::string_view key) const {
    const Engine::TexturePtr texture = GetTexture(key);
    if (!texture) return std::nullopt;
    return texture->Name();
}

std::optional<std::string> NailLayer::MainTexName() const {
    return GetTextureName(Engine::kMainTex);
}

// A material that lacks the property also gives -1, so a caller can't tell that from a stored -1.
float NailLayer::GetFloat(std::string_view key) const {
    const Engine::MaterialPtr material = GetMaterial();
    return material && material->HasFloat(key) ? material->GetFloat(key) : -1;
}

void NailLayer::SetLayer(bool onUI) {
    if (sortingGroup) sortingGroup->SetSortingLayerName(onUI ? kUISortingLayer : kItemSortingLayer);
}

}  // namespace Game
