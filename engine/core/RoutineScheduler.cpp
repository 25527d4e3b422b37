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
    Routine::Handle leaf = leaves_[index];
    const Routine::Handle root = leaf.promise().root;
    Routine::promise_type& chain = root.promise();
    chain.resuming = true;
    leaf.resume();
    chain.resuming = false;
    if (root.done() || chain.stopRequested) {
        AfterLastStep(index);
        return;
    }
    leaves_[index] = chain.leaf;
}

void RoutineScheduler::AfterLastStep(size_t index) {
    const Routine::Handle root = tasks_[index].root;
    const std::exception_ptr error = root.done() ? root.promise().error : nullptr;
    Finish(index);
    if (error) std::rethrow_exception(error);
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
    if (!routine.Valid()) return {};
    Routine::Handle root = routine.TakeHandle();
    root.promise().root = root;
    root.promise().leaf = root;
    tasks_.push_back({root, owner, ++lastId_});
    leaves_.push_back(root);
    if (owner) ++owner->routineCount_;
    const RoutineHandle handle(lastId_);
    Resume(tasks_.size() - 1);  // runs until its first wait, like any call
    return handle;
}

void RoutineScheduler::Finish(size_t index) {
    Task& task = tasks_[index];
    if (task.finished) return;
    task.finished = true;
    leaves_[index] = nullptr;
    if (task.owner) --task.owner->routineCount_;
    task.root.destroy();  // also destroys any nested routine it was awaiting
    needsCompact_ = true;
}

void RoutineScheduler::StopTask(size_t index) {
    Routine::promise_type& chain = tasks_[index].root.promise();
    if (chain.resuming) {
        chain.stopRequested = true;  // ends when it next waits
    } else {
        Finish(index);
    }
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
    const std::ptrdiff_t index = FindTask(handle.id_);
    if (index >= 0) StopTask(static_cast<size_t>(index));
}

void RoutineScheduler::StopAll(const Component* owner) {
    for (size_t i = 0; i < tasks_.size(); ++i) {
        if (tasks_[i].owner == owner && !tasks_[i].finished) StopTask(i);
    }
}

std::ptrdiff_t RoutineScheduler::FindTask(std::uint64_t id) const {
    if (id == 0) return -1;
    auto it = std::lower_bound(tasks_.begin(), tasks_.end(), id,
                               [](const Task& t, std::uint64_t v) { return t.id < v; });
    if (it == tasks_.end() || it->id != id || it->finished) return -1;
    return it - tasks_.begin();
}

bool RoutineScheduler::IsRunning(const RoutineHandle& handle) const {
    const std::ptrdiff_t index = FindTask(handle.id_);
    return index >= 0 && !tasks_[static_cast<size_t>(index)].root.promise().stopRequested;
}

std::size_t RoutineScheduler::RunningCount() const {
    return static_cast<std::size_t>(
        std::count_if(tasks_.begin(), tasks_.end(), [](const Task& t) { return !t.finished; }));
}

inline bool RoutineScheduler::Ready(const WaitState& w, const TimeState& t,
                                    bool endOfFramePhase) const {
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
    const size_t count = leaves_.size();
    const TimeState& time = world_.time();
    for (size_t i = 0; i < count; ++i) {
        const Routine::Handle leaf = leaves_[i];
        if (leaf && Ready(leaf.promise().wait, time, EndOfFrame)) Resume(i);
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
    std::erase(leaves_, nullptr);
    std::erase_if(tasks_, [](const Task& t) { return t.finished; });
}

}  // namespace Engine
