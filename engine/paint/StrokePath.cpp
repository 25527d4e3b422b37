/*
 * Walks each pointer move in steps of the spacing, carrying the unfinished step over.
 */
#include "engine/paint/StrokePath.h"

#include <algorithm>

namespace Engine {

namespace {
// Keeps a bad spacing from asking for millions of stamps.
constexpr float kMinimumSpacing = 1e-4f;
}  // namespace

void StrokePath::Begin(Vector3 point) {
    last_ = point;
    sinceStamp_ = 0;
}

void StrokePath::ContinueTo(Vector3 point, float spacing, std::vector<Vector3>& stamps) {
    spacing = std::max(spacing, kMinimumSpacing);
    const Vector3 move = point - last_;
    const float length = glm::length(move);
    // A zero move has no direction to divide out.
    if (length > 0) {
        const Vector3 direction = move / length;
        // With spacing 1 and 0.4 already travelled, a move of 1.5 stamps at 0.6 and carries 0.9
        // over.
        float along = spacing - sinceStamp_;
        while (along <= length) {
            stamps.push_back(last_ + direction * along);
            along += spacing;
        }
        sinceStamp_ = length - (along - spacing);
    }
    last_ = point;
}

}  // namespace Engine
