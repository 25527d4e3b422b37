/*
 * Builds tweens that read and write a transform's position, rotation or scale. Whole vectors and
 * quaternions go straight to Tween::To with the transform's own getter and setter, while single
 * axes, Euler angles and paths pass through the helpers below. The rotation and path helpers make
 * their own TweenValue, hand it to Tween::Make and set the target themselves. A path is built only
 * in Begin, from the position found there, and Apply then samples it.
 */
#include "engine/tween/TransformTweens.h"

#include <cmath>
#include <optional>

namespace Engine {

namespace {

// Euler angles: the end is moved by whole turns so that no axis turns more than 180
// degrees from the start.
struct ShortestAngles {
    // From 350 to 10 the change is -340, which wraps to 20, so the end becomes 370 and the axis
    // turns forward by 20. A change of exactly 180 either way is kept, and so is its direction.
    static float Nearest(float start, float end) {
        const float change = end - start;
        if (std::abs(change) <= 180.0f) return end;
        return start + NormalizeAngle180(change);
    }
    Vector3 operator()(const Vector3& start, const Vector3& end) const {
        return {Nearest(start.x, end.x), Nearest(start.y, end.y), Nearest(start.z, end.z)};
    }
};

// One axis of the position; the other two stay as they are at each update.
Tween MoveAxis(Transform& t, int axis, bool local, float end, float duration) {
    return Tween::To(
        t, [axis, local](Transform& x) { return (local ? x.LocalPosition() : x.Position())[axis]; },
        [axis, local](Transform& x, float v) {
            // Reading the position afresh at each write lets an X and a Y tween run on the same
            // transform without undoing each other's axis.
            Vector3 p = local ? x.LocalPosition() : x.Position();
            p[axis] = v;
            if (local) {
                x.SetLocalPosition(p);
            } else {
                x.SetPosition(p);
            }
        },
        end, duration);
}

template <class Getter, class Setter>
Tween RotateTween(Transform& t, Getter get, Setter set, Vector3 end, float duration,
                  RotateMode mode) {
    // The two modes give different PropertyTween types, so they meet in a pointer to the base.
    // From 0 to 720, Fast finds a change that wraps to 0 and stays put, while the other mode turns
    // twice.
    std::unique_ptr<TweenValue> value;
    if (mode == RotateMode::Fast) {
        value =
            std::make_unique<PropertyTween<Vector3, Getter, Setter, ShortestAngles>>(get, set, end);
    } else {
        value = std::make_unique<PropertyTween<Vector3, Getter, Setter>>(get, set, end);
    }
    // The getter and setter hold a plain pointer to the transform. Setting the target is what ends
    // the tween before that pointer could be used on a destroyed object.
    return Tween::Make(std::move(value), duration).SetTarget(&t);
}

// A position moved along a path that begins where the position is when the tween starts.
template <class Getter, class Setter>
class PathTween final : public TweenValue {
public:
    PathTween(Getter get, Setter set, std::vector<Vector3> waypoints, PathType type, int resolution)
        : get_(get),
          set_(set),
          waypoints_(std::move(waypoints)),
          type_(type),
          resolution_(resolution) {}

