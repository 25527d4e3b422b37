#pragma once
// A sticker slot of the free design's sticker grid: the sticker's picture.
#include "engine/ui/Image.h"
#include "game/ingame/ui/FDSlotView.h"
#include "game/ingame/ui/StickerData.h"

namespace Game {

class FDStickerRowCellView : public FDSlotView<StickerData> {
public:
    // Set in the row template.
    Engine::Ref<Engine::Image> imgItem;

protected:
    void Show(const StickerData& record) override {
        if (imgItem) imgItem->SetSprite(record.ingameIcon);
    }
};

}  // namespace Game
