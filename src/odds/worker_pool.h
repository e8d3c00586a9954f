// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace trelvane {

// Threads kept asleep for the program's life, so that a question worth
// splitting does not pay for starting threads every time. The asking thread
// always works too, and never waits for a helper: when the machine is too busy
// to wake them, it does the work itself.
class WorkerPool {
public:
    // Work that any number of seats may share: seat 0 is the asking thread,
    // which must not return before the work is done, whether or not a helper
    // came; a helper may still be in it afterwards, so it owns all it reads.
    class Task {
    public:
        virtual ~Task() = default;
        virtual void work(int seat) = 0;
    };

    // The pool the odds share, started on first use.
    static WorkerPool& shared();

    WorkerPool() = default;
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // Calls `task->work(0)` on this thread, and offers seats 1, 2, ... to as
    // many as `helpers` workers while it runs; those still asleep when it
    // returns are not waited for. While another thread's task holds the
    // workers, this one runs alone.
    void run(int helpers, const std::shared_ptr<Task>& task);

    // The workers started so far.
    int workers();

private:
    struct Job {
        std::shared_ptr<Task> task;
        int open = 0;  // seats on offer
        int taken = 0; // seats taken so far
    };

    void wakeMore(int open);
    void startWorkers(int count); // under the lock
    void work();

    std::mutex mutex_;
    std::condition_variable wake_; // seats on offer, or the end
    Job job_;
    bool stop_ = false;
    std::vector<std::thread> threads_;
};

} // namespace trelvane
