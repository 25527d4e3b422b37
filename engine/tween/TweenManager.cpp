/*
 * Stores tweens in reusable slots and drives them from three world phases plus a manual call.
 * Create hands out a slot and appends it to order_, the list the passes walk. Killing and freeing
 * are separate steps: Kill only marks a record, and a later Update returns its slot, so references
 * held during callbacks stay usable. A slot's generation tells a stale index from a current one,
 * which is why the passes compare it before touching a record.
 */
#include "engine/tween/TweenManager.h"

#include "engine/core/World.h"
#include "engine/tween/TweenPlayback.h"

namespace Engine {

TweenManager::TweenManager(World& world) : world_(world) {
    hook_ = world_.AddPhaseHook(FramePhase::Tweens, [this] {
        const TimeState& t = world_.time();
        Update(t.deltaTime, t.unscaledDeltaTime);
    });
    lateHook_ = world_.AddPhaseHook(FramePhase::LateUpdate, [this] {
        const TimeState& t = world_.time();
        UpdateClock(UpdateType::Late, t.deltaTime, t.unscaledDeltaTime);
    });
    fixedHook_ = world_.AddPhaseHook(FramePhase::FixedUpdate, [this] {
        // A fixed step covers fixedDeltaTime of game time, which took longer or shorter
        // in real time as the time scale says (steps stop altogether at scale 0).
        const TimeState& t = world_.time();
        // At scale 0.5 a 0.02 s step took 0.04 s of real time. The test also keeps a zero scale
        // out of the division.
        const float real = t.timeScale > 0 ? t.fixedDeltaTime / t.timeScale : t.fixedDeltaTime;
        UpdateClock(UpdateType::Fixed, t.fixedDeltaTime, real);
    });
}

// The world is going away: the tweens go without callbacks, as when a process ends.
TweenManager::~TweenManager() {
    // The hooks capture this, so they must be gone before the manager is.
    world_.RemovePhaseHook(hook_);
    world_.RemovePhaseHook(lateHook_);
    world_.RemovePhaseHook(fixedHook_);
}

TweenManager& TweenManager::Current() {
    return World::Current().Service<TweenManager>();
}

TweenManager* TweenManager::Find() {
    World* world = World::TryCurrent();
    return world ? world->FindService<TweenManager>() : nullptr;
}

TweenManager::Slot TweenManager::Create(TweenKind kind) {
    std::uint32_t index;
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = slotsUsed_++;
        // With 512 records to a page, index 511 still fits page 0 and index 512 opens page 1.
        // Existing pages don't move, so TweenRecord references survive growth.
        if ((index >> kPageBits) >= pages_.size()) pages_.push_back(std::make_unique<Page>());
    }
    TweenRecord& r = At(index);
    r.state = TweenState::Alive;
    r.kind = kind;
    if (kind == TweenKind::Sequence) {
        r.track = std::make_unique<SequenceTrack>();
        r.ease = Ease::Linear;
    }
    ++aliveCount_;
    const Slot slot{index, r.generation};
    order_.push_back(slot);
    return slot;
}

// Null for a killed tween too, even while its slot still waits to be freed.
TweenRecord* TweenManager::Resolve(Slot slot) {
    if (slot.index >= slotsUsed_) return nullptr;
    TweenRecord& r = At(slot.index);
    return r.generation == slot.generation && r.IsAlive() ? &r : nullptr;
}

void TweenManager::Kill(TweenRecord& r) {
    if (!r.IsAlive()) return;
    // Marked before any callback runs, so a Kill of the same tween from inside onKill returns at
    // once and aliveCount_ drops only once.
    r.state = TweenState::Killed;
    --aliveCount_;
    if (r.track) {
        for (const SequenceEntry& e : r.track->entries) {
            if (e.call) continue;
            if (TweenRecord* child = Resolve({e.index, e.generation})) Kill(*child);
        }
    }
    if (r.callbacks) {
        // The local shared pointer keeps the function alive while it runs, even if the callback
        // replaces it. Nested tweens have fired theirs by now.
        if (const TweenCallback fn = r.callbacks->onKill) (*fn)();
    }
}

void TweenManager::Release(std::uint32_t index) {
    TweenRecord& r = At(index);
    // Move the record out first: destroying its value and callbacks runs their
    // destructors, and the slot must already be free by then.
    TweenRecord old = std::move(r);
    r = TweenRecord{};
    // A handle holding {5, 0} stops matching once slot 5 moves to generation 1.
    r.generation = old.generation + 1;
    freeSlots_.push_back(index);
    if (!old.track) return;
    for (const SequenceEntry& e : old.track->entries) {
        if (e.call) continue;
        const TweenRecord& child = At(e.index);
        // Nested tweens leave order_, so the sequence has to free them. One already freed through
        // order_ has a newer generation and is skipped, which prevents a double release.
        if (child.generation == e.generation && child.state != TweenState::Free) Release(e.index);
    }
}

