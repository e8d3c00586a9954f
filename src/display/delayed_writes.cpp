// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "display/delayed_writes.h"

namespace trelvane {

DelayedWrites::DelayedWrites(std::shared_ptr<const PictureCache> cache)
    : cache_(std::move(cache)) {}

DelayedWrites::~DelayedWrites() {
    {
        const std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_one();
    if (thread_.joinable()) {
        thread_.join();
    }
}

void DelayedWrites::write(const QString& name, const QByteArray& key, const QImage& picture) {
    if (!cache_->enabled()) {
        return;
    }
    const std::lock_guard lock(mutex_);
    if (!thread_.joinable()) {
        start_ = std::chrono::steady_clock::now() + kDelay;
        thread_ = std::thread([this] { run(); });
    }
    jobs_.push_back(Job{name, key, picture});
    wake_.notify_one();
}

void DelayedWrites::flush() {
    std::unique_lock lock(mutex_);
    start_ = std::chrono::steady_clock::now();
    wake_.notify_one();
    drained_.wait(lock, [this] { return !thread_.joinable() || (jobs_.empty() && !writing_); });
}

void DelayedWrites::run() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return stop_ || !jobs_.empty(); });
        while (!stop_ && std::chrono::steady_clock::now() < start_) {
            wake_.wait_until(lock, start_);
        }
        if (stop_) {
            return;
        }
        const Job job = std::move(jobs_.front());
        jobs_.pop_front();
        writing_ = true;
        lock.unlock();
        cache_->write(job.name, job.key, job.picture, PictureCache::Packing::Raw);
        lock.lock();
        writing_ = false;
        drained_.notify_all();
    }
}

} // namespace trelvane
