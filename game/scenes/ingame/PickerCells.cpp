/*
 * Builds the cells of the picker strips in code and offers each kind as a named template whose
 * builder runs when a cell is wanted. MakeCell lays the common frame, and the builder then adds
 * its pictures to the body and stores the ones the view changes later. Order matters throughout,
 * since later siblings are drawn over earlier ones. The bottle and tile helpers stand outside the
 * anonymous namespace, so the same pictures can be laid on any transform.
 */
#include "game/scenes/ingame/PickerCells.h"

#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/data/SpriteFactorySO.h"
#include "game/ingame/ui/ColorCellView.h"
#include "game/ingame/ui/IconCellView.h"
#include "game/ingame/ui/PaintCellView.h"
#include "game/ingame/ui/PaintScrollerManager.h"
#include "game/ingame/ui/PatternCellView.h"
#include "game/ingame/ui/StickerCellView.h"

namespace Game::PickerCells {

namespace {

// The polish bottle at 200 x 240 art pixels, shown a little smaller in its 200-unit cell.
constexpr float kBottleScale = 0.75f;
// At the 0.75 scale this gives 150 x 180 units.
constexpr Engine::Vector2 kBottleArt{200, 240};
// Wider than every body, so a rim stays visible around the pictures; past the 190-wide pattern
// tile it shows 20 units on each side.
constexpr float kGlowSize = 230;
constexpr float kSwatchSize = 150;
constexpr float kTileSize = 160;
constexpr float kPatternTileSize = 190;
// Colour bytes divided by 255 to give the 0 to 1 range, about (0.42, 0.31, 0.54).
constexpr Engine::Color kInk{0x6b / 255.0f, 0x4f / 255.0f, 0x8a / 255.0f, 1};

// Valid only for objects created with a RectTransform, as the cast is unchecked.
Engine::RectTransform& Rect(Engine::GameObject& go) {
    return static_cast<Engine::RectTransform&>(go.transform());
}

Engine::GameObject* AddRect(Engine::Transform& parent, const std::string& name,
                            Engine::Vector2 size) {
    auto* go = Engine::GameObject::Create<Engine::RectTransform>(name, &parent);
    go->SetLayer(Engine::kUILayer);
    Rect(*go).SetSizeDelta(size);
    return go;
}

// Takes no raycasts, so taps reach the clear image on the cell's root. An empty sprite name skips
// the lookup and leaves the picture without a sprite.
Engine::Image* AddPicture(Engine::Transform& parent, const std::string& name,
                          std::string_view sprite, Engine::Vector2 size) {
    auto* image = AddRect(parent, name, size)->AddComponent<Engine::Image>();
    if (!sprite.empty()) image->SetSprite(Engine::SpriteLibrary::Find(sprite));
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false);
    return image;
}

// A picture the cell fills in itself.
Engine::Image* AddEmptyPicture(Engine::Transform& parent, const std::string& name,
                               Engine::Vector2 size) {
    return AddPicture(parent, name, "", size);
}

// A trimmed picture keeps its place on the canvas it was drawn on: its pivot is that
// canvas's centre, so the picture is laid with its pivot on the centre of `parent`.
Engine::Image* AddTrimmedPicture(Engine::Transform& parent, const std::string& name,
                                 std::string_view spriteName, float scale) {
    // A missing sprite gives a picture of size 0 with its default pivot rather than a failure.
    Engine::SpritePtr sprite = Engine::SpriteLibrary::Find(spriteName);
    // The size comes from the trimmed texture area, scaled to 100 pixels per unit. An 80 x 60 area
    // at 200 pixels per unit and scale 0.75 becomes 30 x 22.5.
    const Engine::Vector2 size =
        sprite ? Engine::Vector2(sprite->TextureRect().width, sprite->TextureRect().height) *
                     (scale * 100 / sprite->PixelsPerUnit())
               : Engine::Vector2(0, 0);
    auto* image = AddRect(parent, name, size)->AddComponent<Engine::Image>();
    image->SetSprite(sprite);
    image->SetRaycastTarget(false);
    // The pivot may lie outside 0 to 1: a part drawn wholly above the canvas's centre has a
    // negative y, which lifts it above the middle of `parent`.
    if (sprite) Rect(image->gameObject()).SetPivot(sprite->Pivot());
    return image;
}

// The cell's root: the whole cell takes the tap, and `container` with the pulsing `body`
// in its middle holds the pictures; the glow lies behind them, hidden.
template <class TCell>
TCell* MakeCell(const std::string& name, Engine::Vector2 bodySize) {
    // The root is made without a parent, so placing it in a strip is left to whoever runs the
    // builder. `TCell` must have OnClick and the container, body and glows fields of
    // PickerCellView.
    auto* root = Engine::GameObject::Create<Engine::RectTransform>(name);
    root->SetLayer(Engine::kUILayer);
    Rect(*root).SetSizeDelta({kCellWidth, bodySize.y});
    auto* hit = root->AddComponent<Engine::Image>();
    hit->SetColor(Engine::Color::Clear());
    auto* cell = root->AddComponent<TCell>();
    root->AddComponent<Engine::Button>()->onClick.Subscribe([cell] { cell->OnClick(); });

    Engine::GameObject* container = AddRect(root->transform(), "Container", {0, 0});
    Rect(*container).StretchToParent();
    Engine::GameObject* body = AddRect(container->transform(), "Body", bodySize);
    // Added before any other picture of the body, which is what keeps it behind those the builders
    // add later.
    Engine::Image* glow = AddPicture(body->transform(), "Glow", "ui/glow", {kGlowSize, kGlowSize});
    glow->gameObject().SetActive(false);
    cell->container = container;
    cell->body = &body->transform();
    cell->glows.emplace_back(&glow->gameObject());
    return cell;
}

// Only for cells from MakeCell, which sets `body`; it is dereferenced unchecked.
Engine::Transform& BodyOf(const PickerCellView& cell) {
    return *cell.body;
}

// The body is as wide as the bottle but a full cell high, so the root, which takes the body's
// height, fills its place in the strip.
Engine::GameObject* BuildPaintCell() {
    const Engine::Vector2 bottle = kBottleArt * kBottleScale;
    auto* cell = MakeCell<PaintCellView>("PaintCell", {bottle.x, PaintScrollerManager::kCellSize});
    const Bottle parts = AddBottle(BodyOf(*cell));
    cell->imgColor = parts.polish;
    cell->bottleMain = parts.shape;
    cell->cap = parts.cap;
    return &cell->gameObject();
}

Engine::GameObject* BuildColorCell() {
    auto* cell = MakeCell<ColorCellView>("ColorCell", {kSwatchSize, kSwatchSize});
    Engine::Transform& body = BodyOf(*cell);
    AddPicture(body, "Frame", "ui/cell/swatch", {kSwatchSize, kSwatchSize});
    cell->imgItem = AddPicture(body, "Swatch", "ui/cell/swatch-fill", {kSwatchSize, kSwatchSize});
    // The swatch's grey takes the colour of the table row the cell's colour names.
    if (const Engine::Shader* shader = SpriteFactorySO::MaskableShader()) {
        // Each call creates a new material, so cells can show different colours. Without the
        // shader `rootMaterial` stays unset.
        cell->rootMaterial = Engine::Material::Create(*shader, "Swatch");
        cell->rootMaterial->SetTexture(Engine::kColorTex, SpriteFactorySO::SolidColor());
    }
    return &cell->gameObject();
}

Engine::GameObject* BuildPatternCell() {
    auto* cell = MakeCell<PatternCellView>("PatternCell", {kPatternTileSize, kPatternTileSize});
    cell->imgItem = AddPatternTile(BodyOf(*cell));
    return &cell->gameObject();
}

// Stickers and icons share one layout and differ only in the view class and the object's name.
template <class TCell>
Engine::GameObject* BuildDecalCell(const std::string& name) {
    auto* cell = MakeCell<TCell>(name, {kTileSize, kTileSize});
    cell->imgItem = AddDecalTile(BodyOf(*cell));
    return &cell->gameObject();
}

}  // namespace

