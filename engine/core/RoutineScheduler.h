#pragma once
// Runs the world's routines: resumes each one's innermost coroutine when its wait is
// over, in the frame phase that wait belongs to.
#include <cstdint>
#include <vector>

#include "engine/core/Routine.h"

namespace Engine {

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

    // Next-frame, seconds and condition waits (after Update).
    void ResumeFrameWaits();
    // End-of-frame waits (after rendering).
    void ResumeEndOfFrame();
    int EndOfFramePass() const { return endOfFramePass_; }

private:
    struct Task {
        Routine::Handle root;
        Component* owner;
        std::uint64_t id;
        bool finished = false;
    };

    template <bool EndOfFrame>
    void ResumeReady();
    // By index: a resumed routine may start others and move the lists.
    void Resume(size_t index);
    void AfterLastStep(size_t index);
    void Finish(size_t index);
    // Stops the task at once, or when it next waits if it is running a step now.
    void StopTask(size_t index);
    void Compact();
    std::ptrdiff_t FindTask(std::uint64_t id) const;

    World& world_;
    // Two lists in step, in start order (so ids are sorted): the innermost routine of
    // each task, the only thing the per-frame scan reads, and the rest of the task.
    // A finished task's leaf is null until the lists are compacted.
    std::vector<Routine::Handle> leaves_;
    std::vector<Task> tasks_;
    std::uint64_t lastId_ = 0;
    int endOfFramePass_ = 0;
    bool needsCompact_ = false;
};

}  // namespace Engine
