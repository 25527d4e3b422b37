/*
 * Turns a time on a tween's timeline into a playhead spot and carries the tween there. SpotAt
 * computes the spot and MoveTo hands it to MoveTweener, which jumps straight to it, or to
 * MoveSequence, which goes loop by loop. Within a loop RunSegment asks NextInnerEvent for the next
 * stop and DriveEntries brings the nested tweens to it through MoveTo again, so nesting is plain
 * recursion. A false result means the tween was killed or moved by someone else meanwhile, and the
 * caller must leave its state alone.
 */
#include "engine/tween/TweenPlayback.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {

namespace {
// Stands for a time outside the loop, so a comparison with it also takes in events lying exactly
// on 0 or on the duration.
constexpr double kInf = std::numeric_limits<double>::infinity();

// Strictly past b in the direction of travel; equal times do not count, which keeps the event
// search from finding the same event again.
bool Beyond(double a, double b, int dir) {
    return dir > 0 ? a > b : a < b;
}
}  // namespace

// ---- the playhead ---------------------------------------------------------------------

TweenPlayback::Spot TweenPlayback::SpotAt(const TweenRecord& r, double elapsed, int dir) {
    // When the full length is 0 both directions return a rest, so the division by the duration
    // below is not reached.
    const double full = r.FullDuration();
    const double x = std::clamp(elapsed, 0.0, full);
    if (dir < 0 && x <= 0) return {0, 0, Rest::Start};
    if (dir > 0 && x >= full) return EndSpot(r);
    const double d = r.duration;
    double loop = std::floor(x / d);
    double position = x - loop * d;
    // Arriving at a loop boundary going forward leaves the playhead in the loop it ends.
    if (dir > 0 && position <= 0 && loop > 0) {
        // With a duration of 2 and a full length of 6, elapsed 4 going forward is loop 1 at
        // position 2; going backwards it stays loop 2 at position 0.
        loop -= 1;
        position = d;
    }
    return {static_cast<int>(loop), static_cast<float>(std::min(position, d)), Rest::None};
}

TweenPlayback::Spot TweenPlayback::EndSpot(const TweenRecord& r) {
    return {r.EffectiveLoops() - 1, r.duration, Rest::End};
}

// A rest is recognised by its flag alone. Position 0 of loop 0 without the rewound flag is a
// different spot, as the tween has then been entered.
bool TweenPlayback::IsAt(const TweenRecord& r, const Spot& spot) {
    switch (spot.rest) {
        case Rest::Start:
            return r.rewound;
        case Rest::End:
            return r.complete;
        case Rest::None:
            break;
    }
    return !r.rewound && !r.complete && r.loop == spot.loop && r.position == spot.position;
}

void TweenPlayback::Place(TweenRecord& r, const Spot& spot) {
    r.loop = spot.loop;
    r.position = spot.position;
    r.rewound = spot.rest == Rest::Start;
    r.complete = spot.rest == Rest::End;
}

// Counts the loop ends a move passes, including one it lands on but not one it already stands on.
// With a duration of 2, going from loop 0 at 1.5 to loop 2 at 0.5 gives 2; from loop 0 at 2 to
// loop 1 at 2 gives 1 + 1 - 1 = 1.
int TweenPlayback::LoopEndsCrossed(const TweenRecord& r, const Spot& to, int dir) {
    if (dir > 0) {
        const bool fromEnd = !r.rewound && r.position >= r.duration;
        const bool toEnd = to.position >= r.duration;
        return (to.loop - r.loop) + int(toEnd) - int(fromEnd);
    }
    const bool fromStart = !r.complete && r.position <= 0;
    const bool toStart = to.position <= 0;
    return (r.loop - to.loop) + int(toStart) - int(fromStart);
}

// ---- moving ----------------------------------------------------------------------------

bool TweenPlayback::MoveTo(TweenRecord& r, const Spot& to, int dir, Mode mode) {
    return r.kind == TweenKind::Sequence ? MoveSequence(r, to, dir, mode)
                                         : MoveTweener(r, to, dir, mode);
}

bool TweenPlayback::Fire(TweenRecord& r, TweenCallback TweenCallbacks::*which,
                         std::uint32_t revision) {
    if (r.callbacks) {
        // A copy, so the callback may replace itself while it runs.
        if (const TweenCallback fn = (*r.callbacks).*which) (*fn)();
    }
    // The revision differs once the callback has moved this tween, and the outer move must then
    // not overwrite the newer state.
    return r.IsAlive() && r.revision == revision;
}

