// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "display/picture_cache.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#include <QByteArray>
#include <QImage>
#include <QString>

namespace trelvane {

// Stores pictures, unpacked, in the cache on a thread of its own, beginning a
// moment after the first is handed in: the window never waits for the disk,
// nor does a program that ends at once, which simply leaves them unstored. The
// thread is started by the first picture and then sleeps until the next.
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
    struct Job {
        QString name;
        QByteArray key;
        QImage picture;
    };
    void run();

    std::shared_ptr<const PictureCache> cache_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable drained_;
    std::deque<Job> jobs_;
    std::chrono::steady_clock::time_point start_;
    bool writing_ = false;
    bool stop_ = false;
    std::thread thread_;
};

} // namespace trelvane
