#pragma once
// A cell of the pattern-colour strip: a swatch tinted with the record's colour.
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "game/ingame/ui/ColorData.h"
#include "game/ingame/ui/ItemCellView.h"

namespace Game {

class ColorCellView : public ItemCellView<ColorData> {
public:
    // Set in the cell template.
    Engine::Ref<Engine::Image> imgItem;
    Engine::MaterialPtr rootMaterial;  // the swatch material each cell copies

protected:
    void Show(const ColorData& record) override;
};

}  // namespace Game
