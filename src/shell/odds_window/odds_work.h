// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "odds/odds_engine.h"

#include <thread>

#include <QObject>

namespace trelvane {

// Works out the figures for one question at a time, off the user-interface
// thread, and hands them back on it through `finished`. A new question, cancel()
// or the end of the object stops the work for the old one at once; figures of
// a question since replaced are never delivered.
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
    void deliver(unsigned generation, const OddsFigures& figures);

    std::jthread thread_;
    unsigned generation_ = 0;
    bool running_ = false;
};

} // namespace trelvane
