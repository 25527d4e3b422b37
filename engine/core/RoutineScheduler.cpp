#include "engine/core/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace Engine {

RoutineScheduler::~RoutineScheduler() {
    for (auto& t : tasks_) {
        if (!t->finished) t->root.destroy();
    }
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
    if (!routine.Valid()) return {};
    auto task = std::make_unique<RoutineTask>();
    task->id = ++lastId_;
    task->owner = owner;
    task->root = routine.TakeHandle();
    task->leaf = task->root;
    task->root.promise().task = task.get();
    RoutineTask& ref = *task;
    tasks_.push_back(std::move(task));
    const RoutineHandle handle(ref.id);
    Resume(ref);  // runs until its first wait, like any call
    return handle;
}

void RoutineScheduler::Resume(RoutineTask& task) {
    task.leaf.promise().wait.kind = WaitKind::None;
    task.running = true;
    task.leaf.resume();
    task.running = false;
    if (task.root.done()) {
        const std::exception_ptr error = task.root.promise().error;
        Finish(task);
        if (error) std::rethrow_exception(error);
    } else if (task.stopRequested) {
        Finish(task);
    }
}

void RoutineScheduler::Finish(RoutineTask& task) {
    if (task.finished) return;
    task.finished = true;
    task.root.destroy();  // also destroys any nested routine it was awaiting
    needsCompact_ = true;
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
    RoutineTask* task = FindTask(handle.id_);
    if (!task) return;
    if (task->running) {
        task->stopRequested = true;  // ends when it next waits
    } else {
        Finish(*task);
    }
}

void RoutineScheduler::StopAll(const Component* owner) {
    for (auto& t : tasks_) {
        if (t->owner != owner || t->finished) continue;
        if (t->running) {
            t->stopRequested = true;
        } else {
            Finish(*t);
        }
    }
}

RoutineTask* RoutineScheduler::FindTask(std::uint64_t id) const {
    if (id == 0) return nullptr;
    // Ids grow with the list order, so a binary search finds the task.
    auto it = std::lower_bound(tasks_.begin(), tasks_.end(), id,
                               [](const auto& t, std::uint64_t v) { return t->id < v; });
    if (it == tasks_.end() || (*it)->id != id || (*it)->finished) return nullptr;
    return it->get();
}

bool RoutineScheduler::IsRunning(const RoutineHandle& handle) const {
    const RoutineTask* t = FindTask(handle.id_);
    return t && !t->stopRequested;
}

std::size_t RoutineScheduler::RunningCount() const {
    return static_cast<std::size_t>(std::count_if(
        tasks_.begin(), tasks_.end(), [](const auto& t) { return !t->finished; }));
}

bool RoutineScheduler::Ready(const WaitState& w, bool endOfFramePhase) const {
    const TimeState& t = world_.time();
    switch (w.kind) {
        case WaitKind::None: return false;
        case WaitKind::EndOfFrame: return endOfFramePhase && w.frame < endOfFramePass_;
        case WaitKind::NextFrame: return !endOfFramePhase && t.frameCount > w.frame;
        case WaitKind::ScaledSeconds:
            return !endOfFramePhase && t.frameCount > w.frame && t.time >= w.deadline;
        case WaitKind::RealSeconds:
            return !endOfFramePhase && t.frameCount > w.frame && t.unscaledTime >= w.deadline;
        case WaitKind::Until:
            return !endOfFramePhase && t.frameCount > w.frame && w.condition();
    }
    return false;
}

void RoutineScheduler::ResumeFrameWaits() {
    // Routines started while this runs are already past their first step.
    const size_t count = tasks_.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineTask& task = *tasks_[i];
        if (!task.finished && Ready(task.leaf.promise().wait, false)) Resume(task);
    }
    Compact();
}

void RoutineScheduler::ResumeEndOfFrame() {
    ++endOfFramePass_;
    const size_t count = tasks_.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineTask& task = *tasks_[i];
        if (!task.finished && Ready(task.leaf.promise().wait, true)) Resume(task);
    }
    Compact();
}

void RoutineScheduler::Compact() {
    if (!needsCompact_) return;
    needsCompact_ = false;
    std::erase_if(tasks_, [](const auto& t) { return t->finished; });
}

}  // namespace Engine
