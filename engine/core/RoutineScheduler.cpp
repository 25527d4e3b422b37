#include "engine/core/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace Engine {

RoutineScheduler::~RoutineScheduler() {
    for (Task& t : tasks_) {
        if (!t.finished) t.root.destroy();
    }
}

inline void RoutineScheduler::Resume(size_t index) {
    const Routine::Handle root = tasks_[index].root;
    tasks_[index].running = true;
    tasks_[index].leaf.resume();
    Task& task = tasks_[index];
    task.running = false;
    if (root.done() || task.stopRequested) {
        AfterLastStep(task);
        return;
    }
    task.leaf = root.promise().leaf;
}

void RoutineScheduler::AfterLastStep(Task& task) {
    const std::exception_ptr error = task.root.done() ? task.root.promise().error : nullptr;
    Finish(task);
    if (error) std::rethrow_exception(error);
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
    if (!routine.Valid()) return {};
    Routine::Handle root = routine.TakeHandle();
    root.promise().root = root;
    root.promise().leaf = root;
    tasks_.push_back({root, root, owner, ++lastId_});
    if (owner) ++owner->routineCount_;
    const RoutineHandle handle(lastId_);
    Resume(tasks_.size() - 1);  // runs until its first wait, like any call
    return handle;
}

void RoutineScheduler::Finish(Task& task) {
    if (task.finished) return;
    task.finished = true;
    if (task.owner) --task.owner->routineCount_;
    task.root.destroy();  // also destroys any nested routine it was awaiting
    needsCompact_ = true;
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
    Task* task = FindTask(handle.id_);
    if (!task) return;
    if (task->running) {
        task->stopRequested = true;  // ends when it next waits
    } else {
        Finish(*task);
    }
}

void RoutineScheduler::StopAll(const Component* owner) {
    for (Task& t : tasks_) {
        if (t.owner != owner || t.finished) continue;
        if (t.running) {
            t.stopRequested = true;
        } else {
            Finish(t);
        }
    }
}

const RoutineScheduler::Task* RoutineScheduler::FindTask(std::uint64_t id) const {
    if (id == 0) return nullptr;
    auto it = std::lower_bound(tasks_.begin(), tasks_.end(), id,
                               [](const Task& t, std::uint64_t v) { return t.id < v; });
    if (it == tasks_.end() || it->id != id || it->finished) return nullptr;
    return &*it;
}

RoutineScheduler::Task* RoutineScheduler::FindTask(std::uint64_t id) {
    return const_cast<Task*>(std::as_const(*this).FindTask(id));
}

bool RoutineScheduler::IsRunning(const RoutineHandle& handle) const {
    const Task* t = FindTask(handle.id_);
    return t && !t->stopRequested;
}

std::size_t RoutineScheduler::RunningCount() const {
    return static_cast<std::size_t>(
        std::count_if(tasks_.begin(), tasks_.end(), [](const Task& t) { return !t.finished; }));
}

bool RoutineScheduler::Ready(const Task& task, bool endOfFramePhase) const {
    const WaitState& w = task.leaf.promise().wait;
    const TimeState& t = world_.time();
    if (w.kind == WaitKind::EndOfFrame) return endOfFramePhase && w.frame < endOfFramePass_;
    if (endOfFramePhase || w.kind == WaitKind::None || t.frameCount <= w.frame) return false;
    if (w.kind == WaitKind::NextFrame) return true;
    switch (w.kind) {
        case WaitKind::ScaledSeconds: return t.time >= w.deadline;
        case WaitKind::RealSeconds: return t.unscaledTime >= w.deadline;
        case WaitKind::Until: return (*w.condition)() != w.negate;
        default: return true;
    }
}

template <bool EndOfFrame>
void RoutineScheduler::ResumeReady() {
    // Routines started while this runs are already past their first step.
    const size_t count = tasks_.size();
    for (size_t i = 0; i < count; ++i) {
        if (!tasks_[i].finished && Ready(tasks_[i], EndOfFrame)) Resume(i);
    }
    Compact();
}

void RoutineScheduler::ResumeFrameWaits() { ResumeReady<false>(); }

void RoutineScheduler::ResumeEndOfFrame() {
    ++endOfFramePass_;
    ResumeReady<true>();
}

void RoutineScheduler::Compact() {
    if (!needsCompact_) return;
    needsCompact_ = false;
    std::erase_if(tasks_, [](const Task& t) { return t.finished; });
}

}  // namespace Engine
