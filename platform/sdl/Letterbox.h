#pragma once
// Where the portrait picture sits in a window of any shape: the largest 9:16 rectangle
// centred in the window's drawable pixels, with bars on the remaining sides. Converts
// window positions (SDL's points, y down, as mouse and touch report them) into the
// engine's screen pixels (inside the picture, lower-left origin, y up).
#include "engine/core/Math.h"

namespace Engine {

struct Letterbox {
    static constexpr float kAspect = 9.0f / 16.0f;  // width over height of the picture

    // drawable: the window's size in pixels; window: its size in points (the two differ on
    // high-density displays).
    static Letterbox Fit(int drawableWidth, int drawableHeight, int windowWidth, int windowHeight);

    // The picture in drawable pixels, x and y from the window's top-left corner.
    int x = 0, y = 0, width = 1, height = 1;
    float pixelsPerPointX = 1, pixelsPerPointY = 1;
    int windowWidth = 1, windowHeight = 1;  // points

    Vector2 ToScreen(Vector2 windowPoint) const;
    // Touch positions come as fractions of the window.
    Vector2 FractionToScreen(Vector2 fraction) const;
};

}  // namespace Engine
