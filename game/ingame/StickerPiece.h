#pragma once
// One decal of a nail: the draggable decal the player moves and the target image that
// stands where the decal belongs (or, in the free design, where it was left).
#include "engine/core/Ref.h"
#include "game/ingame/RightStickerItem.h"
#include "game/ingame/StickerUIItem.h"

namespace Game {

class StickerPiece {
public:
    // The draggable decal starts on the other side of the nail from its target.
    static constexpr float kStartOffsetY = 0.2f;

    Engine::Ref<StickerUIItem> uiItem;
    Engine::Ref<RightStickerItem> rightStickerItem;

    void ResetPosition();
    // Whether the player may handle the decal now. In the free design the target image
    // first takes the decal as it lies and stands in for it while it cannot be handled.
    void SetClickableState(bool active);
    // The target image takes the decal's local position, world rotation, local scale and
    // sprite.
    void ForceApply();
};

}  // namespace Game
