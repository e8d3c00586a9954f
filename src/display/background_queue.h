// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <stop_token>
#include <utility>

#include <QMetaObject>
#include <QObject>
#include <QThreadPool>

namespace trelvane {

// The program's one pool of threads for work away from the window's thread: the
// odds, the database, the card pictures and the cache. It keeps a few threads
// whatever the cores, since some work waits (a delay, a slow disk) and must not
// keep another window's answer waiting.
inline constexpr int kLeastBackgroundThreads = 8;

inline QThreadPool& backgroundThreads() {
    static QThreadPool* const pool = [] {
        QThreadPool* global = QThreadPool::globalInstance();
        global->setMaxThreadCount(std::max(global->maxThreadCount(), kLeastBackgroundThreads));
        return global;
    }();
    return *pool;
}

// What a job of a BackgroundQueue is handed: whether it is asked to stop, and
// the way to hand its results back.
class BackgroundJob {
public:
    std::stop_token stopToken() const { return stop_; }
    bool stopRequested() const { return stop_.stop_requested(); }
    // Runs `result` on the owner's thread, after whatever was handed back
    // before it, unless the queue was cancelled since the job was posted.
    void handBack(std::function<void()> result) const { handBack_(std::move(result)); }

private:
    friend class BackgroundQueue;
    BackgroundJob(std::stop_token stop, std::function<void(std::function<void()>)> handBack)
        : stop_(std::move(stop)), handBack_(std::move(handBack)) {}

    std::stop_token stop_;
    std::function<void(std::function<void()>)> handBack_;
};

// Jobs run one after another, in the order posted, on the program's pool of
// threads; what they hand back comes to the owner's thread in the same order.
// Only the owner's thread posts, cancels and waits, and the owner outlives the
// queue (a member of it). Ending the queue drops the jobs not begun, asks the
// running one to stop and waits for it, so that no job outlives what it reads.
class BackgroundQueue {
public:
    using Job = std::function<void(const BackgroundJob&)>;

    // `owner` receives what the jobs hand back, on its thread; none for jobs
    // that hand nothing back.
    explicit BackgroundQueue(QObject* owner = nullptr) : state_(std::make_shared<State>(owner)) {}
    ~BackgroundQueue() {
        cancel();
        wait();
    }
    BackgroundQueue(const BackgroundQueue&) = delete;
    BackgroundQueue& operator=(const BackgroundQueue&) = delete;

    void post(Job job) {
        const std::lock_guard lock(state_->mutex);
        state_->waiting.push_back(Posted{std::move(job), state_->generation});
        if (!state_->running) {
            state_->running = true;
            backgroundThreads().start([state = state_] { state->drain(); });
        }
    }

    // Drops the jobs not begun and asks the running one to stop, at once;
    // nothing they hand back arrives any more.
    void cancel() {
        const std::lock_guard lock(state_->mutex);
        state_->waiting.clear();
        ++state_->generation;
        state_->stop.request_stop();
    }

    // Waits until every job posted so far has ended.
    void wait() {
        std::unique_lock lock(state_->mutex);
        state_->idle.wait(lock, [this] { return !state_->running; });
    }

    bool busy() const {
        const std::lock_guard lock(state_->mutex);
        return state_->running;
    }

private:
    struct Posted {
        Job job;
        std::uint64_t generation;
    };

    struct State : std::enable_shared_from_this<State> {
        explicit State(QObject* owner) : owner(owner) {}

        void drain() {
            std::unique_lock lock(mutex);
            while (!waiting.empty()) {
                Posted posted = std::move(waiting.front());
                waiting.pop_front();
                stop = std::stop_source();
                const BackgroundJob job(stop.get_token(),
                                        [self = shared_from_this(),
                                         posted = posted.generation](std::function<void()> result) {
                                            self->handBack(posted, std::move(result));
                                        });
                lock.unlock();
                posted.job(job);
                lock.lock();
            }
            running = false;
            idle.notify_all();
        }

        void handBack(std::uint64_t posted, std::function<void()> result) {
            if (!owner) {
                return;
            }
            QMetaObject::invokeMethod(
                owner,
                [self = shared_from_this(), posted, result = std::move(result)] {
                    if (self->current(posted)) {
                        result();
                    }
                },
                Qt::QueuedConnection);
        }

        bool current(std::uint64_t posted) {
            const std::lock_guard lock(mutex);
            return posted == generation;
        }

        QObject* const owner;
        mutable std::mutex mutex;
        std::condition_variable idle;
        std::deque<Posted> waiting;
        std::stop_source stop;
        std::uint64_t generation = 0;
        bool running = false;
    };

    std::shared_ptr<State> state_;
};

} // namespace trelvane
