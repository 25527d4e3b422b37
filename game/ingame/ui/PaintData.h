#pragma once
// One cell of the polish strip: a polish of the offer.
#include "game/data/EPaintType.h"
#include "game/data/PaintHomeItemSO.h"

namespace Game {

struct PaintData {
    int realIndex = 0;  // position in the list
    int id = 0;         // polish item id
    float colorIndex = 0.001f;
    EPaintType paintType = EPaintType::Glossy;
    bool selected = false;
    bool rightItem = false;  // the level's target polish

    static PaintData Of(const PaintHomeItemSO& paint, int realIndex, bool right) {
        return {realIndex, paint.ID(), paint.ColorID(), paint.PaintType(), false, right};
    }
};

}  // namespace Game