// Takes the playhead off the start rest. Begin runs only on the first entry, while OnStart has its
// own flag, so a silent entry leaves it to fire when the tween is really played.
bool TweenPlayback::Enter(TweenRecord& r, Mode mode, std::uint32_t revision) {
    r.rewound = false;
    r.loop = 0;
    r.position = 0;
    if (!r.started) {
        r.started = true;
        if (r.value) {
            if (r.TargetDied()) {
                manager_.Kill(r);
                return false;
            }
            r.value->Begin();
        }
    }
    if (mode.events && !r.startFired) {
        // Set before the callback runs, so a restart from inside OnStart does not fire it again.
        r.startFired = true;
        return Fire(r, &TweenCallbacks::onStart, revision);
    }
    return true;
}

bool TweenPlayback::FireRest(TweenRecord& r, Mode mode, std::uint32_t revision) {
    if (!mode.states) return true;
    if (r.complete) return Fire(r, &TweenCallbacks::onComplete, revision);
    if (r.rewound) return Fire(r, &TweenCallbacks::onRewind, revision);
    return true;
}

bool TweenPlayback::MoveTweener(TweenRecord& r, const Spot& to, int dir, Mode mode) {
    if (dir > 0 ? r.complete : r.rewound) return true;
    const std::uint32_t revision = ++r.revision;
    // Must be counted before Enter and Place, which change the loop, position and rewound flag it
    // compares.
    const int crossed = LoopEndsCrossed(r, to, dir);
    if (r.rewound && to.rest != Rest::Start && !Enter(r, mode, revision)) return false;
    Place(r, to);
    if (!ApplyValue(r)) return false;
    if (mode.states && !Fire(r, &TweenCallbacks::onUpdate, revision)) return false;
    if (mode.events) {
        // The playhead and value are already at the destination, so a long frame over several
        // loops reports each loop end with the final value showing.
        for (int i = 0; i < crossed; ++i) {
            if (!Fire(r, &TweenCallbacks::onStepComplete, revision)) return false;
        }
    }
    return FireRest(r, mode, revision);
}

bool TweenPlayback::MoveSequence(TweenRecord& r, const Spot& to, int dir, Mode mode) {
    if (dir > 0 ? r.complete : r.rewound) return true;
    const std::uint32_t revision = ++r.revision;
    const double d = r.duration;
    // Where the playhead leaves from in loop time; a rest lies beyond either end, so
    // callbacks placed exactly at the start or the end fire when it leaves the rest.
    double from = 0;
    if (dir > 0) {
        from = r.rewound ? -kInf : r.position;
        if (r.rewound && !Enter(r, mode, revision)) return false;
        r.complete = false;
        for (;;) {
            const bool last = r.loop == to.loop;
            const double until = last ? double(to.position) : d;
            // Not true when the playhead already stands at the end of this loop; its
            // OnStepComplete fired on arrival and must not fire twice.
            if (from < until) {
                if (!RunSegment(r, from, until, dir, mode, revision)) return false;
                if (until >= d && mode.events &&
                    !Fire(r, &TweenCallbacks::onStepComplete, revision)) {
                    return false;
                }
            }
            if (last) break;
            r.loop += 1;
            r.position = 0;
            from = 0;
            // A yoyo loop turns where it stands and keeps from at 0, so a callback placed at the
            // turn does not fire a second time. Other loop types start over, and from outside the
            // loop a callback at 0 fires again.
            if (r.loopType != LoopType::Yoyo) {
                if (!Teleport(r, Rest::Start, revision)) return false;
                from = -kInf;
            }
        }
    } else {
        from = r.complete ? kInf : r.position;
        r.complete = false;
        for (;;) {
            const bool last = r.loop == to.loop;
            // Only the start rest lies below 0, so a playhead standing at position 0 still has a
            // way to go to reach it.
            const double until = !last ? 0.0 : to.rest == Rest::Start ? -kInf : to.position;
            if (from > until) {
                if (!RunSegment(r, from, until, dir, mode, revision)) return false;
                if (until <= 0 && mode.events &&
                    !Fire(r, &TweenCallbacks::onStepComplete, revision)) {
                    return false;
                }
            }
            if (last) break;
            r.loop -= 1;
            r.position = r.duration;
            from = d;
            if (r.loopType != LoopType::Yoyo) {
                if (!Teleport(r, Rest::End, revision)) return false;
                from = kInf;
            }
        }
    }
    Place(r, to);
    if (mode.states && !Fire(r, &TweenCallbacks::onUpdate, revision)) return false;
    return FireRest(r, mode, revision);
}

// ---- sequences -------------------------------------------------------------------------

