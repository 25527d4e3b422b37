#pragma once
// The world's tweens: stored in pages of records (stable addresses, no allocation per
// update) and advanced once per frame in the Tweens phase, in the order they were
// created, on scaled or unscaled time. Tweens set to another clock run after the
// components' LateUpdate, at each fixed step, or when the game calls ManualUpdate.
// Tweens made or killed inside a tween callback are safe: a new tween waits for the next
// frame, a killed one stays readable until the next pass frees its slot.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/tween/TweenRecord.h"

namespace Engine {

class World;

class TweenManager {
public:
    explicit TweenManager(World& world);
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // The current world's manager, made on first use.
    static TweenManager& Current();
    // The current world's manager if it has one.
    static TweenManager* Find();

    // Speed of every tween, on top of each tween's own time scale.
    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }

    // Kills every tween whose target is `target` (tweens inside sequences too: the
    // sequence goes on without them). With `complete` they jump to their end first.
    // Returns how many were killed.
    int KillTweensOf(const Object* target, bool complete = false);
    bool IsTweening(const Object* target) const;
    int KillAll(bool complete = false);
    // Tweens alive, nested ones included.
    std::size_t ActiveCount() const { return aliveCount_; }
    // What the playing top-level tweens will do: whether any plays, and whether one of
    // them comes to an end by itself (a move, a fade, a dialog opening: motion to show
    // at the full frame rate) rather than looping forever (an idle pulse or glow).
    struct Activity {
        bool playing = false;
        bool ending = false;
    };
    Activity PlayingNow() const;

    // One pass over the tweens of the normal clock; the frame hook calls it with the
    // world's deltas.
    void Update(float scaledDelta, float unscaledDelta);
    // Advances the tweens of the manual clock.
    void ManualUpdate(float scaledDelta, float unscaledDelta);

    // For the handles and the playback.
    struct Slot {
        std::uint32_t index;
        std::uint32_t generation;
    };
    Slot Create(TweenKind kind);
    TweenRecord* Resolve(Slot slot);
    TweenRecord& At(std::uint32_t index) {
        return (*pages_[index >> kPageBits])[index & kPageMask];
    }
    const TweenRecord& At(std::uint32_t index) const {
        return (*pages_[index >> kPageBits])[index & kPageMask];
    }
    // Marks a tween (and what it nests) killed and fires OnKill; a no-op when dead already.
    void Kill(TweenRecord& record);
    // A tween was set to `clock`: its pass runs from now on.
    void NoteClockInUse(UpdateType clock);

private:
    static constexpr std::uint32_t kPageBits = 9;
    static constexpr std::uint32_t kPageSize = 1u << kPageBits;
    static constexpr std::uint32_t kPageMask = kPageSize - 1;
    using Page = std::array<TweenRecord, kPageSize>;

    void Release(std::uint32_t index);
    // One pass over the tweens of a clock other than the normal one (which also frees
    // the slots of killed tweens). A clock no tween uses any more is skipped from then on.
    void UpdateClock(UpdateType clock, float scaledDelta, float unscaledDelta);

    World& world_;
    ConnectionId hook_ = 0;
    ConnectionId lateHook_ = 0;
    ConnectionId fixedHook_ = 0;
    std::array<bool, 4> clockInUse_{};  // by UpdateType
    std::vector<std::unique_ptr<Page>> pages_;
    std::uint32_t slotsUsed_ = 0;
    std::vector<std::uint32_t> freeSlots_;
    std::vector<Slot> order_;  // top-level tweens in creation order
    std::size_t aliveCount_ = 0;
    float timeScale_ = 1;
};

// Kills the tweens of `target` in the current world (see TweenManager::KillTweensOf).
int KillTweensOf(const Object* target, bool complete = false);

}  // namespace Engine
