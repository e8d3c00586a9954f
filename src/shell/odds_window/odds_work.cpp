// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/odds_window/odds_work.h"

#include <QMetaObject>

namespace trelvane {

namespace {

// The same situation always shows the same figures.
constexpr std::uint64_t kOddsSeed = 20261224;

} // namespace

OddsWork::OddsWork(QObject* parent) : QObject(parent) {}

OddsWork::~OddsWork() {
    cancel();
}

void OddsWork::start(const OddsQuestion& question) {
    cancel();
    running_ = true;
    const unsigned generation = ++generation_;
    thread_ = std::jthread([this, question, generation](std::stop_token stop) {
        const OddsFigures figures = computeOdds(question, OddsOptions{.seed = kOddsSeed}, stop);
        if (!stop.stop_requested()) {
            QMetaObject::invokeMethod(
                this, [this, generation, figures] { deliver(generation, figures); },
                Qt::QueuedConnection);
        }
    });
}

// The engine looks at the stop request between small blocks of work, so the
// wait here is short.
void OddsWork::cancel() {
    ++generation_;
    running_ = false;
    if (thread_.joinable()) {
        thread_.request_stop();
        thread_.join();
    }
}

void OddsWork::deliver(unsigned generation, const OddsFigures& figures) {
    if (generation != generation_) {
        return;
    }
    running_ = false;
    emit finished(figures);
}

} // namespace trelvane
