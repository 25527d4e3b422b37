#pragma once
// Watches the share of one colour in a colour counter: `Inside()` is true while that
// ratio lies in [min, max] (both ends included), and `insideChanged` is raised whenever
// the flag turns. It follows the counter's changes as they happen, so the flag is up
// to date right after a stamp; reading it does no pixel work.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/render/Pixel.h"

namespace Engine {

class ColorCounter;

class ColorRatioWatcher : public Component {
public:
    // The counter watched; the one on its own object when none is set.
    ColorCounter* Counter() const;
    void SetCounter(ColorCounter* counter);
    // One of the counter's colours; a colour it does not watch reads as ratio 0.
    const Color& WatchedColor() const { return color_; }
    void SetWatchedColor(const Color& color);
    float Min() const { return min_; }
    float Max() const { return max_; }
    void SetRange(float min, float max);

    float Ratio() const { return ratio_; }
    bool Inside() const { return inside_; }
    Signal<bool> insideChanged;

    // Reads the counter again (the counter calls it after each change).
    void Refresh();

protected:
    void OnEnable() override;
    void OnDisable() override;
    bool WantsFrameCalls() const override { return false; }

private:
    void Follow(ColorCounter* counter);

    Ref<ColorCounter> counter_;
    Ref<ColorCounter> followed_;
    Color color_{1, 0, 0, 1};
    Pixel32 pixel_ = PremultipliedPixel(color_);
    float min_ = 0;
    float max_ = 1;
    float ratio_ = 0;
    bool inside_ = false;
    bool evaluated_ = false;  // inside_ has been worked out once
};

}  // namespace Engine
