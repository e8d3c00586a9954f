// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "odds/worker_pool.h"

#include <algorithm>

namespace trelvane {

namespace {

// More helpers than this are never started, whatever a caller asks for.
constexpr int kMostWorkers = 63;

} // namespace

WorkerPool& WorkerPool::shared() {
    static WorkerPool pool;
    return pool;
}

WorkerPool::~WorkerPool() {
    {
        const std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    for (std::thread& thread : threads_) {
        thread.join();
    }
}

int WorkerPool::workers() {
    const std::lock_guard lock(mutex_);
    return static_cast<int>(threads_.size());
}

void WorkerPool::run(int helpers, const std::shared_ptr<Task>& task) {
    helpers = std::clamp(helpers, 0, kMostWorkers);
    bool offered = false;
    if (helpers > 0) {
        const std::lock_guard lock(mutex_);
        if (!job_.task) {
            startWorkers(helpers);
            job_ = Job{task, helpers};
            offered = true;
        }
    }
    if (offered) {
        wakeMore(helpers);
    }
    task->work(0);
    if (offered) {
        const std::lock_guard lock(mutex_);
        job_ = Job{};
    }
}

// Each thread that comes wakes two more, so that the asking thread starts its
// own share after two wake-ups however many seats there are, and every seat is
// taken after a few rounds.
void WorkerPool::wakeMore(int open) {
    for (int i = 0; i < std::min(open, 2); ++i) {
        wake_.notify_one();
    }
}

void WorkerPool::startWorkers(int count) {
    threads_.reserve(static_cast<std::size_t>(count));
    while (static_cast<int>(threads_.size()) < count) {
        threads_.emplace_back([this] { work(); });
    }
}

void WorkerPool::work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || job_.open > 0; });
        if (stop_) {
            return;
        }
        --job_.open;
        const int seat = ++job_.taken;
        const int open = job_.open;
        std::shared_ptr<Task> task = job_.task;
        lock.unlock();
        wakeMore(open);
        task->work(seat);
        task.reset(); // the last owner lets the work go here, off the lock
        lock.lock();
    }
}

} // namespace trelvane
