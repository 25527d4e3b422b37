#pragma once
// Runs the world's routines: resumes each one's innermost coroutine when its wait is
// over, in the frame phase that wait belongs to.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Routine.h"

namespace Engine {

class World;

struct RoutineTask {
    std::uint64_t id = 0;
    Component* owner = nullptr;
    Routine::Handle root;
    Routine::Handle leaf;  // the coroutine that is waiting (root or a nested one)
    bool running = false;
    bool stopRequested = false;
    bool finished = false;
};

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

private:
    friend class RoutineHandle;
    bool Ready(const WaitState& wait, bool endOfFramePhase) const;
    void Resume(RoutineTask& task);
    void Finish(RoutineTask& task);
    void Compact();
    RoutineTask* FindTask(std::uint64_t id) const;

    World& world_;
    std::vector<std::unique_ptr<RoutineTask>> tasks_;
    std::uint64_t lastId_ = 0;
    int endOfFramePass_ = 0;
    bool needsCompact_ = false;

public:
    int EndOfFramePass() const { return endOfFramePass_; }
};

}  // namespace Engine
