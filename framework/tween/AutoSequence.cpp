#include "framework/tween/AutoSequence.h"

#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/DelayedCall.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace LFramework {

Engine::Tween AutoSequence::Tween() {
    if (!_built) Build();
    return _tween;
}

Engine::RectTransform* AutoSequence::rectTransform() {
    if (!_rectTransform) _rectTransform = dynamic_cast<Engine::RectTransform*>(&transform());
    return _rectTransform.Get();
}

Engine::Graphic* AutoSequence::graphic() {
    if (!_graphic) _graphic = GetComponent<Engine::Graphic>();
    return _graphic.Get();
}

Engine::Rigidbody2D* AutoSequence::body() {
    if (!_body) _body = GetComponent<Engine::Rigidbody2D>();
    return _body.Get();
}

void AutoSequence::Build() {
    _built = true;
    _sequence = Engine::Sequence::Create();
    for (const auto& step : _steps) step->Construct(*this, _sequence);
    _sequence.SetLoops(_loopTime, _loopType)
        .SetAutoKill(_autoKill)
        .SetUpdate(_updateType, _ignoreTimeScale);
    // Back to the state before the first step, paused: the rewind puts the tweens at
    // their start, and undoing the steps in reverse does the same for steps that only
    // set their end.
    _sequence.Rewind();
    for (auto step = _steps.rbegin(); step != _steps.rend(); ++step) (*step)->RestoreStart();
    if (_delay <= 0) {
        _tween = _sequence;
        return;
    }
    _tween = Engine::DelayedCall(
        _delay, [sequence = _sequence]() mutable { sequence.Play(); }, _ignoreTimeScale);
    _tween.Pause();  // like the sequence, it waits to be played
}

void AutoSequence::Start() {
    if (_playOnAwake) Tween().Play();
}

void AutoSequence::OnDestroy() {
    _tween.Kill();
    _sequence.Kill();
}

}  // namespace LFramework
