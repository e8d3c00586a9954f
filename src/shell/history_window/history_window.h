// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "history/hand_history.h"

#include <QString>
#include <QWidget>

class QLabel;
class QPlainTextEdit;

namespace trelvane {

// The hands of this run as text, newest last, following the play as it goes
// while its view is at the end, as a terminal follows its output; above them
// one line of the player's figures, below them what became of the hands on
// disk, and Copy and Save. It only reads the history: opening it changes
// nothing on the table.
class HistoryWindow final : public QWidget, public HistoryListener {
    Q_OBJECT

public:
    explicit HistoryWindow(const HandHistory& history, QWidget* parent = nullptr);

    QString text() const;
    // Writes the whole text, UTF-8; false when the file cannot be written.
    bool saveTo(const QString& path) const;

    void handUpdated(const HandRecord& hand) override;
    void handEnded(const HandRecord& hand, const std::string& text) override;

public slots:
    void copyAll() const;
    void save();
    // The one line that says a hand could not be kept on disk.
    void showWriteFailure(const QString& line);
    // The one line that says the hand database is behind, off or caught up;
    // empty hides it.
    void showDatabaseState(const QString& line);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void rebuild();
    void showHand(const HandRecord& hand);
    void showStatistics();
    void followTheEnd();

    const HandHistory& history_;
    QLabel* statistics_ = nullptr;
    QPlainTextEdit* hands_ = nullptr;
    QLabel* failure_ = nullptr;
    QLabel* databaseState_ = nullptr;
    // The view is at the end, and stays there as hands are added.
    bool following_ = true;
    // Where the text of the newest hand begins, so that only it is rewritten
    // as the hand goes on; and which hand that is.
    int newestStart_ = 0;
    int newestNumber_ = 0;
    bool stale_ = true;
};

} // namespace trelvane
