#pragma once
// A polish slot of the free design's polish grid: the bottle made as the polish strip
// makes it, with its cap unless the polish is the chosen one. A click reports the
// record's realIndex and where the cap is.
#include <functional>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "game/ingame/ui/FDSlotView.h"
#include "game/ingame/ui/PaintData.h"

namespace Game {

class FDPaintRowCellView : public FDSlotView<PaintData, std::function<void(int, Engine::Vector3)>> {
public:
    // Set in the row template.
    Engine::Ref<Engine::Image> imgColor;
    Engine::Ref<Engine::GameObject> cap;
    Engine::SpritePtr bottleMain;

    const PaintData* paintData() const { return Data(); }

    void OnClick() override;

protected:
    void Show(const PaintData& record) override;
};

}  // namespace Game
