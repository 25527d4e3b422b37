/*
 * Implements the handle through which callers query, steer and configure a tween. A handle holds
 * only a manager and a slot, so each call first looks up the record: queries use Resolve and fall
 * back to a neutral value, while most changes use Controllable, which also refuses nested tweens.
 * Simple changes are written straight into the record; jumps in time and kills go through
 * TweenPlayback. Tween::Make creates the record that all of this works on.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <limits>

#include "engine/tween/TweenPlayback.h"

namespace Engine {

// ---- queries ---------------------------------------------------------------------------

TweenRecord* TweenHandle::Resolve() const {
    // A handle belongs to the manager of the world it was made in.
    if (!manager_ || TweenManager::Find() != manager_) return nullptr;
    // The manager compares generations, so a handle to a finished tween does not reach a newer
    // tween in the same slot.
    return manager_->Resolve(slot_);
}

TweenRecord* TweenHandle::Controllable(const char* what) const {
    TweenRecord* r = Resolve();
    // Only a live nested tween earns a warning; a dead handle is ignored silently.
    if (r && r->nested) {
        Log::Warning("{}: a tween inside a sequence is driven by the sequence", what);
        return nullptr;
    }
    return r;
}

bool TweenHandle::IsActive() const {
    return Resolve() != nullptr;
}

bool TweenHandle::IsPlaying() const {
    const TweenRecord* r = Resolve();
    // A nested tween reports false even while its sequence moves it, since its own playing flag
    // does not drive it.
    return r && r->playing && !r->nested;
}

bool TweenHandle::IsComplete() const {
    const TweenRecord* r = Resolve();
    return r && r->complete;
}

bool TweenHandle::IsBackwards() const {
    const TweenRecord* r = Resolve();
    return r && r->backwards;
}

float TweenHandle::Duration(bool includeLoops) const {
    const TweenRecord* r = Resolve();
    if (!r) return 0;
    return includeLoops ? static_cast<float>(r->FullDuration()) : r->duration;
}

float TweenHandle::Elapsed(bool includeLoops) const {
    const TweenRecord* r = Resolve();
    // A rewound tween counts as not begun, whatever position it holds.
    if (!r || r->rewound) return 0;
    return includeLoops ? static_cast<float>(r->Elapsed()) : r->position;
}

int TweenHandle::CompletedLoops() const {
    const TweenRecord* r = Resolve();
    if (!r || r->rewound) return 0;
    // loop counts the finished loops before the current one, so standing at the end of the current
    // one adds 1. With 3 loops, loop 2 at full position gives 3.
    return r->loop + (r->position >= r->duration ? 1 : 0);
}

int TweenHandle::Loops() const {
    const TweenRecord* r = Resolve();
    return r ? r->loops : 0;
}

float TweenHandle::Delay() const {
    const TweenRecord* r = Resolve();
    return r ? r->delay : 0;
}

float TweenHandle::TimeScale() const {
    const TweenRecord* r = Resolve();
    return r ? r->timeScale : 0;
}

Object* TweenHandle::Target() const {
    const TweenRecord* r = Resolve();
    // The stored pointer may dangle once the object is destroyed, so its life is checked before
    // the pointer is handed out.
    return r && !r->TargetDied() ? r->target : nullptr;
}

// ---- control ---------------------------------------------------------------------------

void TweenHandle::Play() {
    // A tween already at the end of its direction has nowhere to go, so it stays paused: at the
    // start when backwards, at the end when forwards.
    if (TweenRecord* r = Controllable("Play"))
        r->playing = r->backwards ? !r->rewound : !r->complete;
}

void TweenHandle::Pause() {
    if (TweenRecord* r = Controllable("Pause")) r->playing = false;
}

void TweenHandle::TogglePause() {
    // Resolved under this name so that a warning mentions TogglePause; Pause and Play then look
    // the record up again.
    const TweenRecord* r = Controllable("TogglePause");
    if (!r) return;
    if (r->playing) {
        Pause();
    } else {
        Play();
    }
}

void TweenHandle::PlayForward() {
    if (TweenRecord* r = Controllable("PlayForward")) {
        // The direction is set even if the tween cannot play on, so a later Play follows it.
        r->backwards = false;
        r->playing = !r->complete;
    }
}

void TweenHandle::PlayBackwards() {
    if (TweenRecord* r = Controllable("PlayBackwards")) {
        r->backwards = true;
        r->playing = !r->rewound;
    }
}

void TweenHandle::Restart(bool includeDelay) {
    if (TweenRecord* r = Controllable("Restart"))
        TweenPlayback(*manager_).Restart(*r, includeDelay);
}

void TweenHandle::Rewind(bool includeDelay) {
    if (TweenRecord* r = Controllable("Rewind")) TweenPlayback(*manager_).Rewind(*r, includeDelay);
}

void TweenHandle::Complete(bool withCallbacks) {
    if (TweenRecord* r = Controllable("Complete")) {
        TweenPlayback(*manager_).Complete(*r, withCallbacks);
    }
}

void TweenHandle::Goto(float seconds, bool andPlay) {
    if (TweenRecord* r = Controllable("Goto")) TweenPlayback(*manager_).Goto(*r, seconds, andPlay);
}

void TweenHandle::Kill(bool complete) {
    // A nested tween may be killed: its sequence goes on without it.
    if (TweenRecord* r = Resolve()) TweenPlayback(*manager_).Kill(*r, complete);
}

// ---- settings --------------------------------------------------------------------------

void TweenHandle::ApplyLoops(int loops, LoopType type) {
    if (TweenRecord* r = Controllable("SetLoops")) {
        // Any negative count is stored as -1, so -5 also loops forever, and 0 becomes 1.
        r->loops = loops < 0 ? -1 : std::max(loops, 1);
        r->loopType = type;
    }
}

void TweenHandle::ApplyDelay(float seconds) {
    if (TweenRecord* r = Controllable("SetDelay")) {
        r->delay = std::max(seconds, 0.0f);
        r->elapsedDelay = 0;
        // Setting a delay restarts the wait from zero; a delay of 0 counts as already waited out.
        r->delayComplete = r->delay <= 0;
    }
}

void TweenHandle::ApplyUpdate(bool ignoreTimeScale) {
    if (TweenRecord* r = Controllable("SetUpdate")) r->unscaled = ignoreTimeScale;
}

void TweenHandle::ApplyUpdateType(UpdateType type) {
    if (TweenRecord* r = Controllable("SetUpdate")) {
        r->updateType = type;
        // The manager skips the pass of a clock not marked as in use, so without this the tween
        // might never advance.
        manager_->NoteClockInUse(type);
    }
}

void TweenHandle::ApplyTimeScale(float scale) {
    // Clamped at 0, so a negative scale freezes the tween; playing in reverse is done with
    // PlayBackwards.
    if (TweenRecord* r = Controllable("SetTimeScale")) r->timeScale = std::max(scale, 0.0f);
}

void TweenHandle::ApplyAutoKill(bool autoKill) {
    if (TweenRecord* r = Controllable("SetAutoKill")) r->autoKill = autoKill;
}

void TweenHandle::ApplyTarget(Object* target) {
    // Resolve and not Controllable: the target and the callbacks may also be changed on a nested
    // tween.
    if (TweenRecord* r = Resolve()) {
        r->target = target;
        // The life is kept beside the pointer so that the object's death can be noticed without
        // touching the object.
        r->targetLife = target ? target->Life() : nullptr;
    }
}

void TweenHandle::ApplyCallback(TweenCallback TweenCallbacks::*which, std::function<void()> fn) {
    TweenRecord* r = Resolve();
    if (!r) return;
    // The callback block is allocated on first use, so tweens without callbacks carry only a null
    // pointer.
    if (!r->callbacks) r->callbacks = std::make_unique<TweenCallbacks>();
    (*r->callbacks).*which =
        fn ? std::make_shared<const std::function<void()>>(std::move(fn)) : nullptr;
}

// ---- tweens ----------------------------------------------------------------------------

Tween Tween::Make(std::unique_ptr<TweenValue> value, float duration) {
    TweenManager& manager = TweenManager::Current();
    const TweenManager::Slot slot = manager.Create(TweenKind::Tweener);
    TweenRecord& r = manager.At(slot.index);
    r.value = std::move(value);
    // A negative duration becomes 0.
    r.duration = std::max(duration, 0.0f);
    return Tween(&manager, slot);
}

Tween& Tween::SetEase(Ease ease, float overshootOrAmplitude, float period) {
    if (TweenRecord* r = Controllable("SetEase")) {
        r->ease = ease;
        r->easeShape = {overshootOrAmplitude, period};
    }
    return *this;
}

// Hands out the value only while the tween can still be reshaped, that is alive, not nested, not
// started and with a living target. Callers must accept null.
TweenValue* Tween::Value(const char* what) const {
    TweenRecord* r = Controllable(what);
    if (!r) return nullptr;
    // True for plain timers and for a Sequence held as a Tween.
    if (!r->value) {
        Log::Warning("{}: this tween has no value of its own", what);
        return nullptr;
    }
    if (r->started) {
        Log::Warning("{}: the tween has already started", what);
        return nullptr;
    }
    // No warning here: a dead target just means the tween is about to be killed, and its value
    // must not touch the object.
    return r->TargetDied() ? nullptr : r->value.get();
}

Tween& Tween::SetRelative(bool relative) {
    if (TweenValue* value = Value("SetRelative")) value->SetRelative(relative);
    return *this;
}

Tween& Tween::From(bool relative) {
    TweenValue* value = Value("From");
    // A null value has already been dealt with in Value, so this warning is only for kinds that
    // refuse.
    if (value && !value->MakeFrom(relative))
        Log::Warning("From: this kind of tween cannot run backwards from its end");
    return *this;
}

}  // namespace Engine
