// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "display/delayed_writes.h"

namespace trelvane {

DelayedWrites::DelayedWrites(std::shared_ptr<const PictureCache> cache)
    : cache_(std::move(cache)) {}

// The pictures not yet stored are dropped: the next start makes them again.
DelayedWrites::~DelayedWrites() {
    queue_.cancel();
    queue_.wait();
}

void DelayedWrites::write(const QString& name, const QByteArray& key, const QImage& picture) {
    if (!cache_->enabled()) {
        return;
    }
    {
        const std::lock_guard lock(mutex_);
        if (!started_) {
            started_ = true;
            start_ = std::chrono::steady_clock::now() + kDelay;
        }
    }
    queue_.post([this, name, key, picture](const BackgroundJob& job) {
        if (waitForStart(job)) {
            cache_->write(name, key, picture, PictureCache::Packing::Raw);
        }
    });
}

void DelayedWrites::flush() {
    {
        const std::lock_guard lock(mutex_);
        start_ = std::chrono::steady_clock::now();
    }
    startNow_.notify_all();
    queue_.wait();
}

// A flush moves the start to now and wakes the wait.
bool DelayedWrites::waitForStart(const BackgroundJob& job) {
    std::unique_lock lock(mutex_);
    const auto begun = [this] { return std::chrono::steady_clock::now() >= start_; };
    startNow_.wait_until(lock, job.stopToken(), start_, begun);
    return !job.stopRequested();
}

} // namespace trelvane
