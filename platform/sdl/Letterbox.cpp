/*
 * Fits the picture into the window and maps input positions onto it. Fit works in drawable pixels
 * but keeps the points-to-pixels scale, which ToScreen needs; FractionToScreen first turns
 * fractions into points and then takes the same path.
 */
#include "platform/sdl/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace Engine {

Letterbox Letterbox::Fit(int drawableWidth, int drawableHeight, int windowWidth, int windowHeight) {
    Letterbox box;
    drawableWidth = std::max(drawableWidth, 1);
    drawableHeight = std::max(drawableHeight, 1);
    box.windowWidth = std::max(windowWidth, 1);
    box.windowHeight = std::max(windowHeight, 1);
    box.pixelsPerPointX = static_cast<float>(drawableWidth) / static_cast<float>(box.windowWidth);
    box.pixelsPerPointY = static_cast<float>(drawableHeight) / static_cast<float>(box.windowHeight);
    const bool wider =
        static_cast<float>(drawableWidth) > kAspect * static_cast<float>(drawableHeight);
    if (wider) {
        // Full height, bars left and right: 1920x1080 gives a width of 607.5, rounded to 608, and
        // x = (1920 - 608) / 2 = 656.
        box.height = drawableHeight;
        box.width = std::max(1, static_cast<int>(std::lround(drawableHeight * kAspect)));
    } else {
        box.width = drawableWidth;
        box.height = std::max(1, static_cast<int>(std::lround(drawableWidth / kAspect)));
    }
    box.x = (drawableWidth - box.width) / 2;
    box.y = (drawableHeight - box.height) / 2;
    return box;
}

Vector2 Letterbox::ToScreen(Vector2 windowPoint) const {
    // Not clamped: a point in the left bar comes out negative, one in the right bar beyond width.
    const float px = windowPoint.x * pixelsPerPointX - static_cast<float>(x);
    const float py = windowPoint.y * pixelsPerPointY - static_cast<float>(y);
    return {px, static_cast<float>(height) - py};
}

Vector2 Letterbox::FractionToScreen(Vector2 fraction) const {
    return ToScreen({fraction.x * static_cast<float>(windowWidth),
                     fraction.y * static_cast<float>(windowHeight)});
}

}  // namespace Engine
