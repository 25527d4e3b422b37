/*
 * Turns one nail's target record into renderer state. GenerateFromSO copies the material of each
 * mesh layer with the level's mask in it, hides the parts the record lacks, writes texture, polish
 * and tiling into the copies, and assigns them to the layers at the end. The sticker and icon are
 * sprites, so they get a picture and a transform instead. Calling it again copies whatever
 * materials the layers hold by then.
 */
#include "game/home/UINailItem.h"

#include "engine/core/GameObject.h"
#include "game/data/DataFactorySO2.h"
#include "game/data/GameConfigSO.h"
#include "game/data/SpriteFactorySO.h"

namespace Game {

namespace {

// Null when there is no sprite factory; both callers pass that on.
Engine::SpritePtr MaskOf(const LevelInforDataSO& level) {
    const SpriteFactorySO* pictures = SpriteFactorySO::Instance();
    return pictures ? pictures->Mask(level.DesignType(), level.MaskID()) : nullptr;
}

// The nail's height over its width, from the tuning's shape root scale of that nail.
float AspectOf(const NailLevelInfor& nail, EDesignType design) {
    const std::vector<Engine::Vector2>& scales = design == EDesignType::ToeNail
                                                     ? GameConfigSO::FootShapeRootScale()
                                                     : GameConfigSO::HandShapeRootScale();
    // The nail's own ID picks the entry, not its place in the level. A scale of (2, 3) gives 1.5;
    // an ID outside the table or a zero width gives 1, which leaves the tiling square.
    const int id = nail.ID();
    if (id < 0 || id >= static_cast<int>(scales.size())) return 1;
    const Engine::Vector2 r = scales[static_cast<std::size_t>(id)];
    return r.x != 0 ? r.y / r.x : 1;
}

void Show(const Engine::Component* renderer, bool shown) {
    if (renderer) renderer->gameObject().SetActive(shown);
}

// An ID the catalog doesn't know clears the picture, so no earlier decal stays visible; the
// placement is applied either way.
void PlaceDecal(Engine::SpriteRenderer& renderer, int decalID, const StickerObjectInfor& place) {
    const StickerHomeItemSO* decal = DataFactorySO2::GetStickerByID(decalID);
    renderer.SetSprite(decal ? decal->Preview() : nullptr);
    Engine::Transform& t = renderer.transform();
    const Engine::Vector2 at = place.LocalPositonValue();
    const Engine::Vector2 scale = place.LocalScaleValue();
    t.SetLocalPosition({at.x, at.y, 0});
    t.SetLocalScale({scale.x, scale.y, 1});
    t.SetLocalEulerAngles({0, 0, place.LocalRotateValue()});
}

}  // namespace

Engine::MaterialPtr UINailItem::CloneMaterial(const Engine::MaterialPtr& material,
                                              const LevelInforDataSO& levelInforSO) const {
    const Engine::SpritePtr nailMask = MaskOf(levelInforSO);
    return SpriteFactorySO::MaskedCopy(material, nailMask ? nailMask->texture() : nullptr);
}

void UINailItem::GenerateFromSO(const NailLevelInfor& levelInfor,
                                const LevelInforDataSO& levelInforSO) {
    const EDesignType design = levelInforSO.DesignType();
    // The order fixes the indices used below: 0 is the shape, 1 the polish, 2 the pattern. Shadow
    // and shine, 3 and 4, get nothing but the mask.
    Engine::MeshRenderer* layers[] = {shapeMesh.Get(), paintMesh.Get(), patternMesh.Get(),
                                      shadownMesh.Get(), shinigMesh.Get()};
    Engine::MaterialPtr materials[5];
    for (int i = 0; i < 5; ++i)
        if (layers[i]) materials[i] = CloneMaterial(layers[i]->sharedMaterial(), levelInforSO);
    if (mask) mask->SetSprite(MaskOf(levelInforSO));

    // An ID of -1 means the nail has no such part. Its object is switched off, and switched on
    // again when a later level has one.
    Show(patternMesh.Get(), levelInfor.PatternID() != -1);
    Show(stickerRenderer.Get(), levelInfor.StickerID() != -1);
    Show(iconRenderer.Get(), levelInfor.IconID() != -1);

    const Engine::SpritePtr shape = SpriteFactorySO::ShapeSprite(design);
    if (materials[0] && shape) materials[0]->SetMainTexture(shape->texture());
    if (materials[1])
        SpriteFactorySO::ApplyFinishedPolish(*materials[1], levelInfor.PaintType(),
                                             levelInfor.ColorID());
    const PatternHomeItemSO* pattern = DataFactorySO2::GetPatternByID(levelInfor.PatternID());
    if (materials[2] && pattern) {
        Engine::Material& m = *materials[2];
        if (const Engine::SpritePtr picture = pattern->Preview())
            m.SetMainTexture(picture->texture());
        m.SetFloat(Engine::kColorID, levelInfor.PatternColor());
        const float a = AspectOf(levelInfor, design);
        // A Move pattern keeps its size and uses the scale value as a vertical shift: 0.75 gives
        // offset 0, 0.5 gives -0.5 and 1 gives 0.5.
        if (pattern->PatternType() == EPatternType::Move) {
            m.SetMainTextureScale({1, a});
            m.SetMainTextureOffset({0, 2 * levelInfor.PatternScale() - 1.5f});
        } else {
            // Here the value zooms, and the offset keeps the middle in place. With value 1.5 and
            // aspect 1.2, s is 2, the tiling (2, 2.4) and the offset (-0.5, -0.6), so the centre
            // still reads (0.5, 0.6), as it does at s = 1.
            const float s = levelInfor.PatternScale() + 0.5f;
            m.SetMainTextureScale({s, a * s});
            m.SetMainTextureOffset({-(s - 1) / 2, -(a * s - a) / 2});
        }
    }
    if (stickerRenderer && levelInfor.StickerID() != -1)
        PlaceDecal(*stickerRenderer, levelInfor.StickerID(), levelInfor.StickerInfor());
    if (iconRenderer && levelInfor.IconID() != -1)
        PlaceDecal(*iconRenderer, levelInfor.IconID(), levelInfor.IconInfor());
    for (int i = 0; i < 5; ++i)
        if (layers[i] && materials[i]) layers[i]->SetSharedMaterial(materials[i]);
}

}  // namespace Game
