// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "display/background_queue.h"
#include "display/picture_cache.h"

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

#include <QByteArray>
#include <QImage>
#include <QString>

namespace trelvane {

// Stores pictures, unpacked, in the cache away from the window's thread,
// beginning a moment after the first is handed in: the window never waits for
// the disk, nor does a program that ends at once, which simply leaves them
// unstored.
class DelayedWrites {
public:
    explicit DelayedWrites(std::shared_ptr<const PictureCache> cache);
    ~DelayedWrites();
    DelayedWrites(const DelayedWrites&) = delete;
    DelayedWrites& operator=(const DelayedWrites&) = delete;

    void write(const QString& name, const QByteArray& key, const QImage& picture);
    // Writes everything handed in so far, now, and waits for it.
    void flush();

    // How long after the first picture the writing begins.
    static constexpr std::chrono::milliseconds kDelay{250};

private:
    // Sleeps until the writing is to begin; false when stopped meanwhile.
    bool waitForStart(const BackgroundJob& job);

    std::shared_ptr<const PictureCache> cache_;
    std::mutex mutex_;
    std::condition_variable_any startNow_;
    std::chrono::steady_clock::time_point start_;
    bool started_ = false;
    BackgroundQueue queue_;
};

} // namespace trelvane
