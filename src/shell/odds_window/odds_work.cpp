// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/odds_window/odds_work.h"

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
    queue_.post([this, question](const BackgroundJob& job) {
        const OddsFigures figures =
            computeOdds(question, OddsOptions{.seed = kOddsSeed}, job.stopToken());
        if (!job.stopRequested()) {
            job.handBack([this, figures] {
                running_ = false;
                emit finished(figures);
            });
        }
    });
}

// The engine looks at the stop request between small blocks of work, so the
// old question's work ends soon, and the next one waits for it.
void OddsWork::cancel() {
    running_ = false;
    queue_.cancel();
}

} // namespace trelvane
