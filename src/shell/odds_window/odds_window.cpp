// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/odds_window/odds_window.h"

#include "shell/odds_window/odds_work.h"
#include "shell/settings/preferences.h"

#include <QCloseEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMetaObject>
#include <QShortcut>
#include <QVBoxLayout>

namespace trelvane {

namespace {

const char* const kGroup = "OddsWindow";
const char* const kOpenKey = "open";
const char* const kGeometryKey = "geometry";

// Shown while new figures are on their way, after each line of the old ones.
const QString kComputingMark = QStringLiteral("…");

QString percent(double fraction) {
    // One decimal: 0.4567 gives "45.7%".
    return QString::number(fraction * 100, 'f', 1) + QLatin1Char('%');
}

QString figuresLine(const OddsFigures& f) {
    return QStringLiteral("Win %1   Tie %2   Equity %3")
        .arg(percent(f.win), percent(f.tie), percent(f.equity));
}

QString opponentsLine(int opponents) {
    return opponents == 1 ? QStringLiteral("against 1 opponent")
                          : QStringLiteral("against %1 opponents").arg(opponents);
}

QString precisionLine(const OddsFigures& f) {
    return f.exact ? QStringLiteral("exact") : QStringLiteral("± ") + percent(f.winError);
}

// What the call costs against what it may win: the equity that breaks even.
QString callLine(int toCall, int pot) {
    // The pot is counted without the call, so the call is added to it: $20 into $60 gives 20 / 80,
    // "25.0%". The cast comes before the division, which would otherwise be done in whole numbers
    // and give 0. showCall() asks only when there is something to call.
    const double needed = static_cast<double>(toCall) / (pot + toCall);
    return QStringLiteral("To call $%1 into a pot of $%2: you need %3")
        .arg(toCall)
        .arg(pot)
        .arg(percent(needed));
}

QString errorLine(OddsError error) {
    switch (error) {
    case OddsError::NotACard:
    case OddsError::CardTwice:
    case OddsError::TooManyCards:
    case OddsError::TooManyOpponents:
        return QStringLiteral("The cards on view make no hand that can be played.");
    // Neither needs words: there is no error to tell of, or the answer is no longer wanted.
    case OddsError::None:
    case OddsError::Cancelled:
        break;
    }
    return {};
}

QLabel* addLine(QWidget* parent, QVBoxLayout* layout, const char* name) {
    auto* line = new QLabel(parent);
    line->setObjectName(QLatin1String(name));
    line->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(line);
    return line;
}

} // namespace

OddsWindow::OddsWindow(const HandHistory& history, QWidget* parent)
    : QWidget(parent, Qt::Window), history_(history), work_(new OddsWork(this)) {
    setObjectName(QStringLiteral("OddsWindow"));
    setWindowTitle(tr("Odds"));
    setAccessibleName(tr("Odds"));
    // The window can appear beside the table without taking the keyboard from it.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setToolTip(tr("Against random hands: every card you have not seen is dealt at random, "
                  "whatever the opponents have bet."));

    auto* layout = new QVBoxLayout(this);
    message_ = addLine(this, layout, "oddsMessage");
    message_->setWordWrap(true);
    now_ = addLine(this, layout, "oddsNow");
    figures_ = addLine(this, layout, "oddsFigures");
    opponents_ = addLine(this, layout, "oddsOpponents");
    precision_ = addLine(this, layout, "oddsPrecision");
    call_ = addLine(this, layout, "oddsCall");
    layout->addStretch();
    // Room for a long call line with its mark, so that ordinary changes in the figures do not ask
    // for a wider window.
    setMinimumWidth(fontMetrics().horizontalAdvance(
        QStringLiteral("To call $20 into a pot of $1000: you need 100.0%…")));

    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    connect(work_, &OddsWork::finished, this, &OddsWindow::showFigures);

    const auto preferences = openPreferences();
    preferences->beginGroup(QLatin1String(kGroup));
    // False when no place was stored yet, since an empty byte array restores nothing.
    rememberedPlace_ =
        restoreGeometry(preferences->value(QLatin1String(kGeometryKey)).toByteArray());
}

// A window still open when the program ends is opened again at the next start.
OddsWindow::~OddsWindow() {
    // After rememberAtTheEnd() the state is already stored and is left as it is.
    if (isVisible() && !remembered_) {
        rememberPlace(true);
    }
}

void OddsWindow::rememberAtTheEnd() {
    rememberPlace(isVisible());
    // From here on closeEvent() and the destructor store nothing, so a window closed because the
    // program ends is still remembered as open.
    remembered_ = true;
}

bool OddsWindow::wasOpen() {
    const auto preferences = openPreferences();
    // The same key that rememberPlace() writes inside its group, spelt out in full; a value never
    // stored reads as false.
    return preferences
        ->value(QStringLiteral("%1/%2").arg(QLatin1String(kGroup), QLatin1String(kOpenKey)))
        .toBool();
}

bool OddsWindow::computing() const {
    return work_->running();
}

// Told in the middle of a click: the figures are looked at once the click is
// over, so that the click itself costs nothing.
void OddsWindow::handUpdated(const HandRecord&) {
    followLater();
}

