/*
 * Caches a ratio and an in-range flag, which Refresh works out anew on enabling, on a new colour
 * or range, and when the followed counter reports a change. Follow keeps it registered with one
 * counter while enabled.
 */
#include "engine/paint/ColorRatioWatcher.h"

#include "engine/core/GameObject.h"
#include "engine/paint/ColorCounter.h"

namespace Engine {

ColorCounter* ColorRatioWatcher::Counter() const {
    if (counter_) return counter_.Get();
    return GetComponent<ColorCounter>();
}

void ColorRatioWatcher::SetCounter(ColorCounter* counter) {
    counter_ = counter;
    if (IsActiveAndEnabled()) {
        Follow(Counter());
        Refresh();
    }
}

void ColorRatioWatcher::SetWatchedColor(const Color& color) {
    color_ = color;
    pixel_ = PremultipliedPixel(color);
    Refresh();
}

void ColorRatioWatcher::SetRange(float min, float max) {
    min_ = min;
    max_ = max;
    Refresh();
}

void ColorRatioWatcher::Refresh() {
    const ColorCounter* counter = Counter();
    // An unwatched colour has index -1 and so ratio 0, which still counts as inside when min_ is
    // 0.
    ratio_ = counter ? counter->Ratio(counter->IndexOf(pixel_)) : 0.0f;
    const bool inside = ratio_ >= min_ && ratio_ <= max_;
    // The first evaluation only sets the flag; there is no earlier state to turn from.
    const bool turned = evaluated_ && inside != inside_;
    inside_ = inside;
    evaluated_ = true;
    // Raised last, so a listener that reads this object or calls Refresh finds the new state
    // stored.
    if (turned) insideChanged.Raise(inside_);
}

void ColorRatioWatcher::OnEnable() {
    Follow(Counter());
    Refresh();
}

void ColorRatioWatcher::OnDisable() {
    Follow(nullptr);
}

void ColorRatioWatcher::Follow(ColorCounter* counter) {
    if (followed_ == counter) return;
    if (ColorCounter* old = followed_.Get()) old->RemoveWatcher(*this);
    followed_ = counter;
    if (counter) counter->AddWatcher(*this);
}

}  // namespace Engine