    void Begin() override {
        const Vector3 start = get_();
        std::vector<Vector3> points{start};
        for (const Vector3& w : waypoints_) {
            // Relative waypoints all count from the start, not from one another: starting at x =
            // 1, offsets 2 and 3 give 3 and 4.
            const Vector3 p = relative_ ? start + w : w;
            // Compares with the last point kept, so repeated waypoints add no segment of zero
            // length. If every waypoint is dropped, the path holds the start alone.
            if (glm::distance(p, points.back()) > 1e-5f) points.push_back(p);
        }
        path_.emplace(std::move(points), type_, resolution_);
    }
    // Needs Begin to have run, since the path is empty until then. Each loop offset moves the path
    // by its whole span: from x = 0 to 5, an offset of 2 adds 10, and a path ending where it
    // starts does not shift.
    void Apply(float eased, int loopOffset) override {
        const Vector3 shift = (path_->End() - path_->Start()) * static_cast<float>(loopOffset);
        set_(path_->PointAt(eased) + shift);
    }
    // Only stored here and read in Begin, so a later change has no effect on a path already built.
    void SetRelative(bool relative) override { relative_ = relative; }
    bool MakeFrom(bool) override { return false; }

private:
    Getter get_;
    Setter set_;
    std::vector<Vector3> waypoints_;
    PathType type_;
    int resolution_;
    bool relative_ = false;
    std::optional<TweenPath> path_;
};

template <class Getter, class Setter>
Tween MakePath(Transform& t, Getter get, Setter set, std::vector<Vector3> waypoints, float duration,
               PathType type, int resolution) {
    return Tween::Make(std::make_unique<PathTween<Getter, Setter>>(get, set, std::move(waypoints),
                                                                   type, resolution),
                       duration)
        .SetTarget(&t);
}

}  // namespace

Tween DOMove(Transform& t, Vector3 end, float duration) {
    return Tween::To(t, &Transform::Position, &Transform::SetPosition, end, duration);
}

Tween DOMoveX(Transform& t, float end, float duration) {
    return MoveAxis(t, 0, false, end, duration);
}
Tween DOMoveY(Transform& t, float end, float duration) {
    return MoveAxis(t, 1, false, end, duration);
}

Tween DOLocalMove(Transform& t, Vector3 end, float duration) {
    return Tween::To(t, &Transform::LocalPosition, &Transform::SetLocalPosition, end, duration);
}

Tween DOLocalMoveX(Transform& t, float end, float duration) {
    return MoveAxis(t, 0, true, end, duration);
}
Tween DOLocalMoveY(Transform& t, float end, float duration) {
    return MoveAxis(t, 1, true, end, duration);
}

Tween DORotate(Transform& t, Vector3 end, float duration, RotateMode mode) {
    // The lambdas copy this pointer and so outlive the call.
    Transform* x = &t;
    return RotateTween(
        t, [x] { return x->EulerAngles(); }, [x](const Vector3& e) { x->SetEulerAngles(e); }, end,
        duration, mode);
}

Tween DOLocalRotate(Transform& t, Vector3 end, float duration, RotateMode mode) {
    Transform* x = &t;
    return RotateTween(
        t, [x] { return x->LocalEulerAngles(); },
        [x](const Vector3& e) { x->SetLocalEulerAngles(e); }, end, duration, mode);
}

// An end orientation cannot hold extra turns: 720 degrees about an axis is the same rotation as 0.
// Use the Euler versions for those.
Tween DORotateQuaternion(Transform& t, Quaternion end, float duration) {
    return Tween::To(t, &Transform::Rotation, &Transform::SetRotation, end, duration);
}

Tween DOLocalRotateQuaternion(Transform& t, Quaternion end, float duration) {
    return Tween::To(t, &Transform::LocalRotation, &Transform::SetLocalRotation, end, duration);
}

Tween DOScale(Transform& t, Vector3 end, float duration) {
    return Tween::To(t, &Transform::LocalScale, &Transform::SetLocalScale, end, duration);
}

Tween DOScale(Transform& t, float end, float duration) {
    // Fills all three axes, z included.
    return DOScale(t, Vector3(end), duration);
}

Tween DOPath(Transform& t, std::vector<Vector3> waypoints, float duration, PathType type,
             int resolution) {
    Transform* x = &t;
    return MakePath(
        t, [x] { return x->Position(); }, [x](const Vector3& p) { x->SetPosition(p); },
        std::move(waypoints), duration, type, resolution);
}

Tween DOLocalPath(Transform& t, std::vector<Vector3> waypoints, float duration, PathType type,
                  int resolution) {
    // Waypoints are in the parent's space, so a parent that moves meanwhile carries the path
    // along.
    Transform* x = &t;
    return MakePath(
        t, [x] { return x->LocalPosition(); }, [x](const Vector3& p) { x->SetLocalPosition(p); },
        std::move(waypoints), duration, type, resolution);
}

}  // namespace Engine
