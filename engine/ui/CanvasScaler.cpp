/*
 * Turns a screen size into a canvas scale. Setters that affect the scale make the canvas on the
 * same object lay itself out again, and the canvas calls back into ScaleFactorFor while doing so.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace Engine {

void CanvasScaler::SetUiScaleMode(ScaleMode mode) {
    mode_ = mode;
    RelayOutCanvas();
}

void CanvasScaler::SetReferenceResolution(Vector2 resolution) {
    referenceResolution_ = resolution;
    RelayOutCanvas();
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    match_ = std::clamp(match, 0.0f, 1.0f);
    RelayOutCanvas();
}

void CanvasScaler::SetConstantScaleFactor(float scale) {
    constantScale_ = scale;
    RelayOutCanvas();
}

// No new layout is needed: the canvas reads this value afresh each time it draws.
void CanvasScaler::SetReferencePixelsPerUnit(float pixelsPerUnit) {
    referencePixelsPerUnit_ = pixelsPerUnit;
}

float CanvasScaler::ScaleFactorFor(Vector2 screenSize) const {
    if (mode_ == ScaleMode::ConstantPixelSize) return constantScale_;
    if (referenceResolution_.x <= 0 || referenceResolution_.y <= 0) return 1;
    const float logWidth = std::log2(screenSize.x / referenceResolution_.x);
    const float logHeight = std::log2(screenSize.y / referenceResolution_.y);
    // With reference 1080 x 1920, a 2160 x 1920 screen and match 0.5, the logs are 1 and 0, so the
    // scale is 2^0.5, about 1.41. Blending the plain ratios would give 1.5.
    return std::exp2(logWidth + (logHeight - logWidth) * match_);
}

void CanvasScaler::RelayOutCanvas() {
    if (Canvas* canvas = GetComponent<Canvas>()) canvas->RefreshLayout();
}

}  // namespace Engine
