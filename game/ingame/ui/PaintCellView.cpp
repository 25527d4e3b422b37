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

void PaintCellView::FillBottle(Engine::Image& polish, const Engine::SpritePtr& bottleShape,
                               const PaintData& record) {
    const Engine::SpritePtr fill = FillPicture(record.paintType);
    if (fill && bottleShape) {
        polish.SetMaterial(SpriteFactorySO::CreateColorMaterial(
            *fill, *bottleShape, record.paintType, record.colorIndex));
    }
    polish.SetSprite(fill);
}

void PaintCellView::Show(const PaintData& record) {
    if (imgColor) FillBottle(*imgColor, bottleMain, record);
    if (cap) cap->SetActive(!record.selected);
}

void PaintCellView::OnClick() {
    const PaintData* record = Record();
    if (!record || !onClick) return;
    onClick(record->realIndex, cap ? cap->transform().Position() : transform().Position());
}

}  // namespace Game
