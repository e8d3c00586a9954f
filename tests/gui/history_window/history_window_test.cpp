// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/hand_text.h"
#include "shell/application.h"
#include "shell/history_window/hand_files.h"
#include "shell/history_window/history_window.h"
#include "shell/main_menu.h"
#include "shell/settings/ini_settings_store.h"
#include "shell/tform1.h"
#include "side_window_run.h"
#include "store/database.h"

#include <memory>
#include <string>
#include <vector>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>

using namespace trelvane;

namespace {

// Plays real hands through the main window by clicks and keys and checks what the history window
// shows, saves and reports. Each test gets fresh private folders, may put obstacles in them, and
// only then calls start(), which builds and shows the game. The expected text is made from the
// game's own hand records, and the window, the clipboard and the day files are all compared with
// it. Failures to save are brought about by putting a file or a folder where the other kind
// belongs.
QString readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

class HistoryWindowTest : public QObject {
    Q_OBJECT

private:
    // Declared before run_, so that it is destroyed after it and the folders outlast the window
    // that uses them.
    side_window::PrivateFolders folders_;
    std::unique_ptr<side_window::Run> run_;

    // Valid only between start() and cleanup(); outside that run_ is null.
    TForm1& window() { return run_->window; }
    QPushButton* button(const char* name) {
        return window().findChild<QPushButton*>(QLatin1String(name));
    }
    // Null until the window has been opened for the first time. Closing it does not remove it, so
    // it can be found and shown again.
    HistoryWindow* history() { return window().findChild<HistoryWindow*>(); }
    QString handsFolder() const {
        return folders_.data().filePath(QStringLiteral("trelvane/hands"));
    }

    // The game is built here and not in init(), so that a test can first lay a damaged or blocking
    // file in its folders.
    void start() {
        run_ = std::make_unique<side_window::Run>(20261222u);
        window().show();
        QVERIFY(QTest::qWaitForWindowExposed(&window()));
    }
    void pressH() { QTest::keyClick(&window(), Qt::Key_H); }

    // Checks, or calls, until the hand is over.
    void playToTheEnd() {
        // The New button is enabled only once a hand is over, which makes it the sign to stop. The
        // limit of 20 clicks turns a hand that never ends into a failed check below instead of an
        // endless loop.
        for (int press = 0; press < 20 && !button("btnnew")->isEnabled(); ++press) {
            QTest::mouseClick(button("btnstay"), Qt::LeftButton);
        }
        QVERIFY(button("btnnew")->isEnabled());
    }

    // The text expected everywhere, built from the records. The "\n" between two hands adds to the
    // line end that closes the first, which gives the blank line before "Trelvane Hand #2: ".
    QString textOfTheRun() const {
        QString text;
        for (const HandRecord& hand : run_->window.history().hands()) {
            text += (text.isEmpty() ? "" : "\n") + QString::fromStdString(handText(hand));
        }
        return text;
    }

    QStringList tableShows() { return side_window::tableShows(window()); }

private slots:
    void initTestCase() { configureApplication(); }

    // Runs before each test, so no hands, settings or obstacles carry over from the last one.
    void init() { folders_.renew(); }
    // Runs after a failed test too, and takes the window down before init() renews the folders
    // under it.
    void cleanup() { run_.reset(); }

    void theHistoryStandsBeforeHelpAndOpensWithH() {
        start();
        const QList<QAction*> top = window().menuBar()->actions();
        QAction* historyItem = window().menuBar()->findChild<QAction*>(kHistoryItem.name);
        QCOMPARE(historyItem->text(), QStringLiteral("History"));
        // After the menus; the other windows' items may stand between it and Help.
        QCOMPARE(top.indexOf(historyItem), static_cast<qsizetype>(kMainMenu.size()));
        QCOMPARE(top.back()->objectName(), QLatin1String(kHelpItem.name));
        // The window is not made in advance; the first H makes it.
        QVERIFY(!history());
        pressH();
        QVERIFY(history());
        QVERIFY(history()->isVisible());
        QVERIFY(!history()->isModal());
        // Closed first, so that the menu item has to bring it back by itself.
        history()->close();
        window().menuBar()->findChild<QAction*>(QLatin1String(kHistoryItem.name))->trigger();
        QVERIFY(history()->isVisible());
    }

    void openingItChangesNothingOnTheTable() {
        start();
        // A bet first, so that the table has more on it than a fresh deal.
        QTest::mouseClick(button("btnbet"), Qt::LeftButton);
        const QStringList before = tableShows();
        const TableState state = window().game().state();
        // An additional draw would change what comes later even if the table looked the same now,
        // so the draws are counted as well.
        const int draws = run_->random.draws;

        pressH();
        QVERIFY(QTest::qWaitForWindowExposed(history()));
        history()->close();
        // The second opening shows a window that already exists, which is another path than the
        // first.
        pressH();

        QCOMPARE(tableShows(), before);
        QVERIFY(window().game().state() == state);
        QCOMPARE(run_->random.draws, draws);
    }

