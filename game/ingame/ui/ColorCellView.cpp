/*
 * Gives the image its own copy of the root material, so one cell's colour does not reach another.
 */
#include "game/ingame/ui/ColorCellView.h"

namespace Game {

void ColorCellView::Show(const ColorData& record) {
    if (!imgItem || !rootMaterial) return;
    Engine::MaterialPtr swatch = Engine::Material::Copy(*rootMaterial);
    swatch->SetFloat(Engine::kColorID, record.colorID);
    imgItem->SetMaterial(std::move(swatch));
}

}  // namespace Game
