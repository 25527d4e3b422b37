/*
 * Measures a path once, at construction, then turns a fraction of its length into a point. The
 * constructor steps through each segment at equal parameter steps and stores the running distance;
 * PointAt looks a distance up in that table to recover segment and parameter, and SegmentPoint
 * evaluates the line or curve there. Points and table must stay in step, since PointAt derives the
 * segment from a table index.
 */
#include "engine/tween/TweenPath.h"

#include <algorithm>

namespace Engine {

TweenPath::TweenPath(std::vector<Vector3> points, PathType type, int resolution)
    : points_(std::move(points)),
      type_(type),
      samplesPerSegment_(type == PathType::Linear ? 1 : std::max(resolution, 1)) {
    // Start, End and PointAt read the ends of the list, so it must hold at least one point.
    if (points_.empty()) points_.push_back(Vector3(0));
    const std::size_t segments = points_.size() - 1;
    arcLengths_.push_back(0);
    Vector3 previous = points_.front();
    for (std::size_t s = 0; s < segments; ++s) {
        for (int i = 1; i <= samplesPerSegment_; ++i) {
            const Vector3 p = SegmentPoint(s, static_cast<float>(i) / samplesPerSegment_);
            arcLengths_.push_back(arcLengths_.back() + glm::distance(previous, p));
            previous = p;
        }
    }
}

Vector3 TweenPath::Control(std::ptrdiff_t i) const {
    // Mirroring needs two points, which holds because SegmentPoint is only called for existing
    // segments.
    const auto last = static_cast<std::ptrdiff_t>(points_.size()) - 1;
    if (i < 0) return 2.0f * points_[0] - points_[1];
    if (i > last) return 2.0f * points_[last] - points_[last - 1];
    return points_[static_cast<std::size_t>(i)];
}

Vector3 TweenPath::SegmentPoint(std::size_t segment, float t) const {
    const Vector3& a = points_[segment];
    const Vector3& b = points_[segment + 1];
    if (type_ == PathType::Linear) return a + (b - a) * t;
    const auto i = static_cast<std::ptrdiff_t>(segment);
    const Vector3 p0 = Control(i - 1), p3 = Control(i + 2);
    const float t2 = t * t, t3 = t2 * t;
    return 0.5f * (2.0f * a + (b - p0) * t + (2.0f * p0 - 5.0f * a + 4.0f * b - p3) * t2 +
                   (3.0f * a - p0 - 3.0f * b + p3) * t3);
}

Vector3 TweenPath::PointAt(float fraction) const {
    if (points_.size() < 2 || Length() <= 0) return points_.back();
    const float distance = std::clamp(fraction, 0.0f, 1.0f) * Length();
    // The sample span holding that distance, then the curve parameter inside it.
    const auto upper = std::lower_bound(arcLengths_.begin() + 1, arcLengths_.end(), distance);
    // The search skips entry 0, so sample - 1 is a valid index. Linear points at x = 0, 1, 4 give
    // the table 0, 1, 4; fraction 0.5 is distance 2, so sample 2, within 1/3, segment 1, x = 2.
    const auto sample =
        static_cast<std::size_t>(std::min(upper, arcLengths_.end() - 1) - arcLengths_.begin());
    const float spanStart = arcLengths_[sample - 1], spanLength = arcLengths_[sample] - spanStart;
    // Coinciding points give spans of no length.
    const float within = spanLength > 0 ? (distance - spanStart) / spanLength : 0;
    const std::size_t segment = (sample - 1) / static_cast<std::size_t>(samplesPerSegment_);
    const auto first =
        static_cast<float>((sample - 1) % static_cast<std::size_t>(samplesPerSegment_));
    return SegmentPoint(segment, (first + within) / static_cast<float>(samplesPerSegment_));
}

}  // namespace Engine
