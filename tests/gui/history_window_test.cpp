// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/hand_text.h"
#include "seeded_random.h"
#include "shell/application.h"
#include "shell/hand_files.h"
#include "shell/history_window.h"
#include "shell/ini_settings_store.h"
#include "shell/main_menu.h"
#include "shell/tform1.h"

#include <memory>
#include <string>
#include <vector>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace trelvane;

namespace {

// Drives a real main window with clicks and key presses, then checks that the history window's
// text, figures, clipboard copy and saved files agree with the hands the game has recorded. The
// expected text is mostly rebuilt by textOfTheRun from the window's own hand records, so it holds
// whatever cards are dealt. init has to point the environment at fresh folders before start builds
// a Run, since the window works with settings and data from there. cleanup destroys the Run while
// its folders still exist.
class Silence final : public SoundPlayer {
public:
    void play(Sound, bool) override {}
};

// The program's kind of generator with a fixed seed, counting its draws.
class CountedRandom final : public RandomSource {
public:
    int next() override {
        ++draws;
        return seeded.next();
    }
    // Passed on without touching draws, which counts calls of next alone. A call here reaches the
    // inner generator, so the starting seed above holds only until then.
    void seed(std::int64_t seconds) override { seeded.seed(seconds); }

    testing::SeededRandom seeded{20261222u};
    int draws = 0;
};

// A main window of its own settings and data folders.
struct Run {
    IniSettingsStore settings;
    Silence sounds;
    CountedRandom random;
    // Declared last because it is handed the three members above: they are built before it and
    // destroyed after it.
    TForm1 window{settings, sounds, random};
};

// A file that can't be opened gives a null string, which compares equal to an empty one, so a
// missing file is noticed only where the expected text has something in it.
QString readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

class HistoryWindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> config_;
    std::unique_ptr<QTemporaryDir> data_;
    // Declared after the folders, so even without cleanup it would be destroyed before they are
    // removed.
    std::unique_ptr<Run> run_;

    // Needs start to have run in the same test, because run_ is empty after each cleanup.
    TForm1& window() { return run_->window; }
    QPushButton* button(const char* name) {
        return window().findChild<QPushButton*>(QLatin1String(name));
    }
    // Null until the window is first opened, which the first test relies on. It looks the window
    // up among the main window's children on each call.
    HistoryWindow* history() { return window().findChild<HistoryWindow*>(); }
    QString handsFolder() const { return data_->filePath(QStringLiteral("trelvane/hands")); }

    // A QVERIFY that fails in a helper leaves only the helper: the test is marked as failed, but
    // its caller runs on.
    void start() {
        run_ = std::make_unique<Run>();
        window().show();
        QVERIFY(QTest::qWaitForWindowExposed(&window()));
    }
    void pressH() { QTest::keyClick(&window(), Qt::Key_H); }

    // Checks, or calls, until the hand is over.
    void playToTheEnd() {
        // An enabled Deal button is the sign that the hand is over. The limit of 20 presses ends
        // the loop if that never happens, and the check after it then fails.
        for (int press = 0; press < 20 && !button("btnnew")->isEnabled(); ++press) {
            QTest::mouseClick(button("btnstay"), Qt::LeftButton);
        }
        QVERIFY(button("btnnew")->isEnabled());
    }

    QString textOfTheRun() const {
        QString text;
        for (const HandRecord& hand : run_->window.history().hands()) {
            // One newline goes between hands and none before the first. A hand's text brings its
            // own final newline, so two hands end up with one blank line between them.
            text += (text.isEmpty() ? "" : "\n") + QString::fromStdString(handText(hand));
        }
        return text;
    }

