#pragma once
// A path through points, walked at constant speed: straight lines, or a Catmull-Rom
// curve that passes through every point. `resolution` is the number of samples per
// segment used to measure the curve's length (more: steadier speed).
#include <cstddef>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

enum class PathType { Linear, CatmullRom };

class TweenPath {
public:
    TweenPath(std::vector<Vector3> points, PathType type, int resolution);

    // The point at `fraction` (0..1, clamped) of the way along.
    Vector3 PointAt(float fraction) const;
    float Length() const { return arcLengths_.empty() ? 0 : arcLengths_.back(); }
    Vector3 Start() const { return points_.front(); }
    Vector3 End() const { return points_.back(); }

private:
    Vector3 SegmentPoint(std::size_t segment, float t) const;
    // Catmull-Rom control point before or after the ends: the end mirrored.
    Vector3 Control(std::ptrdiff_t i) const;

    std::vector<Vector3> points_;
    PathType type_;
    int samplesPerSegment_;
    std::vector<float> arcLengths_;  // length along the path at each sample
};

}  // namespace Engine
