#pragma once
// Moves tweens and sequences along their timelines and fires their callbacks.
//
// A playhead is a loop and a position in it, or one of two rests: before the start
// (nothing played yet, or rewound) and at the end (completed going forward). A sequence
// moves its playhead from event to event (a nested tween's start or end, a loop end, a
// callback), so that everything a long frame passes over happens in time order, also
// inside nested sequences; going backwards the order is reversed.
//
// Callbacks may kill, restart or move any tween, the one being played included: every
// move stamps the tween's revision, and a move whose tween was killed or moved by a
// callback stops there.
#include <cstdint>

#include "engine/tween/TweenManager.h"

namespace Engine {

class TweenPlayback {
public:
    explicit TweenPlayback(TweenManager& manager) : manager_(manager) {}

    // One frame of a playing, top-level tween: `delta` seconds of its own time.
    void Advance(TweenRecord& r, float delta) {
        // Most frames of a tween stay inside one loop: nothing starts, ends or turns, so
        // the value is all there is to update. This is the per-tween cost of a frame.
        const float moved = r.position + (r.backwards ? -delta : delta);
        if (r.kind == TweenKind::Tweener && r.delayComplete && !r.rewound && !r.complete &&
            moved > 0 && moved < r.duration) {
            const std::uint32_t revision = ++r.revision;
            r.position = moved;
            if (ApplyValue(r) && r.callbacks && r.callbacks->onUpdate) {
                Fire(r, &TweenCallbacks::onUpdate, revision);
            }
            return;
        }
        AdvanceAcrossEvents(r, delta);
    }
    // Jumps to the end; OnComplete fires, then an auto-kill tween is killed. Callbacks
    // placed in sequences are skipped unless `withCallbacks`. Loops forever: no effect.
    void Complete(TweenRecord& r, bool withCallbacks);
    // Jumps to `seconds` on the timeline (loops included, delay not).
    void Goto(TweenRecord& r, float seconds, bool andPlay);
    // Jumps back to the start and pauses. A tween that never played shows its start.
    void Rewind(TweenRecord& r, bool includeDelay);
    void Restart(TweenRecord& r, bool includeDelay);
    void Kill(TweenRecord& r, bool complete);

private:
    enum class Rest : std::uint8_t { None, Start, End };
    struct Spot {
        int loop = 0;
        float position = 0;
        Rest rest = Rest::None;
    };
    // Which callbacks a move fires: `events` are OnStart and OnStepComplete, `states`
    // OnUpdate, OnComplete and OnRewind, `calls` the callbacks placed in sequences.
    struct Mode {
        bool events;
        bool states;
        bool calls;
    };
    static constexpr Mode kPlay{true, true, true};
    static constexpr Mode kSilent{false, false, false};
    static constexpr Mode Jump(bool withCalls) { return {false, true, withCalls}; }

    static Spot SpotAt(const TweenRecord& r, double elapsed, int dir);
    static Spot EndSpot(const TweenRecord& r);
    static bool IsAt(const TweenRecord& r, const Spot& spot);
    static void Place(TweenRecord& r, const Spot& spot);
    static int LoopEndsCrossed(const TweenRecord& r, const Spot& to, int dir);

    bool MoveTo(TweenRecord& r, const Spot& to, int dir, Mode mode);
    bool MoveTweener(TweenRecord& r, const Spot& to, int dir, Mode mode);
    bool MoveSequence(TweenRecord& r, const Spot& to, int dir, Mode mode);
    void AdvanceAcrossEvents(TweenRecord& r, float delta);
    bool Enter(TweenRecord& r, Mode mode, std::uint32_t revision);
    // Writes the value for the playhead; false (and the tween killed) if its target died.
    bool ApplyValue(TweenRecord& r) {
        if (!r.value) return true;
        if (r.TargetDied()) {
            manager_.Kill(r);
            return false;
        }
        float t = 0;
        if (!r.rewound) {
            t = r.duration > 0 ? r.position / r.duration : 1.0f;
            if (r.IsMirroredLoop(r.loop)) t = 1 - t;
        }
        const int offset = r.loopType == LoopType::Incremental && !r.rewound ? r.loop : 0;
        r.value->Apply(EaseValue(r.ease, t, r.easeShape), offset);
        return true;
    }
    bool FireRest(TweenRecord& r, Mode mode, std::uint32_t revision);
    bool Fire(TweenRecord& r, TweenCallback TweenCallbacks::*which, std::uint32_t revision);
    void SettleAtEnd(TweenRecord& r);

    // Sequences, in the time of one loop ("inner" time, mirrored on yoyo's way back).
    bool RunSegment(TweenRecord& r, double from, double to, int dir, Mode mode,
                    std::uint32_t revision);
    bool DriveEntries(TweenRecord& r, double from, double to, int dir, Mode mode,
                      std::uint32_t revision);
    bool Teleport(TweenRecord& r, Rest rest, std::uint32_t revision);
    double NextInnerEvent(const TweenRecord& r, double q, int dir);
    double NextLocalEvent(const TweenRecord& r, double elapsed, int dir);

    TweenManager& manager_;
};

}  // namespace Engine
