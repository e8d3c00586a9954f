// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/history_window/history_window.h"

#include "history/hand_text.h"
#include "history/player_statistics.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QTextCursor>
#include <QVBoxLayout>

namespace trelvane {

namespace {

// Hands are kept apart by one blank line, as in the files on disk.
QString withSeparator(const HandRecord& hand) {
    // The separator belongs to the hand that follows it, so showHand() replaces the two together
    // when it rewrites a hand. Hand 1 has none and starts at the top.
    const QString text = QString::fromStdString(handText(hand));
    return hand.number > 1 ? QStringLiteral("\n") + text : text;
}

} // namespace

HistoryWindow::HistoryWindow(const HandHistory& history, QWidget* parent)
    : QWidget(parent, Qt::Window), history_(history) {
    setObjectName(QStringLiteral("HistoryWindow"));
    setWindowTitle(tr("Hand history"));

    statistics_ = new QLabel(this);
    statistics_->setObjectName(QStringLiteral("statistics"));
    statistics_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // A longer line of figures wraps rather than widening the window.
    statistics_->setWordWrap(true);

    hands_ = new QPlainTextEdit(this);
    hands_->setObjectName(QStringLiteral("hands"));
    hands_->setReadOnly(true);
    hands_->setLineWrapMode(QPlainTextEdit::NoWrap);
    hands_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    hands_->setAccessibleName(tr("Hands of this run"));
    hands_->setMinimumSize(560, 420);

    failure_ = new QLabel(this);
    failure_->setObjectName(QStringLiteral("saveFailure"));
    failure_->setWordWrap(true);
    // Takes no room in the layout until showWriteFailure() has something to say.
    failure_->hide();

    databaseState_ = new QLabel(this);
    databaseState_->setObjectName(QStringLiteral("databaseState"));
    databaseState_->setWordWrap(true);
    databaseState_->hide();

    auto* copy = new QPushButton(tr("&Copy all"), this);
    copy->setObjectName(QStringLiteral("copyHistory"));
    connect(copy, &QPushButton::clicked, this, &HistoryWindow::copyAll);
    auto* saveButton = new QPushButton(tr("&Save..."), this);
    saveButton->setObjectName(QStringLiteral("saveHistory"));
    connect(saveButton, &QPushButton::clicked, this, &HistoryWindow::save);
    auto* closeButton = new QPushButton(tr("Close"), this);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(copy);
    buttons->addWidget(saveButton);
    buttons->addStretch();
    buttons->addWidget(closeButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(statistics_);
    // The stretch of 1 gives the hands all the extra height when the window grows; the lines
    // around them keep their own.
    layout->addWidget(hands_, 1);
    layout->addWidget(failure_);
    layout->addWidget(databaseState_);
    // Needs hands_ to exist, since it connects to that view's scroll bar.
    followTheEnd();
    layout->addLayout(buttons);
}

QString HistoryWindow::text() const {
    return hands_->toPlainText();
}

bool HistoryWindow::saveTo(const QString& path) const {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return false;
    }
    const QByteArray bytes = text().toUtf8();
    // Counts bytes, not characters: one "é" is two bytes in UTF-8. The flush brings out an error
    // that buffering would hold back until after the answer.
    return file.write(bytes) == bytes.size() && file.flush();
}

void HistoryWindow::copyAll() const {
    QGuiApplication::clipboard()->setText(text());
}

void HistoryWindow::save() {
    const QString path = QFileDialog::getSaveFileName(
        this, tr("Save the hand history"), QDir::home().filePath(QStringLiteral("hands.txt")),
        tr("Text files (*.txt)"));
    // An empty path means that the player cancelled the dialog, which is no failure.
    if (!path.isEmpty() && !saveTo(path)) {
        QMessageBox::warning(this, windowTitle(),
                             tr("The history could not be saved to %1.").arg(path));
    }
}

void HistoryWindow::showWriteFailure(const QString& line) {
    failure_->setText(line);
    failure_->show();
}

void HistoryWindow::showDatabaseState(const QString& line) {
    databaseState_->setText(line);
    databaseState_->setVisible(!line.isEmpty());
}

// The text grows after it is laid out, not as it is inserted: the view goes
// to the new end once its range has grown, if it was at the end before.
void HistoryWindow::followTheEnd() {
    QScrollBar* bar = hands_->verticalScrollBar();
    // Scrolling up ends the following and scrolling back down to the end resumes it; no other
    // control is needed.
    connect(bar, &QScrollBar::valueChanged, this,
            [this, bar](int value) { following_ = value == bar->maximum(); });
    // Growth alone leaves the value as it was, so following_ still tells where the view stood
    // before. At 40 of 40, a range that grows to 43 moves the view to 43; at 25 of 40 it stays at
    // 25.
    connect(bar, &QScrollBar::rangeChanged, this, [this, bar](int, int maximum) {
        if (following_) {
            bar->setValue(maximum);
        }
    });
}

// While the window is closed the hands are only counted as changed; it catches
// up when it is shown.
void HistoryWindow::handUpdated(const HandRecord& hand) {
    if (!isVisible()) {
        stale_ = true;
        return;
    }
    // Must be asked before showHand(), which makes this hand the newest one.
    const bool newHand = hand.number != newestNumber_;
    showHand(hand);
    // The figures are worked out from all the hands each time, so they are renewed when a hand
    // begins or ends and not at every step of it.
    if (newHand) {
        showStatistics();
    }
}

void HistoryWindow::handEnded(const HandRecord&, const std::string&) {
    if (isVisible()) {
        showStatistics();
    }
}

void HistoryWindow::showEvent(QShowEvent* event) {
    // Catches up before the window is on view, so that the old text is not shown first.
    if (stale_) {
        rebuild();
    }
    QWidget::showEvent(event);
}

void HistoryWindow::rebuild() {
    hands_->clear();
    // Back to the state of an empty view: 0 is no hand's number, so the first hand below is added
    // and not taken for a rewrite. After the loop both fields describe the last hand, ready for
    // handUpdated() to go on from there.
    newestStart_ = 0;
    newestNumber_ = 0;
    for (const HandRecord& hand : history_.hands()) {
        showHand(hand);
    }
    showStatistics();
    // Set after the filling, because clearing and adding text can move the scroll bar and so
    // change the flag. The bar is moved now for the range it already has; growth that comes later
    // is followed through rangeChanged.
    following_ = true;
    QScrollBar* bar = hands_->verticalScrollBar();
    bar->setValue(bar->maximum());
    stale_ = false;
}

// Rewrites the newest hand in place, or adds the next one after it.
void HistoryWindow::showHand(const HandRecord& hand) {
    // A cursor of its own on the document leaves the player's selection cursor alone, and it can
    // write although the view is read-only, which stops only the user's edits.
    QTextCursor cursor(hands_->document());
    cursor.movePosition(QTextCursor::End);
    if (hand.number == newestNumber_) {
        // The anchor stays at the end while the position goes back, which selects the whole newest
        // hand; insertText() then replaces the selection. If hand 2 began at 120 and the text ends
        // at 300, 120 to 300 is rewritten and hand 1 is not touched.
        cursor.setPosition(newestStart_, QTextCursor::KeepAnchor);
    } else {
        // Taken before the insertion, so the start includes the separator line.
        newestStart_ = cursor.position();
        newestNumber_ = hand.number;
    }
    cursor.insertText(withSeparator(hand));
}

void HistoryWindow::showStatistics() {
    statistics_->setText(
        QString::fromStdString(statisticsLine(playerStatistics(history_.hands()))));
}

} // namespace trelvane
