/*
 * Run publishes a task under the mutex and raises the generation, which wakes the workers. They
 * and the caller then draw indices from one atomic counter until it passes the task count, and Run
 * returns once every worker has reported in.
 */
#include "engine/render/ThreadPool.h"

#include <algorithm>

namespace Engine {

ThreadPool::ThreadPool(int threadCount) {
    SetThreadCount(threadCount);
}

ThreadPool::~ThreadPool() {
    StopWorkers();
}

void ThreadPool::SetThreadCount(int threadCount) {
    threadCount = std::max(1, threadCount);
    if (threadCount == ThreadCount()) return;
    StopWorkers();
    // Cleared only after the old threads have joined; left set, it would make the new workers exit
    // at once.
    stopping_ = false;
    // Worker 0 is the caller. Each thread starts with the current generation, so it doesn't take
    // an earlier run for a new one.
    for (int w = 1; w < threadCount; ++w)
        workers_.emplace_back([this, w, g = generation_] { WorkerLoop(w, g); });
}

void ThreadPool::StopWorkers() {
    {
        std::lock_guard lock(mutex_);
        // Set under the mutex so that a worker between testing its condition and sleeping can't
        // miss the wake-up.
        stopping_ = true;
    }
    wake_.notify_all();
    for (auto& t : workers_) t.join();
    workers_.clear();
}

void ThreadPool::RunTasks(int worker) {
    for (int i = nextTask_.fetch_add(1); i < taskCount_; i = nextTask_.fetch_add(1)) {
        (*task_)(i, worker);
    }
}

void ThreadPool::Run(int taskCount, const std::function<void(int index, int worker)>& task) {
    if (workers_.empty() || taskCount <= 1) {
        for (int i = 0; i < taskCount; ++i) task(i, 0);
        return;
    }
    {
        std::lock_guard lock(mutex_);
        task_ = &task;
        taskCount_ = taskCount;
        nextTask_.store(0);
        finishedWorkers_ = 0;
        ++generation_;
    }
    wake_.notify_all();
    RunTasks(0);
    // Every worker takes part in every run, so none can wake late into the next one.
    std::unique_lock lock(mutex_);
    done_.wait(lock, [&] { return finishedWorkers_ == static_cast<int>(workers_.size()); });
    task_ = nullptr;
}

void ThreadPool::WorkerLoop(int worker, unsigned seen) {
    for (;;) {
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [&] { return stopping_ || generation_ != seen; });
            if (stopping_) return;
            seen = generation_;
        }
        RunTasks(worker);
        {
            std::lock_guard lock(mutex_);
            ++finishedWorkers_;
        }
        done_.notify_all();
    }
}

}  // namespace Engine
