#pragma once
// How a screen-space canvas scales with the screen. With ScaleWithScreenSize the layout
// is authored for a reference resolution (1080 x 1920) and the canvas scale blends, in
// log space, between matching the screen's width (match 0) and its height (match 1), so
// a layout keeps its proportions on any phone or window. ConstantPixelSize uses a fixed
// scale.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {

class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    static constexpr Vector2 kDefaultReferenceResolution{1080, 1920};

    ScaleMode UiScaleMode() const { return mode_; }
    void SetUiScaleMode(ScaleMode mode);
    Vector2 ReferenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(Vector2 resolution);
    // 0 matches the width, 1 the height; clamped to 0..1.
    float MatchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float match);
    // The scale of ConstantPixelSize.
    float ConstantScaleFactor() const { return constantScale_; }
    void SetConstantScaleFactor(float scale);
    // Sprite texels per canvas unit at 100 pixels per unit (borders of sliced images).
    float ReferencePixelsPerUnit() const { return referencePixelsPerUnit_; }
    void SetReferencePixelsPerUnit(float pixelsPerUnit);

    // Screen pixels per canvas unit for a screen of this size.
    float ScaleFactorFor(Vector2 screenSize) const;

protected:
    bool WantsFrameCalls() const override { return false; }

private:
    void RelayOutCanvas();

    ScaleMode mode_ = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution_ = kDefaultReferenceResolution;
    float match_ = 0;
    float constantScale_ = 1;
    float referencePixelsPerUnit_ = 100;
};

}  // namespace Engine