// Compacts order_ in place while advancing: with A, nested B and C, C moves to index 1 and the
// tail is erased.
void TweenManager::Update(float scaledDelta, float unscaledDelta) {
    TweenPlayback playback(*this);
    // Tweens made during the pass join the end of the list and wait for the next one.
    const std::size_t count = order_.size();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count; ++i) {
        // Copied, and reached by index, because a callback that creates a tween can reallocate
        // order_.
        const Slot slot = order_[i];
        TweenRecord& r = At(slot.index);
        if (r.generation != slot.generation) continue;
        if (r.state == TweenState::Killed) {
            Release(slot.index);
            continue;
        }
        if (r.nested) continue;  // its sequence drives it now
        // Kept before the tween runs, so one killed below or in a callback is still listed for the
        // next pass to release.
        order_[kept++] = slot;
        if (r.TargetDied()) {
            Kill(r);
            continue;
        }
        if (!r.playing || r.updateType != UpdateType::Normal) continue;
        const float delta = (r.unscaled ? unscaledDelta : scaledDelta) * timeScale_ * r.timeScale;
        playback.Advance(r, delta);
    }
    // Erases only up to count; tweens added during the pass slide down behind the kept ones.
    order_.erase(order_.begin() + static_cast<std::ptrdiff_t>(kept),
                 order_.begin() + static_cast<std::ptrdiff_t>(count));
}

TweenManager::Activity TweenManager::PlayingNow() const {
    Activity activity;
    for (const Slot slot : order_) {
        const TweenRecord& r = At(slot.index);
        if (r.generation != slot.generation || !r.IsAlive() || r.nested || !r.playing) continue;
        activity.playing = true;
        if (!r.LoopsForever()) {
            // An ending tween is also a playing one, so both answers are settled and the scan can
            // stop.
            activity.ending = true;
            break;
        }
    }
    return activity;
}

void TweenManager::ManualUpdate(float scaledDelta, float unscaledDelta) {
    UpdateClock(UpdateType::Manual, scaledDelta, unscaledDelta);
}

void TweenManager::NoteClockInUse(UpdateType clock) {
    clockInUse_[static_cast<std::size_t>(clock)] = true;
}

void TweenManager::UpdateClock(UpdateType clock, float scaledDelta, float unscaledDelta) {
    bool& inUse = clockInUse_[static_cast<std::size_t>(clock)];
    if (!inUse) return;
    // Cleared before the loop, so a NoteClockInUse call from a callback survives. Paused tweens
    // also set it again below, otherwise their clock would be skipped after they resume.
    inUse = false;
    TweenPlayback playback(*this);
    // The normal pass keeps the list and frees slots; this one only reads it.
    const std::size_t count = order_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Slot slot = order_[i];
        TweenRecord& r = At(slot.index);
        if (r.generation != slot.generation || !r.IsAlive() || r.nested || r.updateType != clock) {
            continue;
        }
        inUse = true;
        if (r.TargetDied()) {
            Kill(r);
            continue;
        }
        if (!r.playing) continue;
        const float delta = (r.unscaled ? unscaledDelta : scaledDelta) * timeScale_ * r.timeScale;
        playback.Advance(r, delta);
    }
}

// Scans slots instead of order_, since nested tweens are dropped from that list. Tweens of a dead
// target don't match, even if a new object has the same address.
int TweenManager::KillTweensOf(const Object* target, bool complete) {
    if (!target) return 0;
    TweenPlayback playback(*this);
    int killed = 0;
    const std::uint32_t used = slotsUsed_;
    for (std::uint32_t i = 0; i < used; ++i) {
        TweenRecord& r = At(i);
        if (!r.IsAlive() || r.target != target || r.TargetDied()) continue;
        playback.Kill(r, complete);
        ++killed;
    }
    return killed;
}

bool TweenManager::IsTweening(const Object* target) const {
    if (!target) return false;
    for (std::uint32_t i = 0; i < slotsUsed_; ++i) {
        const TweenRecord& r = At(i);
        if (r.IsAlive() && r.target == target && !r.TargetDied()) return true;
    }
    return false;
}

// Counts top-level tweens only, so a sequence adds one however many it nests. Tweens created by
// callbacks meanwhile lie past count and are spared.
int TweenManager::KillAll(bool complete) {
    TweenPlayback playback(*this);
    int killed = 0;
    const std::size_t count = order_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Slot slot = order_[i];
        TweenRecord& r = At(slot.index);
        if (r.generation != slot.generation || !r.IsAlive() || r.nested) continue;
        playback.Kill(r, complete);
        ++killed;
    }
    return killed;
}

int KillTweensOf(const Object* target, bool complete) {
    // Find avoids creating a manager just to learn that there is nothing to kill.
    TweenManager* manager = TweenManager::Find();
    return manager ? manager->KillTweensOf(target, complete) : 0;
}

}  // namespace Engine