    void itFollowsAHandAsItIsPlayed() {
        start();
        pressH();
        QVERIFY(QTest::qWaitForWindowExposed(history()));
        const auto* statistics = history()->findChild<QLabel*>(QStringLiteral("statistics"));
        // Hand 1 counts as dealt while it is still in play; the other figures stay at 0 until it
        // is over.
        QCOMPARE(statistics->text(),
                 QStringLiteral("Hands dealt 1 | won 0 (0 at the showdown, 0 by folds) | "
                                "folded 0 | biggest pot won $0 | since the new game $0"));
        QVERIFY(history()->text().contains("*** HOLE CARDS ***\nDealt to You ["));
        QVERIFY(!history()->text().contains("*** FLOP ***"));

        QTest::mouseClick(button("btnstay"), Qt::LeftButton);
        // Compared after a single click, with the hand unfinished: the text grows with each action
        // and not just at the end.
        QCOMPARE(history()->text(), textOfTheRun());
        QVERIFY(history()->text().contains("You: checks\n*** FLOP *** ["));

        playToTheEnd();
        QCOMPARE(history()->text(), textOfTheRun());
        QVERIFY(history()->text().contains("*** SUMMARY ***\nTotal pot $"));
        // How the hand ends is left open here, so only the start of the line is fixed.
        QVERIFY(statistics->text().startsWith("Hands dealt 1 | won "));
    }

    // Like a terminal: while the view is at the end it follows the play; once
    // scrolled back it stays where it was put. Its width stays as it opened.
    void itFollowsThePlayWhileItsViewIsAtTheEnd() {
        start();
        playToTheEnd();
        pressH();
        QVERIFY(QTest::qWaitForWindowExposed(history()));
        // As narrow as it goes, so that a longer line of figures would widen it.
        history()->resize(history()->minimumSizeHint().width(), history()->height());
        // Lets the resize take effect before the width is noted.
        QCoreApplication::processEvents();
        const int width = history()->width();
        // Figures in a larger hand are as a longer line of them would be.
        auto* figures = history()->findChild<QLabel*>(QStringLiteral("statistics"));
        QFont larger = figures->font();
        larger.setPointSizeF(larger.pointSizeF() * 3);
        figures->setFont(larger);
        auto* hands = history()->findChild<QPlainTextEdit*>(QStringLiteral("hands"));
        QScrollBar* bar = hands->verticalScrollBar();
        for (int hand = 2; hand <= 4; ++hand) {
            QTest::mouseClick(button("btnnew"), Qt::LeftButton);
            playToTheEnd();
            QCoreApplication::processEvents();
            // Without anything to scroll, value and maximum would both be 0 and the next check
            // would prove nothing.
            QVERIFY(bar->maximum() > 0);
            QCOMPARE(bar->value(), bar->maximum());
            QCOMPARE(history()->width(), width);
        }
        const QString newest = QStringLiteral("Trelvane Hand #4: ");
        // Looks up the text halfway down the view and checks that it comes after the heading of
        // hand 4. The end of the scroll bar must really show the newest hand.
        QVERIFY(hands->cursorForPosition(QPoint(4, hands->viewport()->height() / 2))
                    .block()
                    .position() > hands->toPlainText().indexOf(newest));

        // A third of the way up from the top counts as scrolled back. The next hand makes the text
        // longer, so the maximum may grow but the value must not move.
        bar->setValue(bar->maximum() / 3);
        const int scrolled = bar->value();
        QTest::mouseClick(button("btnnew"), Qt::LeftButton);
        playToTheEnd();
        QCoreApplication::processEvents();
        QCOMPARE(bar->value(), scrolled);
        QVERIFY(bar->maximum() > scrolled);
        QCOMPARE(history()->width(), width);

        // Back at the end, it follows again.
        bar->setValue(bar->maximum());
        QTest::mouseClick(button("btnnew"), Qt::LeftButton);
        playToTheEnd();
        QCoreApplication::processEvents();
        QCOMPARE(bar->value(), bar->maximum());
    }

