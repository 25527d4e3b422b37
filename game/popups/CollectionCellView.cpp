/*
 * Shows one picture of the list at a fixed height and sizes the frame around it. SetData only
 * stores the picture and the tap's action, so RefreshCellView must follow it.
 */
#include "game/popups/CollectionCellView.h"

#include <string>

namespace Game {

void CollectionCellView::SetData(Engine::SpritePtr picture, std::function<void()> action) {
    data = std::move(picture);
    onClick = std::move(action);
}

void CollectionCellView::RefreshCellView() {
    gameObject().SetName("Cell " + std::to_string(DataIndex()));
    if (!itemBG) return;
    itemBG->SetSprite(data);
    const Engine::Rect texels = data ? data->TextureRect() : Engine::Rect{};
    // A picture of 800 x 1232 becomes 616 * 800 / 1232 = 400 wide, its frame 456 x 672. No
    // picture, or one without height, gives width 0 instead of a division by zero.
    const float width = texels.height > 0 ? kPictureHeight * texels.width / texels.height : 0;
    static_cast<Engine::RectTransform&>(itemBG->transform()).SetSizeDelta({width, kPictureHeight});
    if (frame) {
        static_cast<Engine::RectTransform&>(frame->transform())
            .SetSizeDelta({width + 2 * kFrameMargin, kPictureHeight + 2 * kFrameMargin});
    }
}

void CollectionCellView::OnClick() {
    if (onClick) onClick();
}

}  // namespace Game
