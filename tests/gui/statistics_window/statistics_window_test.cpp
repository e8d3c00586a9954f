// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/hand_text.h"
#include "modal_answers.h"
#include "shell/application.h"
#include "shell/main_menu.h"
#include "shell/settings/ini_settings_store.h"
#include "shell/statistics_window/hand_database.h"
#include "shell/statistics_window/statistics_chart.h"
#include "shell/statistics_window/statistics_window.h"
#include "shell/tform1.h"
#include "side_window_run.h"

#include <memory>
#include <string>
#include <unistd.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTest>

using namespace trelvane;

namespace {

// An unreadable or missing file comes back as empty bytes, so a comparison with a text that isn't
// empty fails rather than crashes.
QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Makes the folder first, because a test may write here before the game has run in its new data
// folder. QVERIFY returns only from this helper: a failed open marks the test as failed, but the
// caller runs on to its next line.
void writeAll(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// What a screen reader is told a widget is called.
QString spoken(QWidget* widget) {
    QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(widget);
    // A widget with no accessible interface yields a null pointer; the empty string then fails the
    // comparison that asked for it.
    return shown ? shown->text(QAccessible::Name) : QString();
}

} // namespace

// Drives the real main window and reads the statistics window through its lists of lines, its
// labels and its charts. Each test begins with start(), usually goes on to openStatistics() and
// playToTheEnd(), and ends with cleanup() dropping the run. A test that needs a second run resets
// run_ and calls start() again: the folders stay the same in between, so the database, the day
// files and the kept choices carry over. Figures for all hands arrive from a background reader,
// hence the QTRY checks on them.
class StatisticsWindowTest : public QObject {
    Q_OBJECT

private:
    side_window::PrivateFolders folders_;
    // Declared after folders_, so it is destroyed before them and the window never outlives the
    // folders it writes in. Null outside a run: window() and all that is built on it need start()
    // first.
    std::unique_ptr<side_window::Run> run_;

    TForm1& window() { return run_->window; }
    QPushButton* button(const char* name) {
        return window().findChild<QPushButton*>(QLatin1String(name));
    }
    // Looked up by type among the main window's children; null until the window is first opened.
    StatisticsWindow* statistics() { return window().findChild<StatisticsWindow*>(); }
    QString databasePath() const {
        return folders_.data().filePath(QStringLiteral("trelvane/hands.sqlite"));
    }
    // A day is written as in the file's name: "2026-12-20" gives trelvane/hands/2026-12-20.txt in
    // the data folder.
    QString dayFile(const char* day) const {
        return folders_.data().filePath(
            QStringLiteral("trelvane/hands/%1.txt").arg(QLatin1String(day)));
    }

    // The fixed default seed lets a test count on the same cards at every start; another seed
    // gives other hands. make_unique builds the new run before the assignment drops an old one, so
    // a test that starts twice resets run_ first, or two runs would share the folders.
    void start(std::uint32_t seed = 20261223u) {
        run_ = std::make_unique<side_window::Run>(seed);
        window().show();
        QVERIFY(QTest::qWaitForWindowExposed(&window()));
    }
    // Opens the window and waits for the database's figures.
    void openStatistics() {
        // Must be asked before the key press, which creates the window. Only a first opening waits
        // for exposure; later ones need just be visible.
        const bool first = !statistics();
        // A window's shortcuts answer only while it is active, and an open statistics window may
        // have taken that from it.
        QApplication::setActiveWindow(&window());
        QTest::keyClick(&window(), Qt::Key_S);
        QVERIFY(statistics());
        QVERIFY(!first || QTest::qWaitForWindowExposed(statistics()));
        QVERIFY(statistics()->isVisible());
        // Runs the event loop until the reader's answer is in, so callers may compare the figures
        // straight away.
        QTRY_VERIFY(statistics()->upToDate());
    }
    void playToTheEnd() {
        // The button is checked before each press, so a hand that is already over gets none. The
        // limit of 20 makes a hand that never ends fail on the check below instead of looping for
        // ever.
        for (int press = 0; press < 20 && !button("btnnew")->isEnabled(); ++press) {
            QTest::mouseClick(button("btnstay"), Qt::LeftButton);
        }
        QVERIFY(button("btnnew")->isEnabled());
    }
    // The line expected for the first hand in the history, so it suits tests that look at that
    // hand alone. A gain gets a plus sign here: a net of 40 gives "Net result: +" and then
    // moneyText(40). Zero and losses get only what moneyText writes.
    QString netLine() {
        const HandRecord& hand = window().history().hands().front();
        const int net = netResult(hand, Seat::You);
        return QStringLiteral("Net result: ") + (net > 0 ? "+" : "") +
               QString::fromStdString(moneyText(net));
    }