    // The hand database that cannot take a hand is behind, says so with the
    // reason, and says when it has caught up; the day files have every hand.
    void itSaysWhenTheDatabaseIsBehindAndWhenItCaughtUp() {
        const QString database = folders_.data().filePath(QStringLiteral("trelvane/hands.sqlite"));
        QVERIFY(QDir().mkpath(database)); // a folder where the file should be
        start();
        pressH();
        auto* state = history()->findChild<QLabel*>(QStringLiteral("databaseState"));
        // Hidden as long as no hand has been refused, even though the database cannot be opened.
        QVERIFY(state->isHidden());
        playToTheEnd();
        QVERIFY(state->isVisible());
        QVERIFY2(state->text().startsWith("The hand database is behind by 1 hand, kept for it "
                                          "until it can take them: The hand database " +
                                          database + " cannot be used: "),
                 qPrintable(state->text()));
        // The second hand is refused too and joins the first, so the message goes from 1 hand to
        // 2.
        QTest::mouseClick(button("btnnew"), Qt::LeftButton);
        playToTheEnd();
        QVERIFY(state->text().startsWith("The hand database is behind by 2 hands"));

        // Clears the path, so that the database file can be made when the next hand ends.
        QVERIFY(QDir(database).removeRecursively());
        QTest::mouseClick(button("btnnew"), Qt::LeftButton);
        playToTheEnd();
        // Three hands are stored now, but the message counts only the two that waited; the third
        // went in at its own time.
        QCOMPARE(state->text(),
                 QStringLiteral("The hand database has caught up: 2 hands that waited are stored"));
        QCOMPARE(window().handDatabase().problem(), QString());
        // The good news stands for one hand; the end of the next one takes it away.
        QTest::mouseClick(button("btnnew"), Qt::LeftButton);
        playToTheEnd();
        QVERIFY(state->isHidden());
        // The day file has all four hands, including the two the database had to wait for.
        QCOMPARE(readAll(window().handFiles().fileFor(window().history().hands().front())),
                 textOfTheRun());
    }

    // A database the game will not write is off, and the window says why.
    void itSaysWhyTheDatabaseIsOff() {
        // The game has not started yet, so the folder has to be made here.
        QVERIFY(QDir().mkpath(folders_.data().filePath(QStringLiteral("trelvane"))));
        QFile damaged(folders_.data().filePath(QStringLiteral("trelvane/hands.sqlite")));
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        // Long enough for a database file, but without the header SQLite looks for.
        damaged.write(QByteArray(8192, 'x'));
        damaged.close();
        start();
        playToTheEnd();
        // Opened after the hand is over, so the window must pick up a state that was set before it
        // existed.
        pressH();
        auto* state = history()->findChild<QLabel*>(QStringLiteral("databaseState"));
        QVERIFY(state->isVisible());
        QVERIFY2(state->text().startsWith("The hand database is off, the day files keep every "
                                          "hand: The hand database is damaged: "),
                 qPrintable(state->text()));
        QTest::mouseClick(button("btnnew"), Qt::LeftButton);
        playToTheEnd();
        // Unlike a database that is behind, one that is off counts no waiting hands, and the
        // message stays the same after another hand.
        QVERIFY(state->text().startsWith("The hand database is off"));
    }

