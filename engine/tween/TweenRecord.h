#pragma once
// The state of one tween or sequence as the tween manager stores it. Game code never
// sees a record: it holds a Tween or Sequence handle, which reads as inactive once the
// record is killed.
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenValue.h"

namespace Engine {

enum class LoopType : std::uint8_t {
    Restart,      // each loop starts over
    Yoyo,         // every other loop plays backwards
    Incremental,  // each loop continues from where the last one ended
};

// The clock a top-level tween runs on: every frame with the other tweens, after the
// components' LateUpdate, at each fixed (physics) step, or only when the game calls
// TweenManager::ManualUpdate. A nested tween follows its sequence.
enum class UpdateType : std::uint8_t { Normal, Late, Fixed, Manual };

using TweenCallback = std::shared_ptr<const std::function<void()>>;

struct TweenCallbacks {
    TweenCallback onStart;         // the first time it starts playing, after its delay
    TweenCallback onUpdate;        // every time its value or position is set
    TweenCallback onStepComplete;  // each loop played through, in either direction
    TweenCallback onComplete;      // reached its end going forward
    TweenCallback onKill;          // killed (by a call, auto-kill or its target's death)
    TweenCallback onRewind;        // went back to its start (rewound or played backwards)
};

// One thing placed in a sequence: a nested tween, or a callback (when `call` is set).
struct SequenceEntry {
    float start = 0;   // in the sequence's own time, within one loop
    float length = 0;  // the nested tween's duration with its loops; 0 for a callback
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
    TweenCallback call;
};

struct SequenceTrack {
    std::vector<SequenceEntry> entries;  // in the order they were added
    float lastInsertStart = 0;           // where Join places the next tween
};

enum class TweenState : std::uint8_t { Free, Alive, Killed };
enum class TweenKind : std::uint8_t { Tweener, Sequence };

struct TweenRecord {
    // What every frame reads comes first.
    TweenState state = TweenState::Free;
    TweenKind kind = TweenKind::Tweener;
    bool nested = false;  // owned and driven by a sequence
    bool playing = true;
    bool backwards = false;
    bool unscaled = false;  // runs on real time, whatever the time scale
    UpdateType updateType = UpdateType::Normal;
    bool delayComplete = true;
    // The playhead: `loop` and `position` within that loop, or one of the two rests.
    // At an inner loop boundary the playhead stays in the loop it arrived from.
    bool rewound = true;    // before the start: nothing applied yet, or rewound
    bool complete = false;  // at the end, reached going forward
    LoopType loopType = LoopType::Restart;
    Ease ease = kDefaultEase;
    bool autoKill = true;
    bool started = false;  // the start values have been taken
    bool startFired = false;
    float position = 0;
    float duration = 0;  // of one loop
    float timeScale = 1;
    int loop = 0;
    std::uint32_t generation = 0;
    std::uint32_t revision = 0;         // bumped whenever the playhead is moved
    std::unique_ptr<TweenValue> value;  // null for sequences and delayed calls
    std::unique_ptr<TweenCallbacks> callbacks;
    std::shared_ptr<const LifeToken> targetLife;
    EaseShape easeShape;
    int loops = 1;  // -1: forever
    float delay = 0;
    float elapsedDelay = 0;
    Object* target = nullptr;
    std::unique_ptr<SequenceTrack> track;  // sequences only

    bool IsAlive() const { return state == TweenState::Alive; }
    bool TargetDied() const { return targetLife && !targetLife->alive; }
    // Loops as played: zero-length tweens play once.
    int EffectiveLoops() const { return duration > 0 ? loops : 1; }
    bool LoopsForever() const { return EffectiveLoops() < 0; }
    // Yoyo plays every other loop backwards.
    bool IsMirroredLoop(int index) const { return loopType == LoopType::Yoyo && index % 2 != 0; }
    double FullDuration() const {
        return LoopsForever() ? std::numeric_limits<double>::infinity()
                              : double(duration) * EffectiveLoops();
    }
    // Time since the start on the tween's own timeline, without the delay.
    double Elapsed() const { return rewound ? 0.0 : loop * double(duration) + position; }
};

}  // namespace Engine
