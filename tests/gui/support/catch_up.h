// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "shell/pace/paced_table_view.h"

#include <chrono>

#include <QEventLoop>
#include <QTimer>

// Runs the event loop until the pace has shown all that the game showed, at
// most a few seconds; whether it has.
inline bool catchUp(trelvane::PacedTableView& paced) {
    using namespace std::chrono_literals;
    if (!paced.playingBack()) {
        return true;
    }
    QEventLoop loop;
    QObject::connect(&paced, &trelvane::PacedTableView::caughtUp, &loop, &QEventLoop::quit);
    QTimer::singleShot(10s, &loop, &QEventLoop::quit);
    loop.exec();
    return !paced.playingBack();
}
