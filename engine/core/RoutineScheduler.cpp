/*
 * Runs each routine one step at a time and files it under whatever it stopped on. A step leaves
 * its wait in detail::suspension; AfterStep reads that at once and either finishes the task or
 * passes it to BeginWait. The two passes then resume what is due, ResumeFrameWaits from the slots
 * and ResumeEndOfFrame from its own list. Lists refer to tasks by index, and indices move only in
 * Compact, which runs at the end of a pass when no step is using one.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace Engine {

namespace {

constexpr std::uintptr_t kConditionBit = 1;

std::uintptr_t SlotOf(void* leaf) {
    return reinterpret_cast<std::uintptr_t>(leaf);
}

// Of a slot that holds a routine to resume, without the condition bit.
Routine::Handle HandleOf(std::uintptr_t slot) {
    return Routine::Handle::from_address(reinterpret_cast<void*>(slot));
}

// The heaps keep the soonest deadline on top.
template <class Timed>
bool Later(const Timed& a, const Timed& b) {
    return a.deadline > b.deadline;
}

}  // namespace

RoutineScheduler::~RoutineScheduler() {
    for (Task& t : tasks_) {
        // Finish has already destroyed the frames of finished tasks.
        if (!t.finished) t.root.destroy();
    }
}

inline void RoutineScheduler::Step(size_t index, std::uintptr_t leaf) {
    SetSlot(index, kStepping);
    HandleOf(leaf).resume();
}

void RoutineScheduler::AfterStep(size_t index) {
    const detail::Suspension s = detail::suspension;
    Task& task = tasks_[index];
    // Read before the slot is cleared. A routine that ends by itself in that step takes the Ended
    // branch even if a stop was asked, so its error still gets out.
    const bool stopAsked = slots_[index] == kStopAsked;
    SetSlot(index, kEmpty);
    if (s.kind == WaitKind::Ended) {
        // Copied first, because Finish destroys the promise that holds it.
        const std::exception_ptr error = task.root.promise().error;
        Finish(index);
        if (error) std::rethrow_exception(error);
    } else if (stopAsked) {
        Finish(index);
    } else {
        BeginWait(index, SlotOf(s.leaf), s.kind, s.seconds);
    }
}

void RoutineScheduler::BeginWait(size_t index, std::uintptr_t leaf, WaitKind kind, double seconds) {
    const TimeState& t = world_.time();
    // A task index lower than the last one breaks start order: 5 followed by 2 makes the next pass
    // sort the list.
    if (kind == WaitKind::EndOfFrame) {
        // Waits begun during the end-of-frame pass land here too, for the next one.
        if (!endOfFrame_.empty() && endOfFrame_.back().task > index) endOfFrameSorted_ = false;
        endOfFrame_.push_back({index, leaf});
        return;
    }
    // Stays 0 for untimed waits, whose `seconds` may be left over from an earlier wait. Half a
    // second begun at time 10 is due at 10.5.
    double deadline = 0;
    if (kind == WaitKind::ScaledSeconds) deadline = t.time + seconds;
    if (kind == WaitKind::RealSeconds) deadline = t.unscaledTime + seconds;
    if (kind == WaitKind::Until) leaf |= kConditionBit;
    if (lastPassFrame_ != t.frameCount) {
        // This frame's pass is still to come, and the wait lasts until the next one's.
        heldBack_.push_back({{index, leaf}, kind, t.frameCount, deadline});
        return;
    }
    File(index, leaf, kind, deadline);
}

void RoutineScheduler::File(size_t index, std::uintptr_t leaf, WaitKind kind, double deadline) {
    switch (kind) {
        case WaitKind::ScaledSeconds:
        case WaitKind::RealSeconds: {
            // The task's slot stays empty while it is in a heap; WakeTimed fills it when the
            // deadline comes.
            std::vector<Timed>& heap = kind == WaitKind::ScaledSeconds ? scaled_ : real_;
            heap.push_back({deadline, index, leaf});
            std::push_heap(heap.begin(), heap.end(), Later<Timed>);
            break;
        }
        default:
            SetSlot(index, leaf);
    }
}

void RoutineScheduler::SetSlot(size_t index, std::uintptr_t value) {
    // Adding before subtracting keeps the unsigned count from passing below zero, and replacing
    // one non-empty value by another leaves it unchanged.
    slotsInUse_ += static_cast<size_t>(value != kEmpty);
    slotsInUse_ -= static_cast<size_t>(slots_[index] != kEmpty);
    slots_[index] = value;
}

bool RoutineScheduler::ConditionMet(std::uintptr_t slot) const {
    const Routine::promise_type& p = HandleOf(slot & ~kConditionBit).promise();
    // WaitUntil goes on when the condition gives true; WaitWhile sets `negate`, so true != true
    // keeps it waiting.
    return (*p.condition)() != p.negate;
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
    if (!routine.Valid()) return {};
    const Routine::Handle root = routine.TakeHandle();
    const std::uint64_t id = ++lastId_;
    // Ids only grow and tasks are only appended, which keeps the list sorted for the binary search
    // in FindTask.
    tasks_.push_back({root, owner, id});
    slots_.push_back(kEmpty);
    if (owner) ++owner->routineCount_;
    const size_t index = tasks_.size() - 1;
    Step(index, SlotOf(root.address()));  // runs until its first wait, like any call
    // If the first step throws, the error leaves Start here and the caller gets no handle.
    AfterStep(index);
    return RoutineHandle(id);
}

void RoutineScheduler::Finish(size_t index) {
    Task& task = tasks_[index];
    if (task.finished) return;
    task.finished = true;
    SetSlot(index, kEmpty);
    if (task.owner) --task.owner->routineCount_;
    needsCompact_ = true;
    // Comes last because destructors in the frame may call back into the scheduler, which must
    // already see this task as finished.
    task.root.destroy();  // also destroys any nested routine it was awaiting
}

void RoutineScheduler::StopTask(size_t index) {
    if (slots_[index] == kStepping) {
        // A coroutine must not be destroyed while it runs, so AfterStep finishes it once the step
        // returns. Both values are non-empty, so the slot count needs no update.
        slots_[index] = kStopAsked;
    } else if (slots_[index] != kStopAsked) {
        Finish(index);
    }
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
    const std::ptrdiff_t index = FindTask(handle.id_);
    if (index >= 0) StopTask(static_cast<size_t>(index));
}

void RoutineScheduler::StopAll(const Component* owner) {
    // Walks by index and rereads the size, since destroying a frame may start routines and grow
    // the list.
    for (size_t i = 0; i < tasks_.size(); ++i) {
        if (tasks_[i].owner == owner && !tasks_[i].finished) StopTask(i);
    }
}

std::ptrdiff_t RoutineScheduler::FindTask(std::uint64_t id) const {
    // Ids start at 1; 0 belongs to a default-made handle.
    if (id == 0) return -1;
    auto it = std::lower_bound(tasks_.begin(), tasks_.end(), id,
                               [](const Task& t, std::uint64_t v) { return t.id < v; });
    if (it == tasks_.end() || it->id != id || it->finished) return -1;
    return it - tasks_.begin();
}

bool RoutineScheduler::IsRunning(const RoutineHandle& handle) const {
    const std::ptrdiff_t index = FindTask(handle.id_);
    return index >= 0 && slots_[static_cast<size_t>(index)] != kStopAsked;
}

std::size_t RoutineScheduler::RunningCount() const {
    // A task asked to stop in the middle of its step still counts here, though IsRunning already
    // says no.
    return static_cast<std::size_t>(
        std::count_if(tasks_.begin(), tasks_.end(), [](const Task& t) { return !t.finished; }));
}

double RoutineScheduler::SecondsToNextWake() const {
    if (slotsInUse_ > 0) return 0;
    for (const Waiting& w : endOfFrame_) {
        if (Live(w.task)) return 0;
    }
    const TimeState& t = world_.time();
    constexpr double kNever = std::numeric_limits<double>::infinity();
    double soonest = kNever;
    const auto consider = [&](WaitKind kind, double deadline) {
        if (kind == WaitKind::RealSeconds) {
            soonest = std::min(soonest, deadline - t.unscaledTime);
        } else if (t.timeScale > 0) {
            // Turns game seconds into real ones: 3 seconds left at time scale 2 are 1.5 real
            // seconds.
            soonest = std::min(soonest, (deadline - t.time) / t.timeScale);
        }
    };
    for (const HeldBack& h : heldBack_) {
        if (!Live(h.waiting.task)) continue;
        if (h.kind != WaitKind::ScaledSeconds && h.kind != WaitKind::RealSeconds) return 0;
        consider(h.kind, h.deadline);
    }
    for (const Timed& w : scaled_) {
        if (Live(w.task)) consider(WaitKind::ScaledSeconds, w.deadline);
    }
    for (const Timed& w : real_) {
        if (Live(w.task)) consider(WaitKind::RealSeconds, w.deadline);
    }
    // A deadline already past gives a negative wait, reported as 0.
    return std::max(soonest, 0.0);
}

void RoutineScheduler::WakeTimed(std::vector<Timed>& heap, double now) {
    while (!heap.empty() && heap.front().deadline <= now) {
        std::pop_heap(heap.begin(), heap.end(), Later<Timed>);
        const Timed due = heap.back();
        heap.pop_back();
        // Due waits go to their slots instead of being resumed here, so they run in start order
        // and not in deadline order.
        if (Live(due.task)) SetSlot(due.task, due.leaf);
    }
}

void RoutineScheduler::ResumeFrameWaits() {
    const TimeState& t = world_.time();
    // Set before any step runs, so that waits begun during this pass are filed directly. They
    // still last until the next frame: the walk is past their slot, and the heaps have already
    // been emptied of due waits.
    lastPassFrame_ = t.frameCount;
    size_t released = 0;
    // Entries are in frame order, so the first one from this frame ends the loop. A wait begun in
    // Update of frame 7 stays through pass 7 and is released in pass 8, before the heaps are
    // checked, so a deadline already reached wakes it in that same pass.
    for (; released < heldBack_.size() && heldBack_[released].frame < t.frameCount; ++released) {
        const HeldBack& h = heldBack_[released];
        if (Live(h.waiting.task)) File(h.waiting.task, h.waiting.leaf, h.kind, h.deadline);
    }
    heldBack_.erase(heldBack_.begin(), heldBack_.begin() + static_cast<std::ptrdiff_t>(released));
    WakeTimed(scaled_, t.time);
    WakeTimed(real_, t.unscaledTime);
    // Routines started while this runs are already past their first step and take slots
    // past the end. The clock stands still during the pass.
    const size_t count = slots_.size();
    for (size_t i = 0; i < count; ++i) {
        std::uintptr_t slot = slots_[i];
        // kEmpty has the low bit set as well, so one test sets both empty slots and conditions
        // apart from plain addresses.
        if (slot & kConditionBit) [[unlikely]] {
            if (slot == kEmpty) continue;
            // The condition may stop the routine it belongs to.
            if (!ConditionMet(slot) || slots_[i] != slot) continue;
            slot &= ~kConditionBit;
        }
        slots_[i] = kStepping;
        HandleOf(slot).resume();
        const detail::Suspension& s = detail::suspension;
        if (s.kind == WaitKind::NextFrame && slots_[i] == kStepping) [[likely]] {
            slots_[i] = SlotOf(s.leaf);  // the commonest step: it keeps its slot
        } else {
            // If this rethrows a routine's error, the slots not reached stay filled for the next
            // pass, and needsCompact_ stays set for a later Compact.
            AfterStep(i);
        }
    }
    Compact();
}

void RoutineScheduler::ResumeEndOfFrame() {
    // The due list was left empty, so waits begun during this pass collect in a fresh endOfFrame_.
    endOfFrameDue_.swap(endOfFrame_);
    if (!endOfFrameSorted_) {
        std::sort(endOfFrameDue_.begin(), endOfFrameDue_.end(),
                  [](const Waiting& a, const Waiting& b) { return a.task < b.task; });
        endOfFrameSorted_ = true;
    }
    size_t i = 0;
    try {
        for (; i < endOfFrameDue_.size(); ++i) {
            const Waiting w = endOfFrameDue_[i];
            if (!Live(w.task)) continue;
            Step(w.task, w.leaf);
            AfterStep(w.task);
        }
    } catch (...) {
        // Those not reached wait for the next pass, as they would have.
        endOfFrame_.insert(endOfFrame_.begin(),
                           endOfFrameDue_.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                           endOfFrameDue_.end());
        // Entry i threw and is finished, so only those after it go back: with five due and a throw
        // at 2, entries 3 and 4. Waits begun in this pass now follow them, possibly with lower
        // indices.
        endOfFrameSorted_ = false;
        endOfFrameDue_.clear();
        throw;
    }
    endOfFrameDue_.clear();
    Compact();
}

void RoutineScheduler::Compact() {
    if (!needsCompact_) return;
    needsCompact_ = false;
    newIndex_.resize(tasks_.size());
    size_t kept = 0;
    for (size_t i = 0; i < tasks_.size(); ++i) {
        if (tasks_[i].finished) {
            newIndex_[i] = kNone;
            continue;
        }
        newIndex_[i] = kept;
        // `kept` never passes i, so tasks slide down in place and keep their order. With task 1 of
        // 0, 1, 2 finished, newIndex_ becomes 0, kNone, 1. Dropped slots are already kEmpty, so
        // slotsInUse_ still holds.
        tasks_[kept] = tasks_[i];
        slots_[kept] = slots_[i];
        ++kept;
    }
    tasks_.resize(kept);
    slots_.resize(kept);
    // The other lists name tasks by index: follow the moves, drop the finished.
    const auto renumber = [&](auto& list, auto taskOf) {
        std::erase_if(list, [&](auto& entry) {
            size_t& task = taskOf(entry);
            task = newIndex_[task];
            return task == kNone;
        });
    };
    const auto timedTask = [](Timed& w) -> size_t& { return w.task; };
    renumber(scaled_, timedTask);
    renumber(real_, timedTask);
    // Erasing entries from the middle can break the heap order that WakeTimed relies on.
    std::make_heap(scaled_.begin(), scaled_.end(), Later<Timed>);
    std::make_heap(real_.begin(), real_.end(), Later<Timed>);
    renumber(endOfFrame_, [](Waiting& w) -> size_t& { return w.task; });
    renumber(heldBack_, [](HeldBack& h) -> size_t& { return h.waiting.task; });
}

}  // namespace Engine
