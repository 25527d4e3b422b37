#pragma once
// A small pool of worker threads for splitting a frame into bands. With one thread
// everything runs on the caller; results never depend on the thread count, because each
// task writes only its own pixels.
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Engine {

class ThreadPool {
public:
    explicit ThreadPool(int threadCount = 1);
    ~ThreadPool();
    ThreadPool(const ThreadPool&) = delete;
    ThreadPool& operator=(const ThreadPool&) = delete;

    // Threads taking part in Run, the caller included (at least 1).
    int ThreadCount() const { return static_cast<int>(workers_.size()) + 1; }
    void SetThreadCount(int threadCount);

    // Calls task(index, worker) for every index in [0, taskCount) and returns when all are
    // done; worker (0 .. ThreadCount() - 1) tells which thread runs it, so tasks can keep
    // per-thread scratch. Not reentrant.
    void Run(int taskCount, const std::function<void(int index, int worker)>& task);

private:
    void WorkerLoop(int worker, unsigned seenGeneration);
    void StopWorkers();
    void RunTasks(int worker);

    std::vector<std::thread> workers_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    const std::function<void(int, int)>* task_ = nullptr;
    int taskCount_ = 0;
    std::atomic<int> nextTask_{0};
    int finishedWorkers_ = 0;
    unsigned generation_ = 0;
    bool stopping_ = false;
};

}  // namespace Engine