    QStringList tableShows() { return side_window::tableShows(window()); }

private slots:
    void initTestCase() { configureApplication(); }

    // New folders for each test, so that no database, day file or kept choice reaches the next
    // one.
    void init() { folders_.renew(); }
    // Runs after a failed test too, so the window is gone before init() renews the folders.
    void cleanup() { run_.reset(); }

    void itStandsAfterHistoryAndOddsAndOpensWithS() {
        start();
        const QList<QAction*> top = window().menuBar()->actions();
        // The place of a menu in the bar by its object name, or -1 when it is not there.
        const auto at = [&top](const char* name) {
            for (qsizetype i = 0; i < top.size(); ++i) {
                if (top[i]->objectName() == QLatin1String(name)) {
                    return i;
                }
            }
            // Typed as qsizetype because both returns of a lambda without a declared type must
            // agree, and the index above is one.
            return qsizetype{-1};
        };
        // With History at place n, Odds must be at n + 1 and Statistics at n + 2, while Help stays
        // last.
        QCOMPARE(at(kStatisticsItem.name), at(kOddsItem.name) + 1);
        QCOMPARE(at(kOddsItem.name), at(kHistoryItem.name) + 1);
        QCOMPARE(at(kHelpItem.name), top.size() - 1);
        QCOMPARE(top[at(kStatisticsItem.name)]->text(), QStringLiteral("Statistics"));
        QVERIFY(!statistics());
        openStatistics();
        QVERIFY(!statistics()->isModal());
        statistics()->close();
        // The menu item is the second way in, tried after the key has opened the window and
        // close() has hidden it.
        window().menuBar()->findChild<QAction*>(QLatin1String(kStatisticsItem.name))->trigger();
        QVERIFY(statistics()->isVisible());
    }

    void openingItChangesNothingOnTheTable() {
        start();
        // A bet puts the hand in mid-play, where a disturbed table would show.
        QTest::mouseClick(button("btnbet"), Qt::LeftButton);
        const QStringList before = tableShows();
        const TableState state = window().game().state();
        // The number of random draws so far. One draw more would alter the cards to come even if
        // nothing on the table looked different yet.
        const int draws = run_->random.draws;

        openStatistics();
        // Another choice makes the window ask the database again, so this path is held to the same
        // rule as opening and closing.
        statistics()->findChild<QComboBox*>(QStringLiteral("variantChoice"))->setCurrentIndex(1);
        QTRY_VERIFY(statistics()->upToDate());
        statistics()->close();
        openStatistics();

        QCOMPARE(tableShows(), before);
        QVERIFY(window().game().state() == state);
        QCOMPARE(run_->random.draws, draws);
    }

    // The variant, limit and AI level chosen are those of the next run too.
    void theChoicesAreKeptForTheNextRun() {
        start();
        openStatistics();
        // Finds the box anew at each call: the boxes of the first run are destroyed with it, so a
        // pointer kept across the reset would dangle.
        auto choice = [this](const char* name) {
            return statistics()->findChild<QComboBox*>(QLatin1String(name));
        };
        choice("variantChoice")->setCurrentIndex(2);
        choice("aiLevelChoice")->setCurrentIndex(3);
        choice("opponentsChoice")->setCurrentIndex(2);
        // Variant 2 is seven card stud, AI level 3 stands for 50 and opponents 2 for the thinking
        // ones. The empty second field is the limit, whose box stays at 0.
        const HandSelection chosen{Variant::SevenCardStud, {}, 50, TableOpponents::Thinking};
        QCOMPARE(statistics()->selection(), chosen);
        // Ends the first run completely; what the second one shows can then only come from the
        // folders.
        run_.reset();
        start();
        openStatistics();
        QCOMPARE(choice("variantChoice")->currentIndex(), 2);
        QCOMPARE(choice("limitChoice")->currentIndex(), 0);
        QCOMPARE(choice("aiLevelChoice")->currentIndex(), 3);
        QCOMPARE(choice("opponentsChoice")->currentIndex(), 2);
        QCOMPARE(statistics()->selection(), chosen);
    }

