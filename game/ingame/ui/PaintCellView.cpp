/*
 * Draws a polish record as a filled bottle and passes clicks on to the strip. The polish kind
 * picks the fill sprite, and the material built from it carries the colour.
 */
#include "game/ingame/ui/PaintCellView.h"

#include "game/data/SpriteFactorySO.h"

namespace Game {

namespace {
Engine::SpritePtr FillPicture(EPaintType paintType) {
    switch (paintType) {
        case EPaintType::Gradient:
            return SpriteFactorySO::GradientSprite();
        case EPaintType::Glitter:
            return SpriteFactorySO::GlitterSprite();
        case EPaintType::Glossy:
            break;
    }
    return SpriteFactorySO::SolidSprite();
}
}  // namespace

void PaintCellView::Show(const PaintData& record) {
    if (imgColor) {
        const Engine::SpritePtr fill = FillPicture(record.paintType);
        // Both sprites are dereferenced for the material; if either is missing, the image keeps
        // its earlier material and still takes the sprite.
        if (fill && bottleMain) {
            imgColor->SetMaterial(SpriteFactorySO::CreateColorMaterial(
                *fill, *bottleMain, record.paintType, record.colorIndex));
        }
        imgColor->SetSprite(fill);
    }
    if (cap) cap->SetActive(!record.selected);
}

void PaintCellView::OnClick() {
    const PaintData* record = Record();
    if (!record || !onClick) return;
    // A cell without a cap reports its own position as the starting point.
    onClick(record->realIndex, cap ? cap->transform().Position() : transform().Position());
}

}  // namespace Game
