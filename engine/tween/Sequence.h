#pragma once
// A timeline of tweens, intervals and callbacks that plays as one tween: it loops,
// pauses, plays backwards and is killed as a whole. Tweens added to it stop playing on
// their own; their delay shifts their place, their own loops play inside it (loops
// forever become one loop). Build it before it first updates; a started sequence
// refuses new entries.
//
//   Sequence s = Sequence::Create();
//   s.Append(DOScale(t, 1.1f, 0.2f)).Join(DOMoveY(t, 2, 0.2f)).AppendInterval(0.1f);
//   s.AppendCallback([&] { Done(); });
//
// Nested tweens and callbacks fire in time order, also when one frame passes several
// of them; going backwards they fire in reverse order, and nested tweens reaching
// their start fire OnRewind. A callback fires whenever the playhead passes it, either
// way. Incremental loops restart a sequence like Restart loops; a sequence has no ease.
#include <functional>

#include "engine/tween/Tween.h"

namespace Engine {

class Sequence : public TweenSettings<Sequence> {
public:
    Sequence() = default;
    static Sequence Create();

    // At the end of what is there.
    Sequence& Append(const Tween& tween);
    // At the start time of the last tween, interval or callback added.
    Sequence& Join(const Tween& tween);
    // At `seconds` from the start.
    Sequence& Insert(float seconds, const Tween& tween);
    // At the start, moving everything there later by the tween's length.
    Sequence& Prepend(const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float seconds, std::function<void()> callback);

private:
    Sequence(TweenManager* manager, TweenManager::Slot slot) : TweenSettings(manager, slot) {}
    TweenRecord* Editable(const char* what) const;
    // The tween's record if it can be nested in this sequence (else a warning).
    TweenRecord* Adoptable(const Tween& tween, const TweenRecord& sequence, const char* what) const;
    void Adopt(TweenRecord& r, TweenRecord& child, const Tween& tween, float start);
    void Place(const Tween& tween, float start, const char* what);
    void ShiftEntries(TweenRecord& r, float seconds);
};

}  // namespace Engine