    // Ctrl+Q in the middle of a hand keeps the hand, abandoned, in the day
    // file and the database, as a new game would; holdem.ini stays as it was.
    void quittingInTheMiddleOfAHandKeepsItAsAbandoned() {
        start();
        QTest::mouseClick(button("btnstay"), Qt::LeftButton);
        QVERIFY(!button("btnnew")->isEnabled()); // still in play
        const QString settingsPath =
            folders_.config().filePath(QStringLiteral("trelvane/holdem.ini"));
        // Contents and time are both kept: a file written again with the same text would show only
        // in its time.
        const QString settings = readAll(settingsPath);
        const QDateTime written = QFileInfo(settingsPath).lastModified();
        QTest::qWait(20); // so that a write would show in the file's time

        QTest::keyClick(&window(), Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(!window().isVisible());
        // Quitting hides the window, but run_ still owns it, so its records and file paths can be
        // read.
        const HandRecord& hand = window().history().hands().front();
        QCOMPARE(hand.ending, HandEnding::Abandoned);
        const QString dayFile = readAll(window().handFiles().fileFor(hand));
        QCOMPARE(dayFile, textOfTheRun());
        QVERIFY(dayFile.contains("\nHand abandoned: the game was quit\n*** SUMMARY ***\n"));
        // Opened a second time, for reading only, so the count comes from what was stored and not
        // from the game's memory.
        Database stored(window().handDatabase().path().toStdString(), Database::Mode::ReadOnly);
        Statement abandoned(stored, "SELECT count(*) FROM hands WHERE ending = 'abandoned'");
        // A count gives one row even when nothing matches, so the number itself is checked next.
        QVERIFY(abandoned.step());
        QCOMPARE(abandoned.integer(0), std::int64_t{1});
        QCOMPARE(readAll(settingsPath), settings);
        QCOMPARE(QFileInfo(settingsPath).lastModified(), written);
    }

    void theTextReachesAssistiveTechnology() {
        start();
        pressH();
        auto* hands = history()->findChild<QPlainTextEdit*>(QStringLiteral("hands"));
        QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(hands);
        QVERIFY(shown);
        QVERIFY(!shown->text(QAccessible::Name).isEmpty());
        QAccessibleTextInterface* text = shown->textInterface();
        QVERIFY(text);
        // Asks for the full range of characters, since a screen reader must be able to reach the
        // whole history and not just the part in view.
        QCOMPARE(text->text(0, text->characterCount()), history()->text());
        QAccessibleInterface* figures = QAccessible::queryAccessibleInterface(
            history()->findChild<QLabel*>(QStringLiteral("statistics")));
        QVERIFY(figures->text(QAccessible::Name).contains("Hands dealt 1"));
    }

    void itCopiesAndSavesTheWholeText() {
        start();
        // One click leaves the hand unfinished, so copying and saving cover a hand still in play.
        QTest::mouseClick(button("btnstay"), Qt::LeftButton);
        pressH();
        QTest::mouseClick(history()->findChild<QPushButton*>(QStringLiteral("copyHistory")),
                          Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text(), textOfTheRun());

        const QString saved = folders_.data().filePath(QStringLiteral("saved.txt"));
        QVERIFY(history()->saveTo(saved));
        QCOMPARE(readAll(saved), textOfTheRun());
        QVERIFY(!history()->saveTo(folders_.data().path())); // a folder is no file
    }

    void everyFinishedHandIsKeptInTheFileOfItsDay() {
        start();
        // The folder does not exist before the first hand is over, so starting the game leaves no
        // trace of it.
        QVERIFY(!QFile::exists(handsFolder()));
        playToTheEnd();
        // A copy, because dealing the next hand adds to the list it comes from.
        const HandRecord first = window().history().hands().front();
        const QString file = window().handFiles().fileFor(first);
        QCOMPARE(QFileInfo(file).dir().path(), handsFolder());
        // Month and day are padded to two digits, so month 3 is written as 03 and the files sort
        // by date.
        QCOMPARE(QFileInfo(file).fileName(), QStringLiteral("%1-%2-%3.txt")
                                                 .arg(first.dealtAt.year)
                                                 .arg(first.dealtAt.month, 2, 10, QChar('0'))
                                                 .arg(first.dealtAt.day, 2, 10, QChar('0')));
        QCOMPARE(readAll(file), QString::fromStdString(handText(first)));

        QTest::mouseClick(button("btnnew"), Qt::LeftButton);
        // Hand 2 has been dealt but the file still holds hand 1 alone; a hand is written when it
        // ends.
        QCOMPARE(readAll(file), QString::fromStdString(handText(first))); // not yet over
        playToTheEnd();
        QCOMPARE(readAll(file), textOfTheRun()); // one blank line between the two
        QCOMPARE(window().history().hands().size(), std::size_t{2});
    }

    void aRefusedWriteShowsItsLineAndPlayGoesOn() {
        // A file where the folder should be: nothing can be written there, even as root.
        QVERIFY(QDir().mkpath(folders_.data().filePath(QStringLiteral("trelvane"))));
        QFile blocker(handsFolder());
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();

        start();
        pressH();
        auto* failure = history()->findChild<QLabel*>(QStringLiteral("saveFailure"));
        // Nothing has been written yet, so the blocked folder has not been noticed.
        QVERIFY(failure->isHidden());
        playToTheEnd();
        QVERIFY(failure->isVisible());
        QVERIFY(failure->text().startsWith("Hand #1 was not saved to " + handsFolder()));
        // The reason is joined to the message on one line, so the label keeps its height.
        QCOMPARE(failure->text().count('\n'), 0);
        // The window shows the records in memory, so a hand that could not be saved is still there
        // to read.
        QCOMPARE(history()->text(), textOfTheRun());

        // The game goes on: the next hand is dealt, played and refused in its turn.
        QTest::mouseClick(button("btnnew"), Qt::LeftButton);
        QVERIFY(!button("btnnew")->isEnabled());
        playToTheEnd();
        // The message is about the latest hand refused and replaces the one about hand 1.
        QVERIFY(failure->text().startsWith("Hand #2 was not saved to "));
        QCOMPARE(history()->text(), textOfTheRun());
        // Both hands are still shown, in the order they were played, although neither reached a
        // file.
        QVERIFY(history()->text().startsWith("Trelvane Hand #1: "));
        QVERIFY(history()->text().contains("\n\nTrelvane Hand #2: "));
    }
};

QTEST_MAIN(HistoryWindowTest)
#include "history_window_test.moc"
