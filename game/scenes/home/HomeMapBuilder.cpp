/*
 * Creates the five home maps in a row and fills them with collection boards, each a grid of cells.
 * BuildHomeMaps walks the map pictures, reads the matching entry of MapConfigSO and calls
 * BuildBoard for its boards; BuildBoard sizes the grid from the item count and calls the cell
 * builder for the board's item type. Pictures that depend on later state are left unset or
 * inactive, and the UI components receive their renderers through public fields filled here.
 */
#include "game/scenes/home/HomeMapBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "game/data/MapConfigSO.h"
#include "game/data/SpriteFactorySO.h"
#include "game/home/BoardUI.h"
#include "game/home/PaintItemUI.h"
#include "game/home/PatternItemUI.h"
#include "game/home/StickerItemUI.h"
#include "game/scenes/home/HomeLayout.h"

namespace Game::Scenes {

namespace {

using Engine::GameObject;
using Engine::SpriteRenderer;
using Engine::Vector2;
using Engine::Vector3;
using namespace HomeLayout;

// The map pictures in real-index order; their edges match in any order.
constexpr std::array<std::string_view, 5> kMapPictures = {
    "bg/map/polish-bay", "bg/map/pattern-garden", "bg/map/home-square", "bg/map/candy-land",
    "bg/map/sticker-sky"};
// A board's picture is 8.8 x 10.4 units; its cells fill the area below its header.
constexpr Vector2 kBoardArt{8.8f, 10.4f};
// The grid hangs from kGridTop, so it reaches down to 3.35 - 7.9 = -4.55, while half the board
// picture's height is 5.2.
constexpr Vector2 kGridArea{7.4f, 7.9f};
constexpr float kGridTop = 3.35f;
constexpr float kBoardY = -0.35f;
constexpr float kBoardMaxScale = 0.42f;
constexpr float kCellArt = 2.0f;    // the cell frame's picture, in units
constexpr float kCellFill = 0.92f;  // of a grid slot
constexpr float kItemFill = 0.72f;  // the item's picture, of a cell
// The bottle pictures are 200 x 240 pixels, the stickers 160 x 160.
constexpr Vector2 kBottleArt{2.0f, 2.4f};
constexpr float kStickerArt = 1.6f;

SpriteRenderer* AddSprite(Engine::Transform& parent, const std::string& name,
                          std::string_view picture, Vector3 at, float scale, int order) {
    GameObject* go = GameObject::Create(name, &parent);
    go->transform().SetLocalPosition(at);
    go->transform().SetLocalScale({scale, scale, 1});
    auto* renderer = go->AddComponent<SpriteRenderer>();
    // An empty name leaves the renderer without a sprite, for pictures that come later. The scale
    // is a plain factor, so callers divide by the picture's size themselves or call FitTo
    // afterwards.
    if (!picture.empty()) renderer->SetSprite(Engine::SpriteLibrary::Find(picture));
    renderer->SetSortingOrder(order);
    return renderer;
}

// Scales an item's picture to `size` units across at most.
void FitTo(SpriteRenderer& renderer, float size) {
    const Engine::SpritePtr& sprite = renderer.sprite();
    // Without a sprite there is nothing to measure and the scale stays as it was; the check on
    // `largest` keeps the division below off zero.
    if (!sprite) return;
    const Engine::Rect bounds = sprite->Bounds();
    const float largest = std::max(bounds.width, bounds.height);
    if (largest <= 0) return;
    const float scale = size / largest;
    renderer.transform().SetLocalScale({scale, scale, 1});
}

// `cell` carries the item component; `container` holds the item's pictures apart from the frame.
struct CellFrame {
    GameObject* cell;
    GameObject* container;
};

CellFrame MakeCellFrame(Engine::Transform& board, int index, Vector3 at, float slot) {
    GameObject* cell = GameObject::Create("Cell" + std::to_string(index), &board);
    cell->transform().SetLocalPosition(at);
    AddSprite(cell->transform(), "Frame", "board/cell-unlocked", {0, 0, 0},
              slot * kCellFill / kCellArt, kCellOrder);
    GameObject* container = GameObject::Create("Container", &cell->transform());
    return {cell, container};
}

// Cell must have the sortingGroup and container fields. The group starts disabled, so until it is
// enabled the cell's sprites are ordered by their own sorting orders.
template <class Cell>
Cell* AddCell(const CellFrame& frame) {
    auto* group = frame.cell->AddComponent<Engine::SortingGroup>();
    group->SetSortingOrder(kCellOrder);
    group->SetEnabled(false);
    auto* cell = frame.cell->AddComponent<Cell>();
    cell->sortingGroup = group;
    cell->container = frame.container;
    return cell;
}

Engine::MaterialPtr LockedMaterial(int picture) {
    const std::vector<Engine::MaterialPtr> materials = SpriteFactorySO::BoardMaterials();
    // Board pictures count from 1, the materials from 0. A picture of 0 would wrap to a huge
    // unsigned index and give null, like any number past the end.
    const auto index = static_cast<std::size_t>(picture - 1);
    return index < materials.size() ? materials[index] : nullptr;
}

// Builds two looks: the empty bottle, active at first, and the inactive Fill group. The three
// liquids inside Fill start inactive as well, so a filled cell needs both Fill and one liquid
// switched on. The liquid is drawn between the bottle (one order below) and the glass (one above).
CollectionItemUI* BuildPaintCell(const CellFrame& frame, float slot) {
    auto* cell = AddCell<PaintItemUI>(frame);
    Engine::Transform& content = frame.container->transform();
    // Scaled by height, the bottle's longer side: a slot of 1.58 gives 1.58 * 0.72 / 2.4 = 0.474,
    // a bottle 1.14 units tall.
    const float scale = slot * kItemFill / kBottleArt.y;
    SpriteRenderer* empty =
        AddSprite(content, "Empty", "board/bottle-round-empty", {0, 0, 0}, scale, kCellOrder + 1);
    cell->emptyG = &empty->gameObject();
    GameObject* fill = GameObject::Create("Fill", &content);
    fill->SetActive(false);
    cell->fillG = fill;
    const Engine::SpritePtr mask = Engine::SpriteLibrary::Find("polish/bottle/round/mask");
    AddSprite(fill->transform(), "Bottle", "polish/bottle/round/empty", {0, 0, 0}, scale,
              kCellOrder + 1);
    const auto bottle = [&](const char* name, std::string_view picture, EPaintType kind) {
        SpriteRenderer* renderer =
            AddSprite(fill->transform(), name, picture, {0, 0, 0}, scale, kCellOrder + 2);
        // Both sprites are dereferenced to make the material, so when either is missing the
        // renderer keeps the one it has.
        if (renderer->sprite() && mask)
            renderer->SetSharedMaterial(
                SpriteFactorySO::CreateColorMaterial(*renderer->sprite(), *mask, kind, 0));
        renderer->gameObject().SetActive(false);
        return renderer;
    };
    cell->solidRenderer = bottle("Solid", "polish/fill/solid", EPaintType::Glossy);
    cell->gradientRenderer = bottle("Gradient", "polish/fill/gradient", EPaintType::Gradient);
    cell->glitterRenderer = bottle("Glitter", "polish/fill/glitter", EPaintType::Glitter);
    AddSprite(fill->transform(), "Glass", "polish/bottle/round/glass", {0, 0, 0}, scale,
              kCellOrder + 3);
    return cell;
}

CollectionItemUI* BuildPatternCell(const CellFrame& frame, float slot, int picture) {
    auto* cell = AddCell<PatternItemUI>(frame);
    Engine::Transform& content = frame.container->transform();
    // A little nail carrying the pattern: the bare nail, the pattern clipped to it, and
    // its shadow. Nail pictures are one nail wide and two tall.
    const float height = slot * kItemFill;
    cell->shapeIcon = AddSprite(content, "Shape", "nail/mask/round", {0, 0, 0}, 1, kCellOrder + 1);
    FitTo(*cell->shapeIcon, height);
    cell->shapeIcon->SetSharedMaterial(LockedMaterial(picture));
    cell->patternRenderer = AddSprite(content, "Pattern", "", {0, 0, 0}, 1, kCellOrder + 2);
    // The pattern has no sprite yet, so FitTo could not size it. It copies the nail's scale, which
    // must therefore be set first.
    cell->patternRenderer->transform().SetLocalScale(cell->shapeIcon->transform().LocalScale());
    if (Engine::MaterialPtr own = SpriteFactorySO::CreatePatternMaterial(
            Engine::SpriteLibrary::Find("nail/mask/round").get()))
        cell->patternRenderer->SetSharedMaterial(std::move(own));
    cell->shadownRenderer =
        AddSprite(content, "Shadow", "nail/shadow", {0, 0, 0}, 1, kCellOrder + 3);
    FitTo(*cell->shadownRenderer, height);
    cell->patternRenderer->gameObject().SetActive(false);
    cell->shadownRenderer->gameObject().SetActive(false);
    return cell;
}

CollectionItemUI* BuildStickerCell(const CellFrame& frame, float slot, int picture) {
    auto* cell = AddCell<StickerItemUI>(frame);
    // There is no sprite to measure here either, so the scale rests on stickers being kStickerArt
    // units across.
    cell->spriteIcon = AddSprite(frame.container->transform(), "Sticker", "", {0, 0, 0},
                                 slot * kItemFill / kStickerArt, kCellOrder + 1);
    cell->spriteIcon->SetSharedMaterial(LockedMaterial(picture));
    return cell;
}

// 12 items still take 3 columns, 13 to 30 take 4, and 31 or more take 6. An empty board gets 3
// too, so the caller can divide by the result.
int ColumnsFor(std::size_t items) {
    if (items > 30) return 6;
    if (items > 12) return 4;
    return 3;
}

BoardUI* BuildBoard(Engine::Transform& map, const CollectionBoardPtr& definition, float x,
                    float scale, int picture) {
    GameObject* go = GameObject::Create("Board" + std::to_string(definition->ID()), &map);
    go->transform().SetLocalPosition({x, kBoardY, 0});
    go->transform().SetLocalScale({scale, scale, 1});
    auto* board = go->AddComponent<BoardUI>();
    board->itemType = definition->ItemType();
    board->collectionBoardDataSO = definition;
    // The picture comes once the map nears the view.
    board->bgRenderer = AddSprite(go->transform(), "Background", {}, {0, 0, 0}, 1, kBoardOrder);
    board->bgPicture = SpriteFactorySO::BoardPicture(picture);

    const std::size_t items = definition->ListItemID().size();
    const int columns = ColumnsFor(items);
    // Rounds up: 20 items in 4 columns make (20 + 3) / 4 = 5 rows. An empty board has 0 rows and
    // so no cells.
    const int rows = static_cast<int>((items + static_cast<std::size_t>(columns) - 1) /
                                      static_cast<std::size_t>(columns));
    // Slots are square, so the tighter direction decides: 4 columns and 5 rows give min(1.85,
    // 1.58) = 1.58. The inner max keeps an empty board from dividing by zero.
    const float slot = std::min(kGridArea.x / static_cast<float>(columns),
                                kGridArea.y / static_cast<float>(std::max(rows, 1)));
    // Centres the columns on x = 0: four slots of 1.58 have their middles from -2.37 to 2.37.
    const float left = -slot * static_cast<float>(columns - 1) / 2;
    // Whole rows are built, so 10 items in 3 columns give 12 cells, two more than the definition
    // lists.
    for (int i = 0; i < columns * rows; ++i) {
        const Vector3 at{left + slot * static_cast<float>(i % columns),
                         kGridTop - slot * (0.5f + static_cast<float>(i / columns)), 0};
        const CellFrame frame = MakeCellFrame(go->transform(), i, at, slot);
        CollectionItemUI* cell = nullptr;
        switch (board->itemType) {
            case EItemType::Paint:
                cell = BuildPaintCell(frame, slot);
                break;
            case EItemType::Pattern:
                cell = BuildPatternCell(frame, slot, picture);
                break;
            case EItemType::Sticker:
                cell = BuildStickerCell(frame, slot, picture);
                break;
        }
        board->listCollectionItemUI.emplace_back(cell);
    }
    return board;
}

}  // namespace

std::vector<MapUI*> BuildHomeMaps(Engine::Transform& root) {
    std::vector<MapUI*> maps;
    const auto config = MapConfigSO::Main();
    int boardPicture = 0;
    // There is one map per picture even when the config is missing or shorter; such a map just has
    // no boards.
    for (std::size_t i = 0; i < kMapPictures.size(); ++i) {
        GameObject* go = GameObject::Create("Map" + std::to_string(i), &root);
        // Puts map 0 at x = -24.3, map 2 at 0 and map 4 at 24.3.
        go->transform().SetPosition({(static_cast<float>(i) - kCenterMap) * kMapWidth, 0, 0});
        auto* map = go->AddComponent<MapUI>();
        map->id = static_cast<int>(i);
        map->width = kMapWidth;
        // The map takes its picture once it nears the view.
        map->bgPicture = kMapPictures[i];
        map->bg = AddSprite(go->transform(), "Background", {}, {0, 0, 0}, 1, kMapOrder);
        map->bg->SetDrawMode(Engine::SpriteDrawMode::Sliced);
        map->bg->SetSize({kMapWidth, kMapHeight});
        if (config && i < config->AllMap().size() && config->AllMap()[i]) {
            const auto& boards = config->AllMap()[i]->CollectionData();
            // A null entry still counts here, so it leaves its share of the width empty instead of
            // moving the other boards.
            const float spacing =
                kMapWidth / static_cast<float>(std::max<std::size_t>(boards.size(), 1));
            // Two boards have 6.075 units each and stay at the 0.42 cap; three have 4.05 each and
            // shrink to 4.05 * 0.9 / 8.8 = 0.414, which keeps a gap between them.
            const float scale = std::min(kBoardMaxScale, spacing * 0.9f / kBoardArt.x);
            for (std::size_t b = 0; b < boards.size(); ++b) {
                if (!boards[b]) continue;
                const float x = -kMapWidth / 2 + spacing * (static_cast<float>(b) + 0.5f);
                // Picture numbers run on from map to map and start again at 1 after
                // kBoardPictureCount. The same number picks both the board's background and the
                // material of its pattern or sticker cells.
                map->listBoardUI.emplace_back(
                    BuildBoard(go->transform(), boards[b], x, scale,
                               boardPicture % SpriteFactorySO::kBoardPictureCount + 1));
                ++boardPicture;
            }
        }
        maps.push_back(map);
    }
    return maps;
}

}  // namespace Game::Scenes