    // Every figure is a line "label: value" for a screen reader too.
    void itFollowsAHandAsItIsPlayed() {
        start();
        openStatistics();
        // A hand is already on the table, but it counts only once it has ended.
        QCOMPARE(statistics()->allHandsLines().front(), QStringLiteral("Hands played: 0"));
        QCOMPARE(statistics()->thisGameLines().front(), QStringLiteral("Hands played: 0"));
        QVERIFY(statistics()->messageLines().isEmpty());

        playToTheEnd();
        // This figure comes through the database, so it may lag behind the hand's end and is
        // waited for.
        QTRY_COMPARE(statistics()->allHandsLines().front(), QStringLiteral("Hands played: 1"));
        QCOMPARE(statistics()->thisGameLines().front(), QStringLiteral("Hands played: 1"));
        QVERIFY(statistics()->allHandsLines().contains(netLine()));
        QVERIFY(statistics()->thisGameLines().contains(netLine()));
        // Nine figures, then a line for each of the five opponents, Pinhead's last.
        QCOMPARE(statistics()->allHandsLines().size(), 9 + 5);
        QVERIFY(statistics()->allHandsLines().last().startsWith("Pinhead: 1 hand, "));
        // How each opponent played it, the same from the database as from the game.
        const QStringList play = statistics()->allHandsPlay();
        QCOMPARE(play.size(), 5);
        QVERIFY2(play.front().startsWith("Freak: 1 hand, money in "), qPrintable(play.front()));
        QVERIFY(play.front().contains(", raised first "));
        QVERIFY(play.front().contains(", aggression "));
        QVERIFY(play.front().contains(", to the showdown "));
        QVERIFY(play.front().contains(", won there "));
        QVERIFY(play.last().startsWith("Pinhead: 1 hand, "));
        QCOMPARE(statistics()->thisGamePlay(), play);

        QStringList spokenLines;
        for (QLabel* label : statistics()->findChildren<QLabel*>()) {
            spokenLines << spoken(label);
        }
        QVERIFY(spokenLines.contains(QStringLiteral("Hands played: 1")));
        QVERIFY(spokenLines.contains(netLine()));

        const HandRecord& hand = window().history().hands().front();
        const auto* net = statistics()->findChild<StatisticsChart*>(QStringLiteral("netChart"));
        const auto* cash = statistics()->findChild<StatisticsChart*>(QStringLiteral("cashChart"));
        // The curve's last point is hand 1 with the player's net result.
        QCOMPARE(net->curve().back(), (CurvePoint{1, netResult(hand, Seat::You)}));
        // The cash curve has one point more than there are hands, because it starts at 0 with the
        // cash before the first. Someone who begins with 300 and wins 40 gives (0, 300) and (1,
        // 340).
        QCOMPARE(cash->curve(),
                 (std::vector<CurvePoint>{{0, hand.cashBefore[Seat::You]},
                                          {1, window().game().state().cash[Seat::You]}}));

        // A new game starts "This game" afresh; "All hands" keeps everything,
        // the hand it abandoned too.
        QTest::mouseClick(button("btnnew"), Qt::LeftButton);
        ModalAnswers yes;
        window().Texasholdem1Click();
        // Two hands: the one played out and the one just dealt, which the new game cut short.
        QTRY_COMPARE(statistics()->allHandsLines().front(), QStringLiteral("Hands played: 2"));
        QCOMPARE(statistics()->thisGameLines().front(), QStringLiteral("Hands played: 0"));
    }

    void aDamagedDatabaseIsNamedAndPlayGoesOn() {
        // Bytes that are no SQLite database, put in place before the start so that the game meets
        // them when it opens the file. They are kept here to compare with the file later.
        const QByteArray damage(8192, 'x');
        writeAll(databasePath(), damage);
        start();
        openStatistics();
        const QStringList messages = statistics()->messageLines();
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages.front().startsWith("The hand database is damaged: "),
                 qPrintable(messages.front()));
        QVERIFY(!messages.front().contains('\n'));
        auto* problem = statistics()->findChild<QLabel*>(QStringLiteral("databaseProblem"));
        QCOMPARE(spoken(problem), messages.front());

        playToTheEnd();
        const QString day = window().handFiles().fileFor(window().history().hands().front());
        // The day file does not depend on the database: it holds exactly the text of the one hand
        // played.
        QCOMPARE(readAll(day), QByteArray::fromStdString(handText(window().history().hands()[0])));
        QCOMPARE(readAll(databasePath()), damage);
        QCOMPARE(statistics()->thisGameLines().front(), QStringLiteral("Hands played: 1"));