    // Every label, button and menu item of the table as it stands.
    QStringList tableShows() {
        QStringList shown;
        for (const QLabel* label : window().findChildren<QLabel*>()) {
            // findChildren also descends into the history window, whose labels and buttons would
            // make the list differ once it is open. Comparing window() keeps to the table's own
            // controls.
            if (label->window() == &window()) {
                shown << label->objectName() + "=" + label->text() + "@" +
                             QString::number(label->x());
            }
        }
        for (const QPushButton* b : window().findChildren<QPushButton*>()) {
            if (b->window() == &window()) {
                // A disabled Deal button reads "btnnew=Deal-", an enabled one "btnnew=Deal+".
                shown << b->objectName() + "=" + b->text() + (b->isEnabled() ? "+" : "-");
            }
        }
        for (const QAction* a : window().menuBar()->findChildren<QAction*>()) {
            shown << a->objectName() + (a->isChecked() ? "*" : "") + (a->isEnabled() ? "+" : "-");
        }
        return shown;
    }

private slots:
    void initTestCase() { configureApplication(*qApp); }

    void init() {
        config_ = std::make_unique<QTemporaryDir>();
        data_ = std::make_unique<QTemporaryDir>();
        QVERIFY(config_->isValid() && data_->isValid());
        // Must be set before a Run is built. Assigning new folders above has already deleted those
        // of the previous test.
        qputenv("XDG_CONFIG_HOME", config_->path().toLocal8Bit());
        qputenv("XDG_DATA_HOME", data_->path().toLocal8Bit());
    }
    void cleanup() { run_.reset(); }

    void theHistoryStandsBeforeHelpAndOpensWithH() {
        start();
        const QList<QAction*> top = window().menuBar()->actions();
        QCOMPARE(top.at(top.size() - 3)->text(), QStringLiteral("History"));
        QCOMPARE(top.back()->objectName(), QLatin1String(kHelpItem.name));
        QVERIFY(!history());
        pressH();
        QVERIFY(history());
        QVERIFY(history()->isVisible());
        QVERIFY(!history()->isModal());
        history()->close();
        window().menuBar()->findChild<QAction*>(QLatin1String(kHistoryItem.name))->trigger();
        QVERIFY(history()->isVisible());
    }

    void openingItChangesNothingOnTheTable() {
        start();
        QTest::mouseClick(button("btnbet"), Qt::LeftButton);
        // Taken after a bet, so the comparison covers a hand in progress and not just the opening
        // deal.
        const QStringList before = tableShows();
        const TableState state = window().game().state();
        // A matching count at the end shows that opening the history took no number from the
        // generator. An extra draw could change later cards without showing on the table yet.
        const int draws = run_->random.draws;

        pressH();
        QVERIFY(QTest::qWaitForWindowExposed(history()));
        history()->close();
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
        // The hand counts as dealt from the start, while the won and folded figures are still 0
        // because it isn't over.
        QCOMPARE(statistics->text(),
                 QStringLiteral("Hands dealt 1 | won 0 (0 at the showdown, 0 by folds) | "
                                "folded 0 | biggest pot won $0 | since the new game $0"));
        QVERIFY(history()->text().contains("*** HOLE CARDS ***\nDealt to You ["));
        QVERIFY(!history()->text().contains("*** FLOP ***"));

        QTest::mouseClick(button("btnstay"), Qt::LeftButton);
        // The window stays open throughout, so its text has to be refreshed by play itself and not
        // by opening it again.
        QCOMPARE(history()->text(), textOfTheRun());
        // Matches only if the player's check is the last action before the flop, with no line of
        // another seat in between.
        QVERIFY(history()->text().contains("You: checks\n*** FLOP *** ["));

        playToTheEnd();
        QCOMPARE(history()->text(), textOfTheRun());
        QVERIFY(history()->text().contains("*** SUMMARY ***\nTotal pot $"));
        QVERIFY(statistics->text().startsWith("Hands dealt 1 | won "));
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
        // Reads the full range of characters through the accessibility interface, so a text cut
        // short there would differ.
        QCOMPARE(text->text(0, text->characterCount()), history()->text());
        QAccessibleInterface* figures = QAccessible::queryAccessibleInterface(
            history()->findChild<QLabel*>(QStringLiteral("statistics")));
        QVERIFY(figures->text(QAccessible::Name).contains("Hands dealt 1"));
    }

