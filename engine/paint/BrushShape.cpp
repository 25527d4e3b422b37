/*
 * Fills a table of byte strengths from a smoothstep falloff, rebuilt whole on each hardness
 * change.
 */
#include "engine/paint/BrushShape.h"

#include <algorithm>
#include <cmath>

namespace Engine {

BrushShape::BrushShape(float hardness) : hardness_(0) {
    SetHardness(hardness);
}

void BrushShape::SetHardness(float hardness) {
    hardness_ = std::clamp(hardness, 0.0f, 1.0f);
    for (int i = 0; i < kSteps; ++i) {
        // The middle of the step's range of squared distances.
        const float d = std::sqrt((static_cast<float>(i) + 0.5f) / kSteps);
        table_[i] = static_cast<std::uint8_t>(std::lround(Strength(d) * 255.0f));
    }
}

float BrushShape::Strength(float d) const {
    if (d >= 1.0f) return 0;
    // At hardness 1 any d below 1 returns here, ahead of a division by zero. With hardness 0.8, d
    // = 0.9 gives t = 0.5 and strength 0.5.
    if (d <= hardness_) return 1;
    const float t = (d - hardness_) / (1.0f - hardness_);
    return 1.0f - t * t * (3.0f - 2.0f * t);
}

}  // namespace Engine