bool TweenPlayback::RunSegment(TweenRecord& r, double from, double to, int dir, Mode mode,
                               std::uint32_t revision) {
    // Entries are laid out in inner time, the playhead in loop time. In a mirrored loop of
    // duration 3, playing from 0 to 1 runs the entries from 3 down to 2.
    const bool mirrored = r.IsMirroredLoop(r.loop);
    const double d = r.duration;
    const auto inner = [&](double p) { return mirrored ? d - p : p; };  // its own inverse
    const int innerDir = mirrored ? -dir : dir;
    const double end = inner(to);
    double q = inner(from);
    for (;;) {
        double next = NextInnerEvent(r, q, innerDir);
        // Clamping to end makes the last step land on exactly that value, which the equality test
        // below relies on.
        if (Beyond(next, end, innerDir)) next = end;
        // What happens at `next` sees the sequence there already.
        r.position = static_cast<float>(std::clamp(inner(next), 0.0, d));
        if (!DriveEntries(r, q, next, innerDir, mode, revision)) return false;
        q = next;
        if (q == end) return true;
    }
}

// Brings each entry from one inner time to the next, in list order forward and in reverse order
// backwards. It does not look for events in between, so RunSegment has to keep the steps short
// enough.
bool TweenPlayback::DriveEntries(TweenRecord& r, double from, double to, int dir, Mode mode,
                                 std::uint32_t revision) {
    // Entries are fixed once the sequence has started, so the list is stable here.
    const std::vector<SequenceEntry>& entries = r.track->entries;
    const std::size_t count = entries.size();
    for (std::size_t k = 0; k < count; ++k) {
        const SequenceEntry& e = entries[dir > 0 ? k : count - 1 - k];
        if (e.call) {
            // The time left is excluded and the time reached included, so steps that meet at a
            // callback fire it once: one at 1 fires in the step 0 to 1, not in 1 to 2.
            const bool crossed =
                dir > 0 ? from < e.start && e.start <= to : to <= e.start && e.start < from;
            if (crossed && mode.calls) {
                const TweenCallback call = e.call;
                (*call)();
                if (!r.IsAlive() || r.revision != revision) return false;
            }
            continue;
        }
        TweenRecord* child = manager_.Resolve({e.index, e.generation});
        if (!child) continue;
        const double local = to - e.start;
        if (dir > 0 ? local < 0 : local > e.length) continue;  // not reached, or still past
        const Spot spot = SpotAt(*child, local, dir);
        // Nested tweens already resting at the right end are left alone and fire nothing again.
        if (IsAt(*child, spot)) continue;
        // The result is dropped on purpose: a nested tween that was killed or moved does not stop
        // the sequence, only a change to the sequence itself does.
        MoveTo(*child, spot, dir, mode);
        if (!r.IsAlive() || r.revision != revision) return false;
    }
    return true;
}

// Without this, nested tweens would still be complete from the last loop and MoveTo would return
// at once instead of playing them.
bool TweenPlayback::Teleport(TweenRecord& r, Rest rest, std::uint32_t revision) {
    // A restarting loop puts every nested tween back without playing anything.
    return rest == Rest::Start ? DriveEntries(r, kInf, -kInf, -1, kSilent, revision)
                               : DriveEntries(r, -kInf, kInf, 1, kSilent, revision);
}

// Finds the nearest time strictly past q at which something happens, or infinity if nothing does.
// Nested tweens are searched only while q lies within their span; outside it their start and end
// are enough.
double TweenPlayback::NextInnerEvent(const TweenRecord& r, double q, int dir) {
    double best = dir > 0 ? kInf : -kInf;
    const auto consider = [&](double t) {
        if (Beyond(t, q, dir) && Beyond(best, t, dir)) best = t;
    };
    for (const SequenceEntry& e : r.track->entries) {
        consider(e.start);
        if (e.call) continue;
        consider(e.start + e.length);
        const double local = q - e.start;
        if (local < 0 || local > e.length) continue;
        if (const TweenRecord* child = manager_.Resolve({e.index, e.generation})) {
            consider(e.start + NextLocalEvent(*child, local, dir));
        }
    }
    return best;
}

