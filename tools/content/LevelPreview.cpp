/*
 * Builds a throwaway world for a level, draws it and saves the picture, alone or shrunk into a
 * sheet of many. BuildPreview places the camera, the background, the posed hand and the nails;
 * BuildNail stacks one nail's design through Layer and Decal. Coordinates nest: the pose moves the
 * set, the hand picture is scaled into the set's unit, and the nails are children of the picture,
 * so they follow a pose without being placed again. Build errors travel up as strings, and the
 * world of a failed build is dropped before it is drawn.
 */
#include "tools/content/LevelPreview.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/FramePng.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Png.h"
#include "engine/render/RenderService.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"

namespace Tools::Content {

namespace {

using Engine::GameObject;
using Engine::Vector2;
using Engine::Vector3;

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr float kHalfHeight = 9.6f;    // 1920 reference pixels at 100 per unit
// A sprite shows 100 pixels per unit, so 250 pixels are 2.5 units of the picture, and 2.5 x 0.4 =
// 1 unit of the set.
constexpr float kPictureInSet = 0.4f;  // the set's unit is 250 picture pixels
constexpr float kPicturePixelsPerUnit = 100.0f;
// The close-ups of the five nails along the bottom of the overview.
constexpr float kCloseUpRow = -7.4f;
// Five nails at this step have their centres from -4.1 to 4.1; with half a width of 0.725 the row
// ends at 4.825, inside the 5.4 units the camera shows to each side.
constexpr float kCloseUpSpacing = 2.05f;
constexpr float kCloseUpWidth = 1.45f;

// The final capture frame of the set.
Game::NailTransformInfor FinalFrame(Game::EDesignType design) {
    return {0, 0, design == Game::EDesignType::ToeNail ? 2.45f : 2.0f, 2.5f};
}

GameObject* Child(const std::string& name, Engine::Transform& parent) {
    return GameObject::Create(name, &parent);
}

void Place(GameObject& object, Vector2 position, float rotation, Vector2 scale) {
    object.transform().SetLocalPosition({position.x, position.y, 0});
    object.transform().SetLocalEulerAngles({0, 0, rotation});
    object.transform().SetLocalScale({scale.x, scale.y, 1});
}

Engine::SpriteRenderer* Picture(GameObject& object, const Engine::SpritePtr& sprite, int order) {
    auto* renderer = object.AddComponent<Engine::SpriteRenderer>();
    renderer->SetSprite(sprite);
    renderer->SetSortingOrder(order);
    return renderer;
}

// A layer quad of the nail with a copy of `material` clipped to the nail's mask.
void Layer(Engine::Transform& shape, const std::string& name, const Engine::MaterialPtr& material,
           const Engine::TexturePtr& mask, int order) {
    if (!material) return;
    auto* renderer = Child(name, shape)->AddComponent<Engine::MeshRenderer>();
    // The mask is set on a copy so that the material passed in, which can be the level's own
    // target material, stays as it was.
    Engine::MaterialPtr own = Engine::Material::Copy(*material);
    own->SetTexture(Engine::kMaskTex, mask);
    renderer->SetSharedMaterial(own);
    renderer->SetSortingOrder(order);
}

void Decal(Engine::Transform& nail, const std::string& name, const Game::StickerHomeItemSO* item,
           const Game::StickerObjectInfor& place, int order) {
    // An ID the catalog cannot resolve leaves the decal out without an error.
    if (!item) return;
    GameObject* decal = Child(name, nail);
    Place(*decal, place.LocalPositonValue(), place.LocalRotateValue(), place.LocalScaleValue());
    Picture(*decal, item->Preview(), order)
        ->SetMaskInteraction(Engine::MaskInteraction::VisibleInsideMask);
}

// What BuildNail needs to know of a nail's form. Mask and shape must be set, while a null shine
// only drops that layer. The pictures are shared by all nails of a level; the aspect is set anew
// for each.
struct NailLook {
    Engine::SpritePtr mask;
    Engine::SpritePtr shape;
    Engine::SpritePtr shine;
    float aspect = 1;  // height / width of the nail's shape
};

// One nail with its target design: at `position` of `parent`, turned by `rotation`,
// `width` wide.
void BuildNail(Engine::Transform& parent, const Game::AuthoredContent& content,
               const Game::NailLevelInfor& target, Vector2 position, float rotation, float width,
               const NailLook& look, int groupOrder) {
    GameObject* nail = Child(fmt::format("Nail{}", target.ID()), parent);
    // Scaling by the width makes one unit below this object equal to the nail's width, so the same
    // decal placement fits both the nail on the hand and its close-up.
    Place(*nail, position, rotation, {width, width});
    // The group sorts the nail as a whole, so the orders 0 to 5 used below compete only inside it:
    // shape, polish, pattern, sticker, icon, and the shine on top.
    auto* group = nail->AddComponent<Engine::SortingGroup>();
    group->SetSortingOrder(groupOrder);

    GameObject* shape = Child("Shape", nail->transform());
    // Only this child is stretched to the aspect. The decals hang on the nail itself, where both
    // axes share one scale, and so are not distorted.
    Place(*shape, {0, 0}, 0, {1, look.aspect});
    const Engine::TexturePtr mask = look.mask->texture();
    Engine::MaterialPtr base = Engine::Material::Create(Engine::ShaderName::kMaskable);
    base->SetTexture(Engine::kMainTex, look.shape->texture());
    Layer(shape->transform(), "Shape", base, mask, 0);
    Layer(shape->transform(), "Polish", target.NailMaterial(), mask, 1);
    // The ID decides here, not the material: MakeTargetMaterials gives a nail a pattern material
    // even when there is no pattern picture, so the null test in Layer would not leave this layer
    // out.
    if (target.PatternID() != -1)
        Layer(shape->transform(), "Pattern", target.PatternMaterial(), mask, 2);
    if (look.shine) {
        Engine::MaterialPtr shine = Engine::Material::Create(Engine::ShaderName::kMaskable);
        shine->SetTexture(Engine::kMainTex, look.shine->texture());
        Layer(shape->transform(), "Shine", shine, mask, 5);
    }

    // Stickers and icons live in the nail's decal space, clipped to its shape.
    GameObject* clip = Child("Mask", nail->transform());
    const Vector2 maskSize = look.mask->Size();
    // Dividing by the sprite's own size makes the mask cover 1 x aspect, matching the scale of the
    // shape above. A mask of 2 x 4 units with aspect 1.5 gets the scale 0.5 x 0.375.
    Place(*clip, {0, 0}, 0, {1 / maskSize.x, look.aspect / maskSize.y});
    clip->AddComponent<Engine::SpriteMask>()->SetSprite(look.mask);
    const Game::DataFactorySO2& catalog = *content.catalog;
    if (target.StickerID() != -1) {
        Decal(nail->transform(), "Sticker", catalog.FindSticker(target.StickerID()),
              target.StickerInfor(), 3);
    }
    if (target.IconID() != -1) {
        Decal(nail->transform(), "Icon", catalog.FindSticker(target.IconID()), target.IconInfor(),
              4);
    }
}

// Builds the preview scene of a level in `world`; returns the error, empty on success.
std::string BuildPreview(Engine::World& world, const Game::AuthoredContent& content, int levelIndex,
                         int nailIndex) {
    const Game::LevelInforDataSO& level = *content.levels->LevelList().at(levelIndex);
    const Game::SpriteFactorySO& sprites = *content.sprites;
    const bool foot = level.DesignType() == Game::EDesignType::ToeNail;

    world.Service<Engine::RenderService>().SetScreenSize(kWidth, kHeight);
    auto* camera = GameObject::Create("Camera")->AddComponent<Engine::Camera>();
    camera->transform().SetPosition({0, 0, -10});
    // The orthographic size is half the visible height: 960 pixels over 19.2 units give 50 pixels
    // per unit, so the 540 pixels of width show 10.8 units.
    camera->SetOrthographicSize(kHalfHeight);
    camera->SetBackgroundColor(Engine::Color::White());

    const std::vector<std::string>& backgrounds = sprites.BackgroundNames();
    // A background ID outside the list is not an error; the camera's white shows instead.
    if (level.BGID() >= 0 && level.BGID() < static_cast<int>(backgrounds.size())) {
        Picture(*GameObject::Create("Background"),
                Engine::SpriteLibrary::Find(backgrounds[level.BGID()]), 0);
    }

    const Game::HandBGInfor* skin = sprites.Skin(level.DesignType(), level.SkinID());
    if (!skin || !skin->Main())
        return fmt::format("level {}: its skin picture is missing", levelIndex);
    const std::vector<Game::NailTransformInfor>& zoom =
        content.config->ZoomPoses(level.DesignType());
    // An index of -1, or one past the zoom poses, selects the frame of the whole set. The
    // close-ups further down are tied to exactly -1.
    const Game::NailTransformInfor pose =
        nailIndex >= 0 && nailIndex < static_cast<int>(zoom.size())
            ? zoom[nailIndex]
            : FinalFrame(level.DesignType());
    GameObject* set = GameObject::Create(foot ? "Foot" : "Hand");
    Place(*set, {pose.X(), pose.Y()}, pose.RotationZ(), {pose.Scale(), pose.Scale()});
    GameObject* hand = Child("Picture", set->transform());
    Place(*hand, {0, 0}, 0, {kPictureInSet, kPictureInSet});
    Picture(*hand, skin->Main(), 1);

    NailLook look;
    look.mask = sprites.Mask(level.DesignType(), level.MaskID());
    look.shape = Engine::SpriteLibrary::Find(sprites.ShapePicture(level.DesignType()));
    look.shine = Engine::SpriteLibrary::Find("nail/shine");
    if (!look.mask || !look.shape)
        return fmt::format("level {}: its nail shape is missing", levelIndex);
    const auto anchors = Engine::SpriteLibrary::Anchors(skin->MainName());
    // A picture without sizes yields an empty object, so the loop below can report the nail by
    // name.
    const nlohmann::json sizes =
        Engine::SpriteLibrary::Meta(skin->MainName()).value("nailSize", nlohmann::json::object());
    const std::vector<Vector2>& roots = content.config->ShapeRootScales(level.DesignType());
    GameObject* row = GameObject::Create("CloseUps");
    for (const Game::NailLevelInfor& target : level.NailLevelInfors()) {
        const std::string key = fmt::format("nail{}", target.ID());
        const auto anchor = anchors.find(key);
        if (anchor == anchors.end() || !sizes.contains(key)) {
            return fmt::format("{}: no anchor and size for {}", skin->MainName(), key);
        }
        // Pixels of the hand picture become picture units: 125 pixels give 1.25, which the set's
        // 0.4 turns into 0.5 before the pose scales it. Only the width is read here; the height
        // follows from the aspect.
        const float width = sizes[key][0].get<float>() / kPicturePixelsPerUnit;
        // A nail past the end of the list falls back to 1 x 1, which is aspect 1. Only the
        // proportion of the root scale counts: 0.8 x 1.2 gives 1.5.
        const Vector2 root =
            target.ID() < static_cast<int>(roots.size()) ? roots[target.ID()] : Vector2(1, 1);
        look.aspect = root.y / root.x;
        // Group orders from 2 up put the nails above the background at 0 and the hand picture at
        // 1; the close-ups start at 10 and so lie over the set where they overlap.
        BuildNail(hand->transform(), content, target, anchor->second.position,
                  anchor->second.rotation, width, look, 2 + target.ID());
        if (nailIndex == -1) {
            // The same nail close up, in a row below the set.
            const Vector2 closeUp(kCloseUpSpacing * static_cast<float>(target.ID() - 2),
                                  kCloseUpRow);
            // The row is not a child of the set, so the pose neither moves nor scales the
            // close-ups.
            BuildNail(row->transform(), content, target, closeUp, 0, kCloseUpWidth, look,
                      10 + target.ID());
        }
    }
    return {};
}

}  // namespace

// The world lives only for this call. A build error returns before the save, so no picture of a
// half-built level is written.
std::string RenderLevelPreview(const Game::AuthoredContent& content, int level, int nail,
                               const std::string& file) {
    Engine::World world;
    if (std::string error = BuildPreview(world, content, level, nail); !error.empty()) return error;
    return Engine::SaveFramePng(world, file);
}

// Both ends of the range are included. The file is written after the last cell is filled, so a
// build error in one level returns without a sheet.
std::string RenderLevelSheet(const Game::AuthoredContent& content, int first, int last,
                             const std::string& file) {
    constexpr int kColumns = 6;
    constexpr int kShrink = 3;
    constexpr int kCellWidth = kWidth / kShrink;
    constexpr int kCellHeight = kHeight / kShrink;
    const int count = last - first + 1;
    // Rounds up so that a part-filled last row gets its cells: 8 levels give (8 + 5) / 6 = 2 rows,
    // and the 4 unused cells keep the white fill.
    const int rows = (count + kColumns - 1) / kColumns;
    Engine::Texture sheet(kCellWidth * kColumns, kCellHeight * rows);
    sheet.Fill(Engine::Color::White());
    for (int i = 0; i < count; ++i) {
        // A fresh world for each level keeps objects of the previous one out of the picture. The
        // frame read below belongs to this world, so it must be copied before the iteration ends.
        Engine::World world;
        if (std::string error = BuildPreview(world, content, first + i, -1); !error.empty())
            return error;
        Engine::RenderService& render = world.Service<Engine::RenderService>();
        render.RenderFrameNow();
        const Engine::Texture& frame = render.Framebuffer().color();
        const int left = (i % kColumns) * kCellWidth;
        // With 8 levels the sheet is 640 high: the first six cells start at 640 - 320 = 320, the
        // upper row, and the other two at 0.
        const int top = sheet.Height() - (i / kColumns + 1) * kCellHeight;  // rows run bottom up
        for (int y = 0; y < kCellHeight; ++y) {
            for (int x = 0; x < kCellWidth; ++x) {
                // Each sheet pixel is the mean of a 3 x 3 block; column 10 of a cell averages
                // frame columns 30 to 32. Both frame sides divide by 3 exactly, so no frame pixel
                // is left out.
                Engine::Color sum{0, 0, 0, 0};
                for (int dy = 0; dy < kShrink; ++dy) {
                    for (int dx = 0; dx < kShrink; ++dx) {
                        const Engine::Color c = frame.GetPixel(x * kShrink + dx, y * kShrink + dy);
                        sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b, sum.a + c.a};
                    }
                }
                const float n = kShrink * kShrink;
                sheet.SetPixel(left + x, top + y, {sum.r / n, sum.g / n, sum.b / n, sum.a / n});
            }
        }
    }
    return Engine::SavePng(sheet, file);
}

}  // namespace Tools::Content
