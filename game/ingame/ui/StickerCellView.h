#pragma once
// A cell of the sticker strip: the sticker's picture.
#include "engine/ui/Image.h"
#include "game/ingame/ui/ItemCellView.h"
#include "game/ingame/ui/StickerData.h"

namespace Game {

class StickerCellView : public ItemCellView<StickerData> {
public:
    // Set in the cell template.
    Engine::Ref<Engine::Image> imgItem;

protected:
    void Show(const StickerData& record) override {
        if (imgItem) imgItem->SetSprite(record.ingameIcon);
    }
};

}  // namespace Game
