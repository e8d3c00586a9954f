// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/side_windows.h"

#include "shell/history_window/history_window.h"
#include "shell/odds_window/odds_window.h"
#include "shell/statistics_window/statistics_window.h"

#include <QTimer>
#include <QWidget>

namespace trelvane {

namespace {

// The day files from before the hand database are read in a moment after the
// window is up, so that the start of the game does not share the disk with it.
inline constexpr int kReadInDelayMs = 1000;

} // namespace

SideWindows::SideWindows(QWidget& table)
    : table_(table), handDatabase_(HandDatabase::defaultPath(), handFiles_.folder()) {
    history_.addListener(&handFiles_);
    history_.addListener(&handDatabase_);
}

// The history goes before the windows that listen to it.
SideWindows::~SideWindows() {
    if (historyWindow_) {
        history_.removeListener(historyWindow_);
    }
    if (oddsWindow_) {
        history_.removeListener(oddsWindow_);
    }
    if (statisticsWindow_) {
        history_.removeListener(statisticsWindow_);
        delete statisticsWindow_; // its work ends before the database it reads goes
    }
}

void SideWindows::afterStartUp() {
    QTimer::singleShot(kReadInDelayMs, &table_, [this] { handDatabase_.startReadIn(); });
    QTimer::singleShot(0, &table_, [this] {
        if (OddsWindow::wasOpen()) {
            showOdds();
        }
    });
}

void SideWindows::endOfRun() {
    if (oddsWindow_) {
        oddsWindow_->rememberAtTheEnd();
    }
    history_.quit();
}

// It only reads the history, and follows the play until the end of the run,
// open or closed.
void SideWindows::showHistory() {
    if (!historyWindow_) {
        historyWindow_ = new HistoryWindow(history_, &table_);
        history_.addListener(historyWindow_);
        QObject::connect(&handFiles_, &HandFiles::writeFailed, historyWindow_,
                         &HistoryWindow::showWriteFailure);
        if (!handFiles_.failure().isEmpty()) {
            historyWindow_->showWriteFailure(handFiles_.failure());
        }
        QObject::connect(&handDatabase_, &HandDatabase::statusChanged, historyWindow_, [this] {
            historyWindow_->showDatabaseState(handDatabase_.historyLine());
        });
        historyWindow_->showDatabaseState(handDatabase_.historyLine());
    }
    historyWindow_->show();
    historyWindow_->raise();
    historyWindow_->activateWindow();
}

// It works out figures only while it is open. It opens beside the table
// without taking the keys from it: play goes on with D, C, B and F while the
// figures follow.
void SideWindows::showOdds() {
    if (!oddsWindow_) {
        oddsWindow_ = new OddsWindow(history_, &table_);
        history_.addListener(oddsWindow_);
        if (!oddsWindow_->hasRememberedPlace()) {
            oddsWindow_->move(table_.frameGeometry().topRight() + QPoint(8, 0));
        }
    }
    const bool tableHadTheKeys = table_.isActiveWindow();
    oddsWindow_->show();
    oddsWindow_->raise();
    if (tableHadTheKeys) {
        table_.activateWindow();
    }
}

// It only reads the history and the database.
void SideWindows::showStatistics() {
    if (!statisticsWindow_) {
        statisticsWindow_ = new StatisticsWindow(history_, handDatabase_, &table_);
        history_.addListener(statisticsWindow_);
    }
    statisticsWindow_->show();
    statisticsWindow_->raise();
    statisticsWindow_->activateWindow();
}

} // namespace trelvane
