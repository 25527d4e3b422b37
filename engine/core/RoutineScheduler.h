#pragma once
// Runs the world's routines: resumes each one's innermost coroutine when its wait is
// over, in the frame phase that wait belongs to, in the order the routines started.
//
// Each wait kind has its own place, so a frame touches only the routines that are due:
// - next-frame and condition waits sit in the task's slot of a flat list in start
//   order, which the frame pass walks (a condition is asked there, at its place);
// - timed waits sit in a heap per clock ordered by deadline; the due ones move to their
//   slots when the pass begins;
// - end-of-frame waits sit in a list of their own, in start order;
// - a wait begun in a frame whose pass has not run yet (in Update) is held back until
//   the next frame's pass.
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/Routine.h"

namespace Engine {

class Component;
class World;

class RoutineScheduler {
public:
    explicit RoutineScheduler(World& world) : world_(world) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineHandle Start(Component* owner, Routine routine);
    void Stop(const RoutineHandle& handle);
    void StopAll(const Component* owner);
    bool IsRunning(const RoutineHandle& handle) const;
    std::size_t RunningCount() const;
    // Real seconds from now until a routine is due: 0 when one waits for a frame (the
    // next frame, the end of a frame or a condition), infinity when none waits for
    // anything that comes by itself (game-time waits while the time scale is 0).
    double SecondsToNextWake() const;

    // Next-frame, seconds and condition waits (after Update); once a frame.
    void ResumeFrameWaits();
    // End-of-frame waits (after rendering).
    void ResumeEndOfFrame();

private:
    static constexpr size_t kNone = std::numeric_limits<size_t>::max();

    // What a slot holds: the address of the routine to resume, with the low bit set for a
    // condition wait (coroutine frames are pointer-aligned), or one of these odd values.
    static constexpr std::uintptr_t kEmpty = 1;      // waits for something else
    static constexpr std::uintptr_t kStepping = 3;   // running a step now
    static constexpr std::uintptr_t kStopAsked = 5;  // the same, and stopped meanwhile: it
                                                     // ends when it next waits

    struct Task {
        Routine::Handle root;
        Component* owner;
        std::uint64_t id;
        bool finished = false;
    };
    // A routine waiting in a list other than the slots, by task index.
    struct Waiting {
        size_t task;
        std::uintptr_t leaf;  // as in a slot
    };
    struct Timed {
        double deadline;
        size_t task;
        std::uintptr_t leaf;
    };
    struct HeldBack {
        Waiting waiting;
        WaitKind kind;
        int frame;  // begun in this frame, before its pass
        double deadline;
    };

    // Runs one step of the task, from `leaf`; the task's slot reads kStepping meanwhile.
    void Step(size_t index, std::uintptr_t leaf);
    // Files the task under what its last step stopped on.
    void AfterStep(size_t index);
    void BeginWait(size_t index, std::uintptr_t leaf, WaitKind kind, double seconds);
    // Puts a next-frame, condition or timed wait in its place for the coming passes.
    void File(size_t index, std::uintptr_t leaf, WaitKind kind, double deadline);
    void SetSlot(size_t index, std::uintptr_t value);
    bool ConditionMet(std::uintptr_t slot) const;
    void WakeTimed(std::vector<Timed>& heap, double now);
    void Finish(size_t index);
    // Stops the task at once, or when it next waits if it is running a step now.
    void StopTask(size_t index);
    bool Live(size_t index) const { return !tasks_[index].finished; }
    void Compact();
    std::ptrdiff_t FindTask(std::uint64_t id) const;

    World& world_;
    // In step, in start order (so ids are sorted): the tasks and their slots. A finished
    // task stays until the lists are compacted.
    std::vector<Task> tasks_;
    std::vector<std::uintptr_t> slots_;
    size_t slotsInUse_ = 0;             // not kEmpty
    std::vector<Timed> scaled_, real_;  // heaps, soonest on top
    std::vector<Waiting> endOfFrame_;   // due at the next end-of-frame pass
    bool endOfFrameSorted_ = true;
    std::vector<Waiting> endOfFrameDue_;  // those of the pass running now
    std::vector<HeldBack> heldBack_;      // in the order they began
    int lastPassFrame_ = 0;
    std::uint64_t lastId_ = 0;
    bool needsCompact_ = false;
    std::vector<size_t> newIndex_;  // room for Compact
};

}  // namespace Engine