        // Asked to, the game moves the file aside as it is and reads the day
        // files into a new one.
        auto* afresh = statistics()->findChild<QPushButton*>(QStringLiteral("startAfresh"));
        QVERIFY(afresh->isVisible());
        QTest::mouseClick(afresh, Qt::LeftButton);
        // The new database starts empty, so this one hand can only have come from the day file.
        QTRY_COMPARE(statistics()->allHandsLines().front(), QStringLiteral("Hands played: 1"));
        QTRY_VERIFY(statistics()->messageLines().isEmpty());
        QVERIFY(!afresh->isVisible());
        const QStringList aside = QDir(QFileInfo(databasePath()).path())
                                      .entryList({QStringLiteral("hands.sqlite.damaged-*")});
        // One file set aside, with the damaged bytes unchanged.
        QCOMPARE(aside.size(), 1);
        QCOMPARE(readAll(QFileInfo(databasePath()).path() + "/" + aside.front()), damage);
    }

    void aReadOnlyDatabaseIsNamedAndPlayGoesOn() {
        // File permissions do not bind root, so the refusal this test needs would not happen.
        if (geteuid() == 0) {
            QSKIP("root may write any file");
        }
        start();
        playToTheEnd();
        // The first run leaves a database with one hand in it and must be over before the file is
        // made read-only.
        run_.reset();
        QVERIFY(QFile::setPermissions(databasePath(), QFile::ReadOwner | QFile::ReadGroup));
        const QByteArray before = readAll(databasePath());

        start();
        openStatistics();
        QCOMPARE(statistics()->messageLines(),
                 QStringList{"The hand database " + databasePath() + " is read-only"});
        // Reading still works: this is the first run's hand. The hand played below counts in "This
        // game" but not in the file, whose bytes stay the same.
        QCOMPARE(statistics()->allHandsLines().front(), QStringLiteral("Hands played: 1"));
        playToTheEnd();
        QCOMPARE(statistics()->thisGameLines().front(), QStringLiteral("Hands played: 1"));
        QCOMPARE(readAll(databasePath()), before);
        const QString day = window().handFiles().fileFor(window().history().hands().back());
        // Only the end is compared, because the first run's hand may stand before this one in the
        // same day file.
        QVERIFY(readAll(day).endsWith(
            QByteArray::fromStdString(handText(window().history().hands().back()))));
    }

    // With no day files from before it, nothing opens the database until a
    // hand ends.
    void withoutDayFilesTheDatabaseWaitsForTheFirstHand() {
        start();
        // Reads the day files in and waits for the end of it, so that the check below does not
        // pass merely because the work had not begun.
        window().handDatabase().startReadIn();
        window().handDatabase().waitForReadIn();
        QVERIFY(!QFile::exists(databasePath()));
        playToTheEnd();
        QVERIFY(QFile::exists(databasePath()));
        openStatistics();
        QCOMPARE(statistics()->allHandsLines().front(), QStringLiteral("Hands played: 1"));
    }

    // Day files from before the database are read in a moment after the
    // start; a hand that cannot be read back is named and skipped.
    void theDayFilesAreReadInAndABrokenHandIsNamed() {
        start();
        playToTheEnd();
        const QString day = window().handFiles().fileFor(window().history().hands().front());
        run_.reset();
        // SQLite keeps recent changes in the files beside the database, so all three go; the next
        // run then has only the day files to read from.
        for (const char* suffix : {"", "-wal", "-shm"}) {
            QFile::remove(databasePath() + QLatin1String(suffix));
        }
        QByteArray broken = readAll(day);
        // The new number tells the broken hand from the good one in the message; the missing words
        // "Total pot" are what make it unreadable. It goes into a day file of its own, so the good
        // hand stays intact.
        broken.replace("Trelvane Hand #1: ", "Trelvane Hand #977: ");
        broken.replace("Total pot", "Total");
        writeAll(dayFile("2026-12-20"), broken);

        start(7u); // another hand than the one already in the day file
        openStatistics();
        // Allows 10 seconds instead of the usual 5, since the reading in starts only a moment
        // after the window does.
        QTRY_VERIFY_WITH_TIMEOUT(statistics()->messageLines().contains(QStringLiteral(
                                     "Hand #977 in 2026-12-20.txt could not be read")),
                                 10000);
        // The good hand counts and the broken one does not. Hands read in belong to "All hands"
        // alone, so "This game" stays at 0.
        QTRY_COMPARE(statistics()->allHandsLines().front(), QStringLiteral("Hands played: 1"));
        QCOMPARE(statistics()->thisGameLines().front(), QStringLiteral("Hands played: 0"));
        QVERIFY(readAll(dayFile("2026-12-20")) == broken);
        auto* unreadable = statistics()->findChild<QLabel*>(QStringLiteral("unreadableHands"));
        QCOMPARE(spoken(unreadable),
                 QStringLiteral("Hand #977 in 2026-12-20.txt could not be read"));

        // Play goes on, and the new hand joins the one read in.
        playToTheEnd();
        QTRY_COMPARE(statistics()->allHandsLines().front(), QStringLiteral("Hands played: 2"));
    }

