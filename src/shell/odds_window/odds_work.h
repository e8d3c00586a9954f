// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "display/background_queue.h"
#include "odds/odds_engine.h"

#include <QObject>

namespace trelvane {

// Works out the figures for one question at a time, off the user-interface
// thread, and hands them back on it through `finished`. A new question, cancel()
// or the end of the object stops the work for the old one at once, without
// waiting for it; figures of a question since replaced are never delivered.
class OddsWork final : public QObject {
    Q_OBJECT

public:
    explicit OddsWork(QObject* parent = nullptr);
    ~OddsWork() override;

    void start(const OddsQuestion& question);
    void cancel();
    bool running() const { return running_; }

signals:
    void finished(const trelvane::OddsFigures& figures);

private:
    bool running_ = false;
    BackgroundQueue queue_{this};
};

} // namespace trelvane
