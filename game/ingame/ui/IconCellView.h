#pragma once
// A cell of the icon strip: the icon's picture.
#include "engine/ui/Image.h"
#include "game/ingame/ui/IconData.h"
#include "game/ingame/ui/ItemCellView.h"

namespace Game {

class IconCellView : public ItemCellView<IconData> {
public:
    // Set in the cell template.
    Engine::Ref<Engine::Image> imgItem;

protected:
    void Show(const IconData& record) override {
        if (imgItem) imgItem->SetSprite(record.ingameIcon);
    }
};

}  // namespace Game