// Stacks the layers from back to front: empty bottle, polish, glass, cap. The polish therefore
// shows through the glass, and it is the layer returned for recolouring. `shape` is the mask
// sprite alone; no picture is made for it here.
Bottle AddBottle(Engine::Transform& body) {
    const Engine::Vector2 bottle = kBottleArt * kBottleScale;
    Bottle parts;
    AddPicture(body, "Bottle", "polish/bottle/round/empty", bottle);
    parts.polish = AddPicture(body, "Polish", "polish/fill/solid", bottle);
    parts.shape = Engine::SpriteLibrary::Find("polish/bottle/round/mask");
    AddPicture(body, "Glass", "polish/bottle/round/glass", bottle);
    parts.cap = &AddTrimmedPicture(body, "Cap", "polish/cap/tall-plum", kBottleScale)->gameObject();
    return parts;
}

// Returns the inner picture, not the tile, for the caller to fill. It is 190 * 0.6 = 114 units
// wide, leaving 38 on each side.
Engine::Image* AddPatternTile(Engine::Transform& body) {
    AddPicture(body, "Tile", "ui/cell/pattern", {kPatternTileSize, kPatternTileSize});
    // Inside the tile's rim, so a tall sliding pattern stays inside the strip.
    Engine::Image* pattern =
        AddEmptyPicture(body, "Pattern", {kPatternTileSize * 0.6f, kPatternTileSize * 0.6f});
    // Lets the pattern fill the whole square instead of being fitted by its own proportions.
    pattern->SetPreserveAspect(false);
    // Patterns are white motifs, tinted on the nail; on the tile they take the art's ink.
    pattern->SetColor(kInk);
    return pattern;
}

// The picture takes 128 of the tile's 160 units, 16 in from each side. Unlike a pattern it keeps
// its aspect, so stickers and icons are not distorted.
Engine::Image* AddDecalTile(Engine::Transform& body) {
    AddPicture(body, "Tile", "ui/cell/sticker", {kTileSize, kTileSize});
    return AddEmptyPicture(body, "Picture", {kTileSize * 0.8f, kTileSize * 0.8f});
}

// Nothing is built here; the template only carries the name and the function.
Engine::Template PaintCell() {
    return {"PaintCell", &BuildPaintCell};
}
Engine::Template ColorCell() {
    return {"ColorCell", &BuildColorCell};
}
Engine::Template PatternCell() {
    return {"PatternCell", &BuildPatternCell};
}
// The lambda fixes the view class and the name, because a template's builder takes no arguments.
Engine::Template StickerCell() {
    return {"StickerCell", [] { return BuildDecalCell<StickerCellView>("StickerCell"); }};
}
Engine::Template IconCell() {
    return {"IconCell", [] { return BuildDecalCell<IconCellView>("IconCell"); }};
}

}  // namespace Game::PickerCells