    void itCopiesAndSavesTheWholeText() {
        start();
        // Played before the window is opened: the copied text has to include actions that happened
        // while no history window existed.
        QTest::mouseClick(button("btnstay"), Qt::LeftButton);
        pressH();
        QTest::mouseClick(history()->findChild<QPushButton*>(QStringLiteral("copyHistory")),
                          Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text(), textOfTheRun());

        const QString saved = data_->filePath(QStringLiteral("saved.txt"));
        QVERIFY(history()->saveTo(saved));
        QCOMPARE(readAll(saved), textOfTheRun());
        QVERIFY(!history()->saveTo(data_->path())); // a folder is no file
    }

    void everyFinishedHandIsKeptInTheFileOfItsDay() {
        start();
        // Starting the program and dealing a hand doesn't create the folder. It appears once a
        // finished hand is written.
        QVERIFY(!QFile::exists(handsFolder()));
        playToTheEnd();
        // A copy, not a reference, because the list of hands grows when the next one is dealt and
        // could move its elements.
        const HandRecord first = window().history().hands().front();
        const QString file = window().handFiles().fileFor(first);
        QCOMPARE(QFileInfo(file).dir().path(), handsFolder());
        // Month and day are padded to two digits: year 2026, month 3, day 7 gives 2026-03-07.txt.
        QCOMPARE(QFileInfo(file).fileName(), QStringLiteral("%1-%2-%3.txt")
                                                 .arg(first.dealtAt.year)
                                                 .arg(first.dealtAt.month, 2, 10, QChar('0'))
                                                 .arg(first.dealtAt.day, 2, 10, QChar('0')));
        QCOMPARE(readAll(file), QString::fromStdString(handText(first)));

        QTest::mouseClick(button("btnnew"), Qt::LeftButton);
        QCOMPARE(readAll(file), QString::fromStdString(handText(first))); // not yet over
        playToTheEnd();
        QCOMPARE(readAll(file), textOfTheRun()); // one blank line between the two
        QCOMPARE(window().history().hands().size(), std::size_t{2});
    }

    void aRefusedWriteShowsItsLineAndPlayGoesOn() {
        // A file where the folder should be: nothing can be written there, even as root.
        QVERIFY(QDir().mkpath(data_->filePath(QStringLiteral("trelvane"))));
        // Has to stand in the way before start, so that the first finished hand already meets it.
        QFile blocker(handsFolder());
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();

        start();
        pressH();
        auto* failure = history()->findChild<QLabel*>(QStringLiteral("saveFailure"));
        QVERIFY(failure->isHidden());
        playToTheEnd();
        QVERIFY(failure->isVisible());
        QVERIFY(failure->text().startsWith("Hand #1 was not saved to " + handsFolder()));
        // The message has to fit its one line, so whatever reason follows the path may not bring a
        // line break.
        QCOMPARE(failure->text().count('\n'), 0);
        // A refused write doesn't drop the hand from the history: the text still holds it in full.
        QCOMPARE(history()->text(), textOfTheRun());

        // The game goes on: the next hand is dealt, played and refused in its turn.
        QTest::mouseClick(button("btnnew"), Qt::LeftButton);
        QVERIFY(!button("btnnew")->isEnabled());
        playToTheEnd();
        // The line now names the second hand, so each refusal replaces the message of the one
        // before.
        QVERIFY(failure->text().startsWith("Hand #2 was not saved to "));
        QCOMPARE(history()->text(), textOfTheRun());
        QVERIFY(history()->text().startsWith("Trelvane Hand #1: "));
        QVERIFY(history()->text().contains("\n\nTrelvane Hand #2: "));
    }
};

// Supplies main with a QApplication, which the widgets need. The moc include after it is required
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(HistoryWindowTest)
#include "history_window_test.moc"
