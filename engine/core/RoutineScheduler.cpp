#include "engine/core/RoutineScheduler.h"

#include <algorithm>
#include <limits>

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
    if (chain.ended) {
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
        chain.ended = true;  // ends when it next waits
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
    return index >= 0 && !tasks_[static_cast<size_t>(index)].root.promise().ended;
}

std::size_t RoutineScheduler::RunningCount() const {
    return static_cast<std::size_t>(
        std::count_if(tasks_.begin(), tasks_.end(), [](const Task& t) { return !t.finished; }));
}

double RoutineScheduler::SecondsToNextWake() const {
    const TimeState& t = world_.time();
    double soonest = std::numeric_limits<double>::infinity();
    for (const Routine::Handle leaf : leaves_) {
        if (!leaf) continue;
        const WaitState& w = leaf.promise().wait;
        switch (w.kind) {
            case WaitKind::ScaledSeconds:
                if (t.timeScale > 0)
                    soonest = std::min(soonest, (w.deadline - t.time) / t.timeScale);
                break;
            case WaitKind::RealSeconds:
                soonest = std::min(soonest, w.deadline - t.unscaledTime);
                break;
            case WaitKind::None:
                break;
            default:
                return 0;
        }
    }
    return std::max(soonest, 0.0);
}

template <bool EndOfFrame>
void RoutineScheduler::ResumeReady() {
    // Routines started while this runs are already past their first step. The clock
    // stands still during the pass.
    const size_t count = leaves_.size();
    const TimeState& t = world_.time();
    const int frame = EndOfFrame ? endOfFramePass_ : t.frameCount;
    const double time = t.time, unscaledTime = t.unscaledTime;
    for (size_t i = 0; i < count; ++i) {
        const Routine::Handle leaf = leaves_[i];
        if (!leaf) continue;
        const WaitState& w = leaf.promise().wait;
        bool ready;
        if constexpr (EndOfFrame) {
            ready = w.kind == WaitKind::EndOfFrame && w.frame < frame;
        } else if (w.kind == WaitKind::NextFrame) {
            ready = w.frame < frame;
        } else {
            switch (w.kind) {
                case WaitKind::ScaledSeconds:
                    ready = w.frame < frame && time >= w.deadline;
                    break;
                case WaitKind::RealSeconds:
                    ready = w.frame < frame && unscaledTime >= w.deadline;
                    break;
                case WaitKind::Until:
                    ready = w.frame < frame && (*w.condition)() != w.negate;
                    break;
                default:
                    ready = false;
            }
        }
        if (ready) Resume(i);
    }
    Compact();
}

void RoutineScheduler::ResumeFrameWaits() {
    ResumeReady<false>();
}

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
