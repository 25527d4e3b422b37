#pragma once
// The items the pickers offer during one visit of the design scene: polishes to paint
// with, polishes whose colours serve as pattern colours, patterns, stickers and icons
// (icons are drawn from the sticker catalog). A random selection of the catalog, made
// when the component starts and kept unchanged; the pickers add the level's target
// item to their own copies. It looks neither at what the player owns nor at the level.
#include <vector>

#include "engine/core/Component.h"
#include "game/data/PaintHomeItemSO.h"
#include "game/data/PatternHomeItemSO.h"
#include "game/data/StickerHomeItemSO.h"

namespace Game {

class DataIntent : public Engine::Component {
public:
    // How many items each list offers in the level mode (the free design takes the
    // configured list length).
    static constexpr int kLevelListLength = 10;

    // Items of the catalog, which outlives the scene.
    const std::vector<const PaintHomeItemSO*>& PaintColorList() const { return paintColorList; }
    const std::vector<const PaintHomeItemSO*>& PatternColorList() const { return patternColorList; }
    const std::vector<const PatternHomeItemSO*>& PatternList() const { return patternList; }
    const std::vector<const StickerHomeItemSO*>& StickerList() const { return stickerList; }
    const std::vector<const StickerHomeItemSO*>& IconList() const { return iconList; }

    // A fixed offer for trying out the pickers: patterns, stickers and icons 0 to 9,
    // pattern colours the Glossy polishes 0 to 9, painting polishes the Glossy 5 to 19.
    void RandomABC();

protected:
    void Start() override { Construct(); }

private:
    void Construct();

    std::vector<const PaintHomeItemSO*> paintColorList;
    std::vector<const PaintHomeItemSO*> patternColorList;
    std::vector<const PatternHomeItemSO*> patternList;
    std::vector<const StickerHomeItemSO*> stickerList;
    std::vector<const StickerHomeItemSO*> iconList;
};

}  // namespace Game
