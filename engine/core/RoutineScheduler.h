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

    // Next-frame, seconds and condition waits (after Update).
    void ResumeFrameWaits();
    // End-of-frame waits (after rendering).
    void ResumeEndOfFrame();
    int EndOfFramePass() const { return endOfFramePass_; }

private:
    struct Task {
        Routine::Handle root;
        Routine::Handle leaf;  // the innermost routine, refreshed after each step
        Component* owner;
        std::uint64_t id;
        bool running = false;
        bool stopRequested = false;
        bool finished = false;
    };

    template <bool EndOfFrame>
    void ResumeReady();
    bool Ready(const Task& task, bool endOfFramePhase) const;
    // By index: a resumed routine may start others and move the list.
    void Resume(size_t index);
    void AfterLastStep(Task& task);
    void Finish(Task& task);
    void Compact();
    Task* FindTask(std::uint64_t id);
    const Task* FindTask(std::uint64_t id) const;

    World& world_;
    std::vector<Task> tasks_;  // in start order, so ids are sorted
    std::uint64_t lastId_ = 0;
    int endOfFramePass_ = 0;
    bool needsCompact_ = false;
};

}  // namespace Engine
