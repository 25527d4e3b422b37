/*
 * Tests scale, position and rotation in turn and rejects at the first difference beyond its
 * tolerance; a difference equal to the tolerance still passes.
 */
#include "game/ingame/StickerPlacement.h"

#include <cmath>

#include "game/data/GameConfigSO.h"

namespace Game {

bool IsCloseToTarget(const StickerObjectInfor& target, const StickerObjectInfor& current) {
    if (std::abs(target.LocalScaleValue().x - current.LocalScaleValue().x) >
        GameConfigSO::DifferenceScale())
        return false;
    const Engine::Vector2 want = target.LocalPositonValue();
    const Engine::Vector2 have = current.LocalPositonValue();
    const float position = GameConfigSO::DifferencePosition();
    if (std::abs(want.x - have.x) > position || std::abs(want.y - have.y) > position) return false;
    float rotation = current.LocalRotateValue();
    // Only the current rotation is folded, the target's is used as stored: 350 becomes -10, 180
    // stays 180.
    if (rotation > 180) rotation -= 360;
    return std::abs(target.LocalRotateValue() - rotation) <= GameConfigSO::DifferenceRotatiton();
}

}  // namespace Game
