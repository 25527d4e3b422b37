#pragma once
// Spaces brush stamps evenly along the path a pointer takes between frames, so a fast
// swipe leaves a closed line rather than dots. What is left over of the spacing at the
// end of one move counts towards the next.
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

class StrokePath {
public:
    // The stroke starts at `point`, where its first stamp goes.
    void Begin(Vector3 point);
    // Moves on to `point`, appending a stamp position every `spacing` world units.
    void ContinueTo(Vector3 point, float spacing, std::vector<Vector3>& stamps);

private:
    Vector3 last_{0, 0, 0};
    float sinceStamp_ = 0;  // distance travelled since the last stamp
};

}  // namespace Engine
