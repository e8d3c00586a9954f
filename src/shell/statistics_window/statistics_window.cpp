// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/statistics_window/statistics_window.h"

#include "history/hand_text.h"
#include "rules/ai_levels.h"
#include "rules/stakes.h"
#include "shell/settings/preferences.h"
#include "shell/statistics_window/hand_database.h"
#include "shell/statistics_window/opponent_play_table.h"
#include "shell/statistics_window/statistics_chart.h"

#include <algorithm>
#include <string>

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace trelvane {

namespace {

// Where the window keeps the player's choices between runs (trelvane.ini).
inline constexpr const char* kPreferencesGroup = "Statistics";

// Lines of hands that could not be read back shown at most.
inline constexpr qsizetype kUnreadableShown = 8;

// Points enough for any width the chart is drawn at.
inline constexpr std::size_t kCurvePoints = 2000;

// An answer that takes longer than a frame shows the old figures greyed
// until it comes.
inline constexpr int kGreyAfterMs = 16;

// Shows the player's figures over two sets of hands, the database's and those of the game in play,
// both narrowed by the same four choices. Changing a choice stores it and refreshes both sides:
// the game's figures are computed at once from the history, the database's in a job on the
// background queue. Each question to the database has a number, and an answer is shown only if its
// number is still the latest. A short timer greys the old figures when the answer is slow. While
// the window is hidden, new hands only mark it stale, and the next showing refreshes it.
QString lineText(const StatisticsLine& line) {
    return QString::fromStdString(line.label) + QStringLiteral(": ") +
           QString::fromStdString(line.value);
}

// The hands since start-up or the last new game; an abandoned hand stays with
// the game it was dealt in.
std::vector<HandRecord> thisGame(const std::vector<HandRecord>& hands) {
    // Searches from the newest hand back, so the latest game is found even if the history holds
    // several.
    auto first = std::find_if(hands.rbegin(), hands.rend(),
                              [](const HandRecord& h) { return h.firstOfGame; });
    // base() of a reverse iterator points one past the hand found, hence the step back. With games
    // starting at positions 0 and 3 of five hands, the search stops at 3, base() is 4, and hands 3
    // and 4 are copied. If no hand is marked as a first one, the whole history counts as the game.
    return {first == hands.rend() ? hands.begin() : std::prev(first.base()), hands.end()};
}

// The human's cash before the game's first hand, and after each one that ended.
std::vector<CurvePoint> cashCurve(const std::vector<HandRecord>& game,
                                  const HandSelection& selection) {
    std::vector<CurvePoint> curve;
    std::int64_t count = 0;
    for (const HandRecord& hand : game) {
        // Skipped hands do not advance the count, so the horizontal axis counts the chosen hands,
        // not the hand numbers.
        if (!handOver(hand) || !selection.matches(hand)) {
            continue;
        }
        // The starting point comes with the first chosen hand, so the curve is either empty or has
        // at least the two points the chart needs to draw a line. Cash of 1000, then results of
        // +40 and -10, gives (0, 1000), (1, 1040), (2, 1030).
        if (curve.empty()) {
            curve.push_back({0, hand.cashBefore[Seat::You]});
        }
        curve.push_back({++count, hand.cashBefore[Seat::You] + netResult(hand, Seat::You)});
    }
    return curve;
}

} // namespace

// Builds every widget before restoreChoices and the database connections can use them. No figures
// are worked out here: stale_ starts out true, so the first showEvent does it, and a window that
// is never shown asks the database nothing.
StatisticsWindow::StatisticsWindow(const HandHistory& history, HandDatabase& database,
                                   QWidget* parent)
    : QWidget(parent, Qt::Window), history_(history), database_(database) {
    setObjectName(QStringLiteral("StatisticsWindow"));
    setWindowTitle(tr("Statistics"));

    // The first entry of every list means no restriction, and selection() reads the others by
    // position. A change of order here must be matched there, and it also changes what a stored
    // index means.
    QStringList variants = {tr("Any variant"), tr("Texas hold'em"), tr("7 card stud")};
    variant_ = choice("variantChoice", tr("Variant"), variants);
    QStringList limits = {tr("Any betting limit")};
    for (const Stakes& s : kStakes) {
        limits.append(tr("ante $%1, bets $%2/$%3").arg(s.ante).arg(s.smallBet).arg(s.bigBet));
    }
    limit_ = choice("limitChoice", tr("Betting limit"), limits);
    QStringList levels = {tr("Any AI level")};
    for (int level : kAiLevels) {
        levels.append(QString::fromStdString(aiLevelName(level)));
    }
    // This entry lies one past the levels of kAiLevels, which is how selection() recognises it.
    levels.append(tr("AI level not recorded"));
    aiLevel_ = choice("aiLevelChoice", tr("AI level"), levels);
    // In the order of TableOpponents; only the match tool seats both kinds.
    opponents_ = choice("opponentsChoice", tr("Opponents"),
                        {tr("Any opponents"), tr("Classic opponents"), tr("Thinking opponents"),
                         tr("Mixed opponents")});

    auto* choices = new QHBoxLayout;
    choices->addWidget(variant_);
    choices->addWidget(limit_);
    choices->addWidget(aiLevel_);
    choices->addWidget(opponents_);
    choices->addStretch();

    auto* scopes = new QHBoxLayout;
    // Only this box is kept, because its description changes while the database is being asked;
    // the other scope is computed without a wait.
    allHandsBox_ = scope(tr("All hands"), allHands_, allHandsPlay_, scopes);
    scope(tr("This game"), thisGame_, thisGamePlay_, scopes);
    greyLater_.setSingleShot(true);
    greyLater_.setInterval(kGreyAfterMs);
    connect(&greyLater_, &QTimer::timeout, this, [this] { showAllHandsCurrent(false); });

    netChart_ = new StatisticsChart(tr("Net result over all hands"), tr("Net result ($)"), this);
    netChart_->setObjectName(QStringLiteral("netChart"));
    cashChart_ = new StatisticsChart(tr("Your cash in this game"), tr("Cash ($)"), this);
    cashChart_->setObjectName(QStringLiteral("cashChart"));
    auto* charts = new QHBoxLayout;
    charts->addWidget(netChart_);
    charts->addWidget(cashChart_);

    problem_ = new QLabel(this);
    problem_->setObjectName(QStringLiteral("databaseProblem"));
    problem_->setWordWrap(true);
    startAfresh_ = new QPushButton(tr("Start a &new database"), this);
    startAfresh_->setObjectName(QStringLiteral("startAfresh"));
    startAfresh_->setToolTip(tr("Moves the damaged file aside, as it is, and reads the day "
                                "files into a new one"));
    // The refresh asks again, so that the figures and messages no longer come from the file that
    // was moved aside.
    connect(startAfresh_, &QPushButton::clicked, this, [this] {
        database_.startAfresh();
        refresh();
    });
    auto* problemRow = new QHBoxLayout;
    problemRow->addWidget(problem_, 1);
    problemRow->addWidget(startAfresh_);
    readIn_ = new QLabel(this);
    readIn_->setObjectName(QStringLiteral("readIn"));
    unreadable_ = new QLabel(this);
    unreadable_->setObjectName(QStringLiteral("unreadableHands"));
    unreadable_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* closeButton = new QPushButton(tr("Close"), this);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(closeButton);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(choices);
    layout->addLayout(scopes);
    // The charts alone have a stretch factor, so they take the extra height when the window grows.
    layout->addLayout(charts, 1);
    layout->addLayout(problemRow);
    layout->addWidget(readIn_);
    layout->addWidget(unreadable_);
    layout->addLayout(buttons);

    restoreChoices();

    resize(1020, 880);

    // Only the database side is asked again; handUpdated and handEnded look after the game's side.
    connect(&database_, &HandDatabase::handsChanged, this, [this] {
        if (isVisible()) {
            askDatabase();
        } else {
            stale_ = true;
        }
    });
    connect(&database_, &HandDatabase::statusChanged, this, [this] {
        if (isVisible()) {
            showMessages();
        }
    });
    showMessages();
}

StatisticsWindow::~StatisticsWindow() = default;

QComboBox* StatisticsWindow::choice(const char* name, const QString& accessibleName,
                                    const QStringList& items) {
    auto* box = new QComboBox(this);
    // The object name is also the key under which the choice is stored, so renaming a box loses
    // its saved choice.
    box->setObjectName(QLatin1String(name));
    box->setAccessibleName(accessibleName);
    // The items go in before the signal is connected: the first one changes the current index from
    // -1 to 0, which would otherwise call refresh() while the other widgets are still null.
    box->addItems(items);
    connect(box, &QComboBox::currentIndexChanged, this, [this] {
        storeChoices();
        refresh();
    });
    return box;
}

void StatisticsWindow::restoreChoices() {
    const std::unique_ptr<QSettings> preferences = openPreferences();
    preferences->beginGroup(QLatin1String(kPreferencesGroup));
    for (QComboBox* box : {variant_, limit_, aiLevel_, opponents_}) {
        // A choice that was never stored reads as 0, the unrestricted entry.
        const int index = preferences->value(box->objectName(), 0).toInt();
        // Without the blocker each restored box would call storeChoices(), which writes all four,
        // including the later ones that still stand at 0, and would start a refresh as well.
        const QSignalBlocker quiet(box);
        // An index the list does not have, such as 5 in the variant list of three, falls back to
        // the first entry.
        box->setCurrentIndex(index >= 0 && index < box->count() ? index : 0);
    }
}

void StatisticsWindow::storeChoices() const {
    const std::unique_ptr<QSettings> preferences = openPreferences();
    preferences->beginGroup(QLatin1String(kPreferencesGroup));
    for (const QComboBox* box : {variant_, limit_, aiLevel_, opponents_}) {
        preferences->setValue(box->objectName(), box->currentIndex());
    }
}

// Fills `lines` and `play` for the caller, which keeps them to update later; the widgets
// themselves belong to the window through their parents.
QGroupBox* StatisticsWindow::scope(const QString& title, std::vector<QLabel*>& lines,
                                   OpponentPlayTable*& play, QLayout* parent) {
    auto* box = new QGroupBox(title, this);
    box->setAccessibleName(title);
    auto* column = new QVBoxLayout(box);
    // Empty totals serve to learn how many lines there are. showLines() later matches labels to
    // figures by position, so statisticsLines() has to give the same lines in the same order for
    // any totals.
    const std::vector<StatisticsLine> empty = statisticsLines(StatisticsTotals{});
    for (std::size_t i = 0; i < empty.size(); ++i) {
        auto* label = new QLabel(box);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        label->setWordWrap(true);
        lines.push_back(label);
        column->addWidget(label);
    }
    auto* playTitle = new QLabel(tr("How they play"), box);
    playTitle->setToolTip(tr("Each opponent's play over the chosen hands"));
    column->addSpacing(playTitle->fontMetrics().height() / 2);
    column->addWidget(playTitle);
    play = new OpponentPlayTable(box);
    column->addWidget(play);
    column->addStretch();
    parent->addWidget(box);
    return box;
}

// Turns the four list positions into a selection; a box at position 0 leaves its field at the
// default.
HandSelection StatisticsWindow::selection() const {
    HandSelection s;
    if (variant_->currentIndex() > 0) {
        s.variant = variant_->currentIndex() == 1 ? Variant::TexasHoldem : Variant::SevenCardStud;
    }
    if (limit_->currentIndex() > 0) {
        // One less than the position, as the entry for any limit comes before those of kStakes.
        s.stakes = kStakes[static_cast<std::size_t>(limit_->currentIndex() - 1)];
    }
    if (const int level = aiLevel_->currentIndex(); level > 0) {
        // If kAiLevels held 5 levels, positions 1 to 5 would pick entries 0 to 4, and position 6,
        // a level not recorded, would give 0.
        s.aiLevel = level <= static_cast<int>(kAiLevels.size())
                        ? kAiLevels[static_cast<std::size_t>(level - 1)]
                        : 0;
    }
    if (const int opponents = opponents_->currentIndex(); opponents > 0) {
        // The cast relies on the enum counting up from 0 in the order of the list.
        s.opponents = static_cast<TableOpponents>(opponents - 1);
    }
    return s;
}

void StatisticsWindow::showEvent(QShowEvent* event) {
    // Catches up on whatever changed while the window was hidden, before it appears; if nothing
    // did, the figures shown last are kept.
    if (stale_) {
        refresh();
    }
    QWidget::showEvent(event);
}

// Brings both scopes up to date. On return the game's figures are new, while those of the database
// follow when answered() runs.
void StatisticsWindow::refresh() {
    stale_ = false;
    showThisGame();
    showMessages();
    askDatabase();
}

// A new game's first deal starts "This game" afresh.
void StatisticsWindow::handUpdated(const HandRecord& hand) {
    // Further updates of a hand already seen change nothing here; its result arrives through
    // handEnded().
    if (hand.number == newestHand_) {
        return;
    }
    newestHand_ = hand.number;
    // A later deal in the same game needs no redraw while the window is visible, but a hidden
    // window is marked stale by any new hand.
    if (!isVisible()) {
        stale_ = true;
    } else if (hand.firstOfGame) {
        showThisGame();
    }
}

// Renews the game's figures only; those over all hands follow when the database reports its
// change.
void StatisticsWindow::handEnded(const HandRecord&, const std::string&) {
    if (isVisible()) {
        showThisGame();
    } else {
        stale_ = true;
    }
}

void StatisticsWindow::showThisGame() {
    const HandSelection s = selection();
    // The game is cut out before the selection is applied, since the hand that opens it may itself
    // not match the choices.
    const std::vector<HandRecord> game = thisGame(history_.hands());
    const StatisticsTotals totals = totalsOf(game, s);
    showLines(thisGame_, statisticsLines(totals));
    thisGamePlay_->setStyles(opponentStyles(totals));
    cashChart_->setCurve(cashCurve(game, s));
}

// The worker opens a connection of its own for each question; only the
// newest question's answer is shown.
void StatisticsWindow::askDatabase() {
    // Raising the number makes every earlier answer still on its way outdated, and upToDate()
    // false until this one is answered.
    const int question = ++asked_;
    const HandSelection s = selection();
    // The selection and the path are taken here, as values, because the job runs off the window's
    // thread and must not read its widgets.
    const std::string path = database_.path().toStdString();
    // A timer already running is not started again, otherwise a quick run of choices could put off
    // the greying for as long as it lasted. Figures that are already grey need no timer.
    if (!greyLater_.isActive() && allHandsCurrent_) {
        greyLater_.start();
    }
    reader_.post([this, question, s, path](const BackgroundJob& job) {
        HandStatistics statistics(path);
        Answer answer;
        answer.totals = statistics.totals(s);
        // Without totals there is nothing to draw, so the second query is spared.
        if (answer.totals) {
            answer.curve = statistics.netCurve(s, kCurvePoints);
        }
        // Read after both queries, so that it can tell of trouble in either.
        answer.problem = QString::fromStdString(statistics.problem());
        // The job leaves the labels and charts alone and passes its answer back for answered() to
        // show.
        job.handBack([this, question, answer] { answered(question, answer); });
    });
}

void StatisticsWindow::answered(int question, const Answer& answer) {
    // If question 8 is asked before the answer to 7 arrives, that answer is dropped here, and the
    // timer goes on running for 8.
    if (question != asked_) {
        return;
    }
    answered_ = question;
    answerProblem_ = answer.problem;
    if (answer.totals) {
        showLines(allHands_, statisticsLines(*answer.totals));
        allHandsPlay_->setStyles(opponentStyles(*answer.totals));
        netChart_->setCurve(answer.curve);
    } else {
        // Labels, table and chart are all replaced, so that figures from an earlier selection are
        // not taken for the answer to this one.
        std::vector<StatisticsLine> lines = statisticsLines(StatisticsTotals{});
        for (StatisticsLine& line : lines) {
            line.value = tr("not available").toStdString();
        }
        showLines(allHands_, lines);
        allHandsPlay_->setStyles(opponentStyles(StatisticsTotals{}));
        netChart_->setCurve({});
    }
    // Stopped before the figures are marked current; a timeout still pending would grey the new
    // ones.
    greyLater_.stop();
    showAllHandsCurrent(true);
    showMessages();
}

// Old figures stay readable but greyed, the chart too, until the new ones come.
void StatisticsWindow::showAllHandsCurrent(bool current) {
    // askDatabase() reads this to decide whether the timer is needed.
    allHandsCurrent_ = current;
    for (QLabel* line : allHands_) {
        line->setEnabled(current);
    }
    allHandsPlay_->setCurrent(current);
    // Disabling the chart makes paintEvent use the disabled colours; its curve is kept.
    netChart_->setEnabled(current);
    allHandsBox_->setAccessibleDescription(current ? QString() : tr("Working out the figures"));
}

void StatisticsWindow::showLines(std::vector<QLabel*>& lines,
                                 const std::vector<StatisticsLine>& figures) {
    for (std::size_t i = 0; i < lines.size() && i < figures.size(); ++i) {
        const QString text = lineText(figures[i]);
        // A label whose text stays the same is left alone, so a screen reader is not told of a
        // change that did not happen. Text and accessible name are set together because texts()
        // reads the latter.
        if (lines[i]->text() != text) {
            lines[i]->setText(text);
            lines[i]->setAccessibleName(text);
        }
    }
}

// The database's own trouble comes first; a question it could not answer
// tells the same trouble from the reading side.
void StatisticsWindow::showMessages() {
    // Run after status changes, on refresh and after each answer. Each label is hidden when it has
    // nothing to say, so it takes no room in the layout.
    QString problem = database_.problem();
    if (problem.isEmpty()) {
        problem = answerProblem_;
    }
    problem_->setText(problem);
    problem_->setAccessibleName(problem);
    problem_->setVisible(!problem.isEmpty());
    // Depends on the damage alone, not on which problem text is shown above.
    startAfresh_->setVisible(database_.damaged());
    readIn_->setText(database_.readInLine());
    readIn_->setAccessibleName(database_.readInLine());
    readIn_->setVisible(!database_.readInLine().isEmpty());
    // A few of the hands that could not be read back, and how many more.
    const QStringList& all = database_.unreadable();
    QStringList shown = all.mid(0, kUnreadableShown);
    // With 11 unreadable hands, 8 are listed and a ninth line says that 3 more could not be read;
    // with 9, the last line uses the singular.
    if (all.size() > kUnreadableShown) {
        const qsizetype more = all.size() - kUnreadableShown;
        shown.append(more == 1 ? tr("1 more hand could not be read")
                               : tr("%1 more hands could not be read").arg(more));
    }
    const QString unreadable = shown.join(QLatin1Char('\n'));
    unreadable_->setText(unreadable);
    unreadable_->setAccessibleName(unreadable);
    unreadable_->setVisible(!unreadable.isEmpty());
}

// Gives one entry per label, in the order of the figures; the entries are empty until showLines()
// has first filled the labels.
QStringList StatisticsWindow::texts(const std::vector<QLabel*>& lines) {
    QStringList all;
    for (const QLabel* line : lines) {
        all.append(line->accessibleName());
    }
    return all;
}

QStringList StatisticsWindow::allHandsLines() const {
    return texts(allHands_);
}

QStringList StatisticsWindow::thisGameLines() const {
    return texts(thisGame_);
}

QStringList StatisticsWindow::allHandsPlay() const {
    return allHandsPlay_->rows();
}

QStringList StatisticsWindow::thisGamePlay() const {
    return thisGamePlay_->rows();
}

QStringList StatisticsWindow::messageLines() const {
    QStringList lines;
    // Tests the text and not the visibility, since a label counts as invisible whenever the window
    // itself is hidden.
    for (const QLabel* label : {problem_, readIn_}) {
        if (!label->text().isEmpty()) {
            lines.append(label->text());
        }
    }
    if (!database_.unreadable().isEmpty()) {
        // The full list from the database, not the shortened one in the label.
        lines.append(database_.unreadable());
    }
    return lines;
}

} // namespace trelvane
