#pragma once
// The free design's sticker grid: the offered stickers of the six sticker boards (maps
// 3 and 4), one row after the other taking the next sticker of each board in the order
// 1, 5, 3, 6, 2, 4; a board that has run out leaves its place empty. Stickers of other
// maps and boards are not offered. A pick places that sticker, starts the turning
// demonstration once the guided design is over, and closes the grid at once.
#include <optional>

#include "game/ingame/ui/FDCellViews.h"
#include "game/ingame/ui/FDPopup.h"

namespace Game {

class PopupSticker : public FDPopup<PopupSticker, std::optional<StickerData>, FDStickerCellView> {
public:
    // The sticker boards, as (map, board): group 1 is map 3 board 0 ... group 6 map 4
    // board 1.
    struct Board {
        int map;
        int board;
    };
    static constexpr Board kGroups[] = {{3, 0}, {3, 1}, {3, 2}, {3, 3}, {4, 0}, {4, 1}};
    // The groups in the order each round of the grid takes them (1-based).
    static constexpr int kGroupOrder[] = {1, 5, 3, 6, 2, 4};

    void OnItemClick(int dataIndex);

protected:
    ETutotialPosition TutorialPosition() const override { return ETutotialPosition::Sticker; }
    void Load() override;
};

}  // namespace Game