    // The hands of the game are all against classic opponents: choosing the
    // thinking ones leaves none, in both scopes and in the charts.
    void theKindOfOpponentsChoosesTheHands() {
        start();
        openStatistics();
        playToTheEnd();
        QTRY_COMPARE(statistics()->allHandsLines().front(), QStringLiteral("Hands played: 1"));
        const QStringList play = statistics()->allHandsPlay();
        auto* opponents = statistics()->findChild<QComboBox*>(QStringLiteral("opponentsChoice"));
        QCOMPARE(opponents->count(), 4);
        opponents->setCurrentIndex(2);
        QTRY_VERIFY(statistics()->upToDate());
        QCOMPARE(statistics()->allHandsLines().front(), QStringLiteral("Hands played: 0"));
        QCOMPARE(statistics()->thisGameLines().front(), QStringLiteral("Hands played: 0"));
        // With no hands there is nothing to take a share of, so a dash stands in place of the
        // figure.
        QVERIFY(statistics()->allHandsPlay().front().startsWith("Freak: 0 hands, money in -"));
        const auto* cash = statistics()->findChild<StatisticsChart*>(QStringLiteral("cashChart"));
        QVERIFY(cash->curve().empty());
        // The classic opponents bring the hand back with the same lines as before any choice was
        // made.
        opponents->setCurrentIndex(1);
        QTRY_VERIFY(statistics()->upToDate());
        QCOMPARE(statistics()->allHandsLines().front(), QStringLiteral("Hands played: 1"));
        QCOMPARE(statistics()->allHandsPlay(), play);
    }

    // While the database is slow to answer the old figures stay, greyed with
    // the chart, and the table plays on; the new ones come in their colours.
    void aSlowAnswerShowsTheOldFiguresGreyed() {
        start();
        openStatistics();
        playToTheEnd();
        QTRY_COMPARE(statistics()->allHandsLines().front(), QStringLiteral("Hands played: 1"));
        QVERIFY(!statistics()->allHandsGreyed());
        const QStringList before = statistics()->allHandsLines();
        auto* net = statistics()->findChild<StatisticsChart*>(QStringLiteral("netChart"));
        // Starts at zero, so the job that acquires it blocks until a release.
        QSemaphore slow;
        // Whatever fails below, the reader is let go before the window waits for it.
        const struct LetGo {
            // Declared after the semaphore and so destroyed before it. Its release also comes when
            // a failed check returns early; after a normal run it is a second release that nobody
            // waits for.
            QSemaphore& slow;
            ~LetGo() { slow.release(); }
        } letGo{slow};
        // Holds up the reader first, so the question raised by the choice on the next line has to
        // wait behind it.
        statistics()->reader().post([&slow](const BackgroundJob&) { slow.acquire(); });
        statistics()->findChild<QComboBox*>(QStringLiteral("variantChoice"))->setCurrentIndex(2);
        QTRY_VERIFY(statistics()->allHandsGreyed());
        QVERIFY(!statistics()->upToDate());
        QCOMPARE(statistics()->allHandsLines(), before);
        QVERIFY(!net->isEnabled());
        int greyed = 0;
        for (QLabel* label : statistics()->findChildren<QLabel*>()) {
            // Adds 1 for each disabled label with the old text. The total must be 1: only the
            // label under "All hands" is greyed.
            greyed += label->text() == before.front() && !label->isEnabled();
        }
        QCOMPARE(greyed, 1);
        QTest::mouseClick(button("btnnew"), Qt::LeftButton);
        // The second hand is dealt while the reader is still held, so the table does not wait for
        // the database.
        QCOMPARE(window().history().hands().size(), std::size_t{2});
        slow.release();
        QTRY_VERIFY(statistics()->upToDate());
        QVERIFY(!statistics()->allHandsGreyed());
        QVERIFY(net->isEnabled());
        // The variant chosen above is seven card stud, and the hand played was of another.
        QCOMPARE(statistics()->allHandsLines().front(), QStringLiteral("Hands played: 0"));
    }
};

// Creates a QApplication before the tests run, which widgets need.
QTEST_MAIN(StatisticsWindowTest)
#include "statistics_window_test.moc"
