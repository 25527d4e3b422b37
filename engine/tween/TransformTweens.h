#pragma once
// Tween shortcuts for transforms: position, rotation, scale and paths, world or local.
// Each tween targets the transform, so it dies with it and KillTweensOf(&transform)
// stops it.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenPath.h"

namespace Engine {

enum class RotateMode {
    Fast,           // the shortest way to the end angles (at most 180 degrees per axis)
    FastBeyond360,  // the angles as given: 0 to 720 turns twice
};

Tween DOMove(Transform& t, Vector3 end, float duration);
Tween DOMoveX(Transform& t, float end, float duration);
Tween DOMoveY(Transform& t, float end, float duration);
Tween DOLocalMove(Transform& t, Vector3 end, float duration);
Tween DOLocalMoveX(Transform& t, float end, float duration);
Tween DOLocalMoveY(Transform& t, float end, float duration);

// Euler angles in degrees (z is the turn on screen).
Tween DORotate(Transform& t, Vector3 end, float duration, RotateMode mode = RotateMode::Fast);
Tween DOLocalRotate(Transform& t, Vector3 end, float duration, RotateMode mode = RotateMode::Fast);
// Turns along the shortest arc in 3D.
Tween DORotateQuaternion(Transform& t, Quaternion end, float duration);
Tween DOLocalRotateQuaternion(Transform& t, Quaternion end, float duration);

Tween DOScale(Transform& t, Vector3 end, float duration);
Tween DOScale(Transform& t, float end, float duration);

// Moves through `waypoints`, starting from where the transform is when the tween
// starts (a first waypoint equal to that position is not repeated).
Tween DOPath(Transform& t, std::vector<Vector3> waypoints, float duration,
             PathType type = PathType::CatmullRom, int resolution = 10);
Tween DOLocalPath(Transform& t, std::vector<Vector3> waypoints, float duration,
                  PathType type = PathType::CatmullRom, int resolution = 10);

}  // namespace Engine
