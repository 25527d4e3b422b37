#pragma once
// A cell of the polish strip: a bottle filled with the record's polish, with a cap that
// the chosen bottle lacks (its cap has flown out as the brush). A click reports the
// record's realIndex and where the cap is.
#include <functional>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "game/ingame/ui/ItemCellView.h"
#include "game/ingame/ui/PaintData.h"

namespace Game {

class PaintCellView : public ItemCellView<PaintData, std::function<void(int, Engine::Vector3)>> {
public:
    // Set in the cell template.
    Engine::Ref<Engine::Image> imgColor;  // the polish inside the bottle
    Engine::Ref<Engine::GameObject> cap;
    Engine::SpritePtr bottleMain;  // the bottle's shape, which clips the polish

    void OnClick() override;

protected:
    void Show(const PaintData& record) override;
};

}  // namespace Game
