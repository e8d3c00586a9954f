// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "history/hand_history.h"
#include "shell/history_window/hand_files.h"
#include "shell/statistics_window/hand_database.h"

class QWidget;

namespace trelvane {

class HistoryWindow;
class OddsWindow;
class StatisticsWindow;

// The windows beside the table and what they read: the history of this run's
// hands, which the game records to, the day files and the hand database. Each
// window is built the first time it is asked for and follows the play from
// then on; none of them reaches back into the game.
class SideWindows {
public:
    // `table` is the main window: the side windows' parent and their neighbour.
    explicit SideWindows(QWidget& table);
    ~SideWindows();

    SideWindows(const SideWindows&) = delete;
    SideWindows& operator=(const SideWindows&) = delete;

    HandHistory& history() { return history_; }
    const HandHistory& history() const { return history_; }
    const HandFiles& handFiles() const { return handFiles_; }
    HandDatabase& handDatabase() { return handDatabase_; }

    // Once the first hand is on the table: the old day files are read in a
    // moment later, and the Odds window comes back if it was open when the game
    // last ended.
    void afterStartUp();
    // The program ends: the hand in play is abandoned, and the windows beside
    // the table are remembered as they stand, not as closed.
    void endOfRun();

    // Each opens its window, or brings it to the front.
    void showHistory();
    void showOdds();
    void showStatistics();

private:
    QWidget& table_;
    HandHistory history_;
    HandFiles handFiles_;
    HandDatabase handDatabase_;
    HistoryWindow* historyWindow_ = nullptr;
    OddsWindow* oddsWindow_ = nullptr;
    StatisticsWindow* statisticsWindow_ = nullptr;
};

} // namespace trelvane
