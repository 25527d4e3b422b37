#include "game/ingame/StickerPlacement.h"

#include <algorithm>
#include <cmath>

#include "game/data/GameConfigSO.h"

namespace Game {

namespace {

// The tolerances are decimal (0.1) and a placement comes through float arithmetic (a
// pinch of 1.1 on a scale of 1), so a decal exactly at a limit can read a few float
// steps beyond it. It still counts; a visible step past the limit does not.
bool WithinLimit(float difference, float limit) {
    constexpr float kSlack = 1e-4f;
    return difference <= limit + kSlack * std::max(1.0f, limit);
}

}  // namespace

bool IsCloseToTarget(const StickerObjectInfor& target, const StickerObjectInfor& current) {
    if (!WithinLimit(std::abs(target.LocalScaleValue().x - current.LocalScaleValue().x),
                     GameConfigSO::DifferenceScale()))
        return false;
    const Engine::Vector2 want = target.LocalPositonValue();
    const Engine::Vector2 have = current.LocalPositonValue();
    const float position = GameConfigSO::DifferencePosition();
    if (!WithinLimit(std::abs(want.x - have.x), position) ||
        !WithinLimit(std::abs(want.y - have.y), position))
        return false;
    float rotation = current.LocalRotateValue();
    if (rotation > 180) rotation -= 360;
    return WithinLimit(std::abs(target.LocalRotateValue() - rotation),
                       GameConfigSO::DifferenceRotatiton());
}

}  // namespace Game
