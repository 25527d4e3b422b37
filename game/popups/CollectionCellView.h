#pragma once
// One picture of the collection list: the picture 616 high (as wide as its shape
// gives) in a photo frame, in the middle of a cell 816 long. A tap runs the cell's
// action.
#include <functional>

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/ListCellView.h"
#include "engine/ui/RectTransform.h"

namespace Game {

class CollectionCellView : public Engine::ListCellView {
public:
    static constexpr float kCellSize = 816;
    static constexpr float kPictureHeight = 616;
    // The frame reaches this far around the picture.
    static constexpr float kFrameMargin = 28;

    // Set on the cell template: the cell's rectangle, the picture and its frame.
    Engine::Ref<Engine::RectTransform> trans;
    Engine::Ref<Engine::Image> itemBG;
    Engine::Ref<Engine::Image> frame;

    void SetData(Engine::SpritePtr picture, std::function<void()> action);
    void RefreshCellView() override;
    // The cell's tap.
    void OnClick();

    const Engine::SpritePtr& Data() const { return data; }

private:
    Engine::SpritePtr data;
    std::function<void()> onClick;
};

}  // namespace Game
