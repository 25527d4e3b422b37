/*
 * Assembles a complete hand or foot: the skin picture, the finger pictures over it, and one nail
 * for each anchor the picture's data supplies. A nail is a stack of layers scaled from its width
 * and aspect, each with its own sorting order, plus a tap collider, a marker and a mask. The
 * pattern, painting, sticker and icon builders are run on each nail once that stack exists.
 * BuildNailSet then attaches the skin handling to the finished set and returns it inactive, with
 * pointers to the parts the caller wires up.
 */
#include "game/scenes/ingame/NailSetBuilder.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/paint/Paintable.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteMask.h"
#include "game/data/GameConfigSO.h"
#include "game/data/SpriteFactorySO.h"
#include "game/ingame/IngameManager.h"
#include "game/scenes/ingame/DecalBuilders.h"
#include "game/scenes/ingame/HandBGTemplate.h"
#include "game/scenes/ingame/IngameLayout.h"
#include "game/scenes/ingame/PaintingAssembly.h"
#include "game/scenes/ingame/PatternAssembly.h"

namespace Game::Scenes {

namespace {

using Engine::GameObject;
using Engine::Transform;
using Engine::Vector2;

// Texels of the marker texture across a nail; its height follows the nail's aspect.
constexpr int kMarkerTexels = 160;
// The blinking marker's picture frames a nail of the mask's proportions (256 x 512 in
// 320 x 560).
constexpr Vector2 kMarkerFrame{320.0f / 256.0f, 560.0f / 512.0f};

GameObject* Child(const std::string& name, Transform& parent) {
    return GameObject::Create(name, &parent);
}

// One layer: a quad as large as the nail with its own material, on the "Item" sorting
// layer at `order`.
NailLayer* MakeLayer(Transform& nail, const std::string& name, float aspect,
                     Engine::MaterialPtr material, int order) {
    GameObject* go = Child(name, nail);
    // The nail above is scaled evenly by its width, so only the aspect is applied here: a nail 0.5
    // wide with aspect 1.5 gets a layer 0.5 by 0.75.
    go->transform().SetLocalScale({1, aspect, 1});
    auto* mesh = go->AddComponent<Engine::MeshRenderer>();
    // A null material is allowed and leaves the renderer's own material setting untouched.
    if (material) mesh->SetSharedMaterial(std::move(material));
    auto* group = go->AddComponent<Engine::SortingGroup>();
    group->SetSortingLayerName(NailLayer::kItemSortingLayer);
    group->SetSortingOrder(order);
    auto* layer = go->AddComponent<NailLayer>();
    layer->mainMesh = mesh;
    layer->sortingGroup = group;
    return layer;
}

// A null picture is accepted: the material is still made, just without a main texture being set.
Engine::MaterialPtr PictureMaterial(std::string_view shader, const Engine::TexturePtr& picture,
                                    std::string name) {
    auto material = Engine::Material::Create(shader, std::move(name));
    if (picture) material->SetMainTexture(picture);
    return material;
}

// Gives null when the library has no such sprite, which PictureMaterial accepts.
Engine::TexturePtr PictureTexture(std::string_view name) {
    const Engine::SpritePtr sprite = Engine::SpriteLibrary::Find(name);
    return sprite ? sprite->texture() : nullptr;
}

// The bare polish layer shows nothing: its marker texture only says where strokes lie,
// and each chosen polish brings its own material on top.
NailLayer* MakePolishLayer(Transform& nail, float aspect, int order, NailParts& parts) {
    auto material = Engine::Material::Create(Engine::ShaderName::kPaintable, "Polish");
    material->SetColor(Engine::kColor, Engine::Color::Clear());
    NailLayer* layer = MakeLayer(nail, "Polish", aspect, material, order);
    GameObject& polish = layer->gameObject();
    // Writes through `parts.nail`, so MakeNail must have stored the nail there before calling
    // this.
    parts.nail->paintable = polish.AddComponent<Engine::Paintable>();
    parts.marker = parts.nail->paintable->AddTexture(0);
    parts.marker->SetBaseColor(Engine::Color::Clear());
    // The height is cut to a whole number of texels: aspect 1.5 gives 160 x 240. Keeping the
    // nail's proportions keeps the texels square on it, so strokes are not stretched.
    parts.marker->SetSize(kMarkerTexels, static_cast<int>(kMarkerTexels * aspect));
    return layer;
}

// `anchor` and `width` are in the space of the skin picture, the nail's parent, so nails follow
// the picture's offset and scale. `aspect` is height over width.
NailParts MakeNail(Transform& picture, EDesignType designType, int id,
                   const Engine::SpriteLibrary::Anchor& anchor, float width, float aspect) {
    NailParts parts;
    GameObject* go = Child("Nail" + std::to_string(id), picture);
    Transform& t = go->transform();
    t.SetLocalPosition({anchor.position.x, anchor.position.y, 0});
    t.SetLocalEulerAngles({0, 0, anchor.rotation});
    // The same factor on both axes makes one local unit equal one nail width; the children and the
    // collider apply the aspect themselves.
    t.SetLocalScale({width, width, 1});

    auto* collider = go->AddComponent<Engine::BoxCollider2D>();
    // Measured in nail widths, with the margin applied to both sides so the tap area keeps the
    // nail's proportions.
    collider->SetSize({kNailTapMargin, aspect * kNailTapMargin});
    Nail& nail = *go->AddComponent<Nail>();
    parts.nail = &nail;
    nail.id = id;
    nail.colliderSelf = collider;

    const bool toe = designType == EDesignType::ToeNail;
    const Engine::SpritePtr shape =
        toe ? SpriteFactorySO::ShapeToeNailSprite() : SpriteFactorySO::ShapeNailSprite();
    using Engine::ShaderName::kMaskable;
    // Each nail owns a band of drawing orders, so overlapping nails do not mix their layers. The
    // seven layers take offsets 0 to 6 and the marker 7, so the band must hold at least eight; a
    // new layer must fit in it, and its place in the sequence below decides what it covers.
    int order = kNailFirstOrder + kNailOrderBand * id;
    nail.shapeLayer =
        MakeLayer(t, "Shape", aspect,
                  PictureMaterial(kMaskable, shape ? shape->texture() : nullptr, "Shape"), order++);
    nail.paintAbleLayer = MakePolishLayer(t, aspect, order++, parts);
    // No pattern picture until one is chosen: the layer draws nothing. The pattern
    // colours are Glossy polishes, so the colour number picks a row of the solid table.
    auto patternMaterial = Engine::Material::Create(Engine::ShaderName::kPattern, "Pattern");
    patternMaterial->SetTexture(Engine::kColorTex, SpriteFactorySO::SolidColor());
    nail.patternLayer = MakeLayer(t, "Pattern", aspect, std::move(patternMaterial), order++);
    // The sticker and icon layers carry no material: the decals draw themselves where
    // these layers stand in the drawing order.
    nail.sickerLayer = MakeLayer(t, "StickerLayer", aspect, nullptr, order++);
    nail.iconsLayer = MakeLayer(t, "IconsLayer", aspect, nullptr, order++);
    nail.shadownLayer =
        MakeLayer(t, "Shadow", aspect,
                  PictureMaterial(kMaskable, PictureTexture("nail/shadow"), "Shadow"), order++);
    nail.shiningLayer =
        MakeLayer(t, "Shine", aspect,
                  PictureMaterial(kMaskable, PictureTexture("nail/shine"), "Shine"), order++);

    // For aspect 2 the scale is 1.25 by 2 * 1.09375 * 0.5 = 1.09375. On a picture 1 by 2 that
    // gives 1.25 by 2.1875 nail widths, the same as 320 and 560 over 256.
    GameObject* marker = Child("Target", t);
    // The marker's picture is 1 x 2 nail widths of the mask's proportions.
    marker->transform().SetLocalScale({kMarkerFrame.x, aspect * kMarkerFrame.y * 0.5f, 1});
    auto* markerSprite = marker->AddComponent<Engine::SpriteRenderer>();
    markerSprite->SetSprite(Engine::SpriteLibrary::Find("nail/target"));
    markerSprite->SetSortingLayerName(NailLayer::kItemSortingLayer);
    markerSprite->SetSortingOrder(order);
    // The marker starts hidden; the nail keeps it in `vfxTarget` so it can be switched on later.
    marker->SetActive(false);
    nail.vfxTarget = marker;

    // The mask pictures are one nail wide and two tall.
    GameObject* mask = Child("Mask", t);
    // Halving makes up for the picture being two units tall: aspect 1.5 gives a scale of 0.75, and
    // 2 * 0.75 = 1.5, the height of the layers.
    mask->transform().SetLocalScale({1, aspect * 0.5f, 1});
    nail.spriteMask = mask->AddComponent<Engine::SpriteMask>();

    // These builders are handed the nail rather than `parts`, so its layers, paintable and mask
    // must be stored in its fields by now.
    BuildPatternUI(nail, designType);
    PaintingAssembly::BuildPolishPainting(nail);
    BuildStickerUI(nail);
    BuildIconsUI(nail);
    return parts;
}

}  // namespace

NailSetParts BuildNailSet(EDesignType designType) {
    const bool toe = designType == EDesignType::ToeNail;
    NailSetParts parts;
    GameObject* go = GameObject::Create(toe ? "Foot" : "Hand");
    go->transform().SetPosition(IngameManager::kLevelOverviewPosition);
    const float overview = IngameManager::kOverviewScale;
    go->transform().SetLocalScale({overview, overview, 1});
    parts.set = go->AddComponent<TotalNail>();
    parts.set->designType = designType;

    const SetPictureLayout& layout = toe ? kFootPicture : kHandPicture;
    // The offset and scale of the artwork sit on this child, leaving the set's own position and
    // scale to hold just the overview placement.
    GameObject* picture = Child("Picture", go->transform());
    picture->transform().SetLocalPosition({layout.offset.x, layout.offset.y, 0});
    picture->transform().SetLocalScale({layout.scale, layout.scale, 1});

    const std::vector<HandBGInfor> skins =
        toe ? SpriteFactorySO::FootBG() : SpriteFactorySO::HandBG();
    // With no skins a default entry stands in, since calling `front()` on an empty vector is
    // undefined.
    const HandBGInfor skin = skins.empty() ? HandBGInfor() : skins.front();
    parts.skin = picture->AddComponent<Engine::SpriteRenderer>();
    parts.skin->SetSprite(skin.Main());
    parts.skin->SetSortingLayerName(NailLayer::kItemSortingLayer);
    parts.skin->SetSortingOrder(kSkinOrder);
    const std::vector<Engine::SpritePtr> fingerSprites = skin.Items();
    for (int i = 0; i < TotalNail::kNailCount; ++i) {
        GameObject* finger =
            Child((toe ? "Toe" : "Finger") + std::to_string(i), picture->transform());
        auto* renderer = finger->AddComponent<Engine::SpriteRenderer>();
        // A skin with fewer finger pictures than nails still gets a renderer for every finger, so
        // no entry of `parts.fingers` stays null.
        if (static_cast<std::size_t>(i) < fingerSprites.size())
            renderer->SetSprite(fingerSprites[static_cast<std::size_t>(i)]);
        renderer->SetSortingLayerName(NailLayer::kItemSortingLayer);
        renderer->SetSortingOrder(kFingerOrder);
        parts.fingers[static_cast<std::size_t>(i)] = renderer;
    }

    const auto anchors = Engine::SpriteLibrary::Anchors(skin.MainName());
    const nlohmann::json sizes = Engine::SpriteLibrary::Meta(skin.MainName())["nailSize"];
    const std::vector<Vector2>& shapes =
        toe ? GameConfigSO::FootShapeRootScale() : GameConfigSO::HandShapeRootScale();
    for (int i = 0; i < TotalNail::kNailCount; ++i) {
        const std::string key = "nail" + std::to_string(i);
        const auto anchor = anchors.find(key);
        // A nail needs both its anchor and its size; without either it is logged and skipped.
        // `nailList` then closes the gap while `parts.nails` keeps it: without nail 0, nail 1 is
        // first in `nailList` but still at index 1 in `parts.nails`. Use the nail's `id` to tell
        // which finger it belongs to.
        if (anchor == anchors.end() || !sizes.contains(key)) {
            Engine::Log::Error("scene: the picture {} has no {}", skin.MainName(), key);
            continue;
        }
        // The size is stored in pixels of the picture; dividing turns it into the picture's local
        // units. Only the width is taken from there, as the height follows from the shape's ratio.
        const float width = sizes[key][0].get<float>() / kPixelsPerUnit;
        const Vector2 shape = static_cast<std::size_t>(i) < shapes.size()
                                  ? shapes[static_cast<std::size_t>(i)]
                                  : Vector2(1, 1);
        // Only the ratio of the shape scale matters: {0.8, 1.2} gives aspect 1.5, and a nail
        // without an entry uses (1, 1) and comes out square. The x value must not be zero.
        NailParts nail =
            MakeNail(picture->transform(), designType, i, anchor->second, width, shape.y / shape.x);
        parts.set->nailList.emplace_back(nail.nail);
        parts.nails[static_cast<std::size_t>(i)] = nail;
    }
    // Runs after both loops, so the set's nail list and the finger renderers it is given are
    // already filled.
    AttachHandBG(*parts.set, *parts.skin, parts.fingers);
    // The driver shows the set the level asks for.
    go->SetActive(false);
    return parts;
}

}  // namespace Game::Scenes
