// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "display/background_queue.h"
#include "history/hand_figures.h"
#include "history/hand_history.h"
#include "history/statistics_totals.h"
#include "store/hand_statistics.h"

#include <optional>
#include <vector>

#include <QString>
#include <QTimer>
#include <QWidget>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace trelvane {

class HandDatabase;
class OpponentPlayTable;
class StatisticsChart;

// The player's figures over every hand in the database ("All hands") and over
// the game in play ("This game"), for a chosen variant, limit, AI level and
// kind of opponents, with how each opponent plays and a chart of each. The database is read away
// from the window's thread, a question at a time; the game's hands come from the history. It only
// reads: opening it changes nothing on the table.
class StatisticsWindow final : public QWidget, public HistoryListener {
    Q_OBJECT

public:
    StatisticsWindow(const HandHistory& history, HandDatabase& database, QWidget* parent = nullptr);
    ~StatisticsWindow() override;

    HandSelection selection() const;
    // Every figure's line as the accessibility tree reads it, "Hands played: 12",
    // of one scope; and the message lines.
    QStringList allHandsLines() const;
    QStringList thisGameLines() const;
    // A line per opponent of how it plays, as a screen reader reads its row.
    QStringList allHandsPlay() const;
    QStringList thisGamePlay() const;
    QStringList messageLines() const;
    // The database has answered the last question asked of it.
    bool upToDate() const { return asked_ == answered_; }
    // "All hands" shows old figures, greyed, while the database is slow to answer.
    bool allHandsGreyed() const { return !allHandsCurrent_; }
    // Where the database is read, a question at a time in the order asked; a
    // test holds it busy to see a slow answer.
    BackgroundQueue& reader() { return reader_; }

    void handUpdated(const HandRecord& hand) override;
    void handEnded(const HandRecord& hand, const std::string& text) override;

public slots:
    void refresh();

protected:
    void showEvent(QShowEvent* event) override;

private:
    struct Answer {
        std::optional<StatisticsTotals> totals;
        std::vector<CurvePoint> curve;
        QString problem;
    };

    QComboBox* choice(const char* name, const QString& accessibleName, const QStringList& items);
    // The variant, limit, AI level and opponents chosen last, kept between runs.
    void restoreChoices();
    void storeChoices() const;
    QGroupBox* scope(const QString& title, std::vector<QLabel*>& lines, OpponentPlayTable*& play,
                     QLayout* parent);
    void showAllHandsCurrent(bool current);
    void askDatabase();
    void answered(int question, const Answer& answer);
    void showThisGame();
    void showMessages();
    static void showLines(std::vector<QLabel*>& lines, const std::vector<StatisticsLine>& figures);
    static QStringList texts(const std::vector<QLabel*>& lines);

    const HandHistory& history_;
    HandDatabase& database_;
    QComboBox* variant_ = nullptr;
    QComboBox* limit_ = nullptr;
    QComboBox* aiLevel_ = nullptr;
    QComboBox* opponents_ = nullptr;
    QGroupBox* allHandsBox_ = nullptr;
    std::vector<QLabel*> allHands_;
    std::vector<QLabel*> thisGame_;
    OpponentPlayTable* allHandsPlay_ = nullptr;
    OpponentPlayTable* thisGamePlay_ = nullptr;
    StatisticsChart* netChart_ = nullptr;
    StatisticsChart* cashChart_ = nullptr;
    QLabel* problem_ = nullptr;
    QPushButton* startAfresh_ = nullptr;
    QLabel* readIn_ = nullptr;
    QLabel* unreadable_ = nullptr;
    QString answerProblem_;
    int newestHand_ = 0;
    int asked_ = 0;
    int answered_ = 0;
    bool stale_ = true;
    QTimer greyLater_;
    bool allHandsCurrent_ = true;
    // Questions are answered in order; the window waits for the one under way
    // when it goes.
    BackgroundQueue reader_{this};
};

} // namespace trelvane