void OddsWindow::handEnded(const HandRecord&, const std::string&) {
    followLater();
}

void OddsWindow::followLater() {
    // Several updates in one click lead to a single follow(). A hidden window needs none, as
    // showEvent() looks at the history afresh.
    if (!isVisible() || followPending_) {
        return;
    }
    followPending_ = true;
    QMetaObject::invokeMethod(this, &OddsWindow::follow, Qt::QueuedConnection);
}

void OddsWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    rememberPlace(true);
    follow();
}

void OddsWindow::hideEvent(QHideEvent* event) {
    work_->cancel();
    // Forgets the question, so that showing the window again starts the cancelled work anew even
    // if the hand has not moved on.
    answered_.reset();
    QWidget::hideEvent(event);
}

void OddsWindow::closeEvent(QCloseEvent* event) {
    // Reached when the window is closed while the game goes on: it then stays closed at the next
    // start.
    if (!remembered_) {
        rememberPlace(false);
    }
    QWidget::closeEvent(event);
}

void OddsWindow::follow() {
    // Cleared before the test below: a window hidden while the call was queued would otherwise
    // keep the flag and ignore each later update.
    followPending_ = false;
    if (!isVisible()) {
        return;
    }
    const auto& hands = history_.hands();
    // Before the first deal there is no hand, which is passed on as null.
    situation_ = oddsSituation(hands.empty() ? nullptr : &hands.back());
    if (!situation_.notInHand.empty()) {
        showNotInHand();
    } else {
        showSituation();
    }
}

void OddsWindow::showNotInHand() {
    work_->cancel();
    answered_.reset();
    // Figures from a hand that is over must not come back greyed as the old figures of the next
    // one.
    figuresShown_.reset();
    message_->setText(QString::fromStdString(situation_.notInHand));
    message_->show();
    for (QLabel* line : {now_, figures_, opponents_, precision_, call_}) {
        line->hide();
        line->clear();
    }
    setAccessibleName(tr("Odds"));
}

void OddsWindow::showSituation() {
    message_->hide();
    now_->setText(tr("Now: %1").arg(QString::fromStdString(situation_.handSoFar)));
    now_->show();
    figures_->show();
    opponents_->show();
    precision_->show();
    // answered_ holds the question last handed to the work, whether or not its figures have come.
    // An update that leaves the question unchanged neither restarts the work nor greys the
    // figures; only the lines for the hand so far and the call are renewed.
    if (answered_ != situation_.question) {
        answered_ = situation_.question;
        work_->start(situation_.question);
        showComputing();
    }
    showCall();
}

void OddsWindow::showComputing() {
    if (figuresShown_) {
        setLine(figures_, figuresLine(*figuresShown_), false);
        // Keeps the label's own text, because situation_ already counts the opponents of the new
        // question while the figures still belong to the old one. The mark is taken off first,
        // since setLine() adds it again: a second question before an answer would otherwise show
        // it twice.
        setLine(opponents_, opponents_->text().remove(kComputingMark), false);
        setLine(precision_, precisionLine(*figuresShown_), false);
    } else {
        setLine(figures_, tr("Working out the chances"), false);
        setLine(opponents_, opponentsLine(static_cast<int>(situation_.question.opponents.size())),
                false);
        // An empty line gets no mark, so nothing shows here until the first figures come.
        setLine(precision_, QString(), false);
    }
    setAccessibleName(tr("Odds, computing"));
}

void OddsWindow::showFigures(const OddsFigures& figures) {
    if (figures.error != OddsError::None) {
        // With nothing kept, the next question starts from "Working out the chances" and not from
        // figures older than the error.
        figuresShown_.reset();
        setLine(figures_, errorLine(figures.error), true);
        opponents_->clear();
        precision_->clear();
    } else {
        // Kept so that showComputing() can show these figures greyed when the next question is
        // asked.
        figuresShown_ = figures;
        setLine(figures_, figuresLine(figures), true);
        setLine(opponents_, opponentsLine(static_cast<int>(situation_.question.opponents.size())),
                true);
        setLine(precision_, precisionLine(figures), true);
    }
    // Takes back the "computing" that showComputing() put into the name for screen readers.
    setAccessibleName(tr("Odds"));
}

void OddsWindow::showCall() {
    if (situation_.toCall > 0) {
        call_->setText(callLine(situation_.toCall, situation_.pot));
        call_->show();
    } else {
        call_->hide();
        call_->clear();
    }
}

// Old figures stay readable but greyed, each line marked, until the new ones come.
void OddsWindow::setLine(QLabel* line, const QString& text, bool current) {
    line->setText(current || text.isEmpty() ? text : text + kComputingMark);
    line->setEnabled(current);
}

void OddsWindow::rememberPlace(bool open) const {
    const auto preferences = openPreferences();
    preferences->beginGroup(QLatin1String(kGroup));
    preferences->setValue(QLatin1String(kOpenKey), open);
    // The place is stored with the flag each time, so a window that is closed still reopens where
    // it last was.
    preferences->setValue(QLatin1String(kGeometryKey), saveGeometry());
}

} // namespace trelvane