// Same search in a nested tween's own elapsed time, loop ends included. A tween with one loop and
// nothing inside reports none, because the caller already considers its start and end.
double TweenPlayback::NextLocalEvent(const TweenRecord& r, double elapsed, int dir) {
    const double none = dir > 0 ? kInf : -kInf;
    const double d = r.duration;
    const bool hasInner = r.kind == TweenKind::Sequence && !r.track->entries.empty();
    const int loops = r.EffectiveLoops();
    if (d <= 0 || (loops == 1 && !hasInner)) return none;
    // A boundary belongs to the loop about to be played. With a duration of 2 and three loops,
    // elapsed 4 is in loop 2 going forward (next end 6) and in loop 1 going backwards (next end
    // 2).
    const double loop = std::clamp(dir > 0 ? std::floor(elapsed / d) : std::ceil(elapsed / d) - 1,
                                   0.0, double(loops - 1));
    double best = dir > 0 ? (loop + 1) * d : loop * d;
    if (hasInner) {
        const bool mirrored = r.IsMirroredLoop(static_cast<int>(loop));
        const double p = elapsed - loop * d;
        const double inner = NextInnerEvent(r, mirrored ? d - p : p, mirrored ? -dir : dir);
        if (std::isfinite(inner)) {
            // Back from inner to elapsed time: with a duration of 2, elapsed 2.5 in mirrored loop
            // 1 searches down from inner 1.5, and an event at inner 1 is at 2 + (2 - 1) = 3.
            const double at = loop * d + (mirrored ? d - inner : inner);
            if (Beyond(best, at, dir)) best = at;
        }
    }
    return best;
}

// ---- what the handles and the frame pass call -----------------------------------------

void TweenPlayback::AdvanceAcrossEvents(TweenRecord& r, float delta) {
    const int dir = r.backwards ? -1 : 1;
    if (!r.delayComplete) {
        // The delay only runs forward; a tween turned around while waiting stays where it is.
        if (dir < 0) return;
        r.elapsedDelay += delta;
        if (r.elapsedDelay < r.delay) return;
        // Time beyond the delay is played in the same frame: 0.9 waited of a delay of 1 plus a
        // delta of 0.3 leaves 0.2 to play.
        delta = r.elapsedDelay - r.delay;
        r.delayComplete = true;
    }
    if (dir > 0 ? r.complete : r.rewound) {
        r.playing = false;
        return;
    }
    if (!MoveTo(r, SpotAt(r, r.Elapsed() + dir * double(delta), dir), dir, kPlay)) return;
    // A callback may have turned the tween around; then it keeps playing.
    if (r.backwards != (dir < 0)) return;
    if (dir > 0 && r.complete) SettleAtEnd(r);
    // Reaching the start backwards only pauses; auto-kill applies to the end alone.
    if (dir < 0 && r.rewound) r.playing = false;
}

void TweenPlayback::SettleAtEnd(TweenRecord& r) {
    if (r.autoKill) {
        manager_.Kill(r);
    } else {
        r.playing = false;
    }
}

void TweenPlayback::Complete(TweenRecord& r, bool withCallbacks) {
    if (r.LoopsForever()) return;
    r.delayComplete = true;
    // A tween already at its end skips the move and its callbacks but is still settled. If a
    // callback kills or moves it, settling is left out.
    if (!r.complete && !MoveTo(r, EndSpot(r), 1, Jump(withCallbacks))) return;
    SettleAtEnd(r);
}

void TweenPlayback::Goto(TweenRecord& r, float seconds, bool andPlay) {
    r.delayComplete = true;
    const double target = std::clamp(double(seconds), 0.0, r.FullDuration());
    // A rewound tween goes forward even to 0, so it is entered and stands at position 0. One that
    // has played goes backwards to 0, ends at the start rest and fires OnRewind.
    const int dir = r.rewound || target >= r.Elapsed() ? 1 : -1;
    const Spot spot = SpotAt(r, target, dir);
    if (!IsAt(r, spot) && !MoveTo(r, spot, dir, Jump(false))) return;
    // At the end andPlay has no say: the tween is killed or paused.
    if (r.complete) {
        SettleAtEnd(r);
    } else {
        r.playing = andPlay;
    }
}

void TweenPlayback::Rewind(TweenRecord& r, bool includeDelay) {
    r.playing = false;
    if (includeDelay) {
        r.elapsedDelay = 0;
        // Without a delay there is nothing to wait for, and backwards play would otherwise be held
        // up too.
        r.delayComplete = r.delay <= 0;
    }
    if (!r.rewound) {
        MoveTo(r, {0, 0, Rest::Start}, -1, Jump(false));
    } else if (!r.started) {
        // Show the start state without anything having played.
        if (MoveTo(r, SpotAt(r, 0, 1), 1, kSilent)) MoveTo(r, {0, 0, Rest::Start}, -1, kSilent);
    }
}

void TweenPlayback::Restart(TweenRecord& r, bool includeDelay) {
    Rewind(r, includeDelay);
    // Rewinding can fire OnRewind, which may kill the tween.
    if (!r.IsAlive()) return;
    r.backwards = false;
    r.playing = true;
}

void TweenPlayback::Kill(TweenRecord& r, bool complete) {
    // An endless tween has no end to jump to, so it is killed where it stands. If Complete already
    // killed the tween, the second kill does nothing.
    if (complete) Complete(r, false);
    manager_.Kill(r);
}

}  // namespace Engine
