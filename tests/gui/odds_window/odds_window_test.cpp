// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "modal_answers.h"
#include "odds/hand_so_far.h"
#include "odds/odds_engine.h"
#include "odds/odds_situation.h"
#include "shell/application.h"
#include "shell/main_menu.h"
#include "shell/odds_window/odds_window.h"
#include "shell/settings/ini_settings_store.h"
#include "shell/tform1.h"
#include "side_window_run.h"

#include <memory>
#include <vector>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace trelvane;

namespace {

// Figures take a moment on a slow or busy machine; nothing here is timed.
constexpr int kPatience = 60000;

// The figures as the window writes them, straight from the engine.
QString figuresFor(const OddsQuestion& question) {
    // The window's text is compared exactly, and the figures come from random hands, so the seed
    // has to give the same draws as in the window. It is the number that start() hands to the run;
    // change both together.
    const OddsFigures f = computeOdds(question, OddsOptions{.seed = 20261224});
    // Turns a share into a percentage with one decimal: 0.4567 becomes "45.7%".
    auto percent = [](double x) { return QString::number(x * 100, 'f', 1) + "%"; };
    return "Win " + percent(f.win) + "   Tie " + percent(f.tie) + "   Equity " + percent(f.equity);
}

} // namespace

// A test calls start(), then openOdds(), and reads the lines after waitForFigures(), because a
// click on the table only queues the new computation. Expected figures come from
// questionFromTable() and figuresFor(), so the window is checked against the table's state and the
// engine. A test may end its run and start another; both use the same folders, which is how the
// remembered window is tested.
class OddsWindowTest : public QObject {
    Q_OBJECT

private:
    // Declared before run_ and so destroyed after it: the program still has its folders while it
    // shuts down.
    side_window::PrivateFolders folders_;
    // Empty until start(). window() and the helpers built on it dereference it unchecked, so they
    // may be used only during a run.
    std::unique_ptr<side_window::Run> run_;

    TForm1& window() { return run_->window; }
    const TableState& table() { return window().game().state(); }
    QPushButton* button(const char* name) {
        return window().findChild<QPushButton*>(QLatin1String(name));
    }
    // Null until the window has first been opened or restored. Closing it only hides it, so the
    // pointer can still be found afterwards. line() relies on a window being there.
    OddsWindow* odds() { return window().findChild<OddsWindow*>(); }
    QLabel* line(const char* name) { return odds()->findChild<QLabel*>(QLatin1String(name)); }
    QString lineText(const char* name) { return line(name)->text(); }
    // The lines the window shows, top to bottom.
    QStringList shownLines() {
        QStringList lines;
        for (const char* name : {"oddsMessage", "oddsNow", "oddsFigures", "oddsOpponents",
                                 "oddsPrecision", "oddsCall"}) {
            // A label also counts as invisible when its window is hidden, so a closed odds window
            // gives an empty list.
            if (line(name)->isVisible()) {
                lines << lineText(name);
            }
        }
        return lines;
    }

    void start() {
        // The new run is built before the assignment destroys an old one. Tests that start twice
        // therefore call run_.reset() first, so that the first run has ended and saved its state.
        run_ = std::make_unique<side_window::Run>(20261224u);
        window().show();
        QVERIFY(QTest::qWaitForWindowExposed(&window()));
    }
    void openOdds() {
        QTest::keyClick(&window(), Qt::Key_O);
        QVERIFY(odds());
        QVERIFY(QTest::qWaitForWindowExposed(odds()));
    }
    // The window looks at the hand once the click is over, then computes.
    void waitForFigures() {
        // The click has only queued the look at the hand. Without this call computing() could
        // still be false from the last round, and the wait would end at once with the old figures.
        QCoreApplication::processEvents();
        QTRY_VERIFY_WITH_TIMEOUT(!odds()->computing(), kPatience);
        QVERIFY(!lineText("oddsFigures").endsWith(QStringLiteral("…")));
    }
    void click(const char* name) { QTest::mouseClick(button(name), Qt::LeftButton); }

    // The question the table's own state gives, for the cards it shows.
    OddsQuestion questionFromTable() {
        const TableState& s = table();
        OddsQuestion q;
        q.own = {s.hand[Seat::You][0], s.hand[Seat::You][1]};
        // Hold'em only: rounds 1, 2, 3 and 4 show 0, 3, 4 and 5 board cards. In round 3, for
        // example, the loop below reads four slots from kBoardFirstSlot on.
        const int boardCards = s.bettingRound == 1 ? 0 : s.bettingRound + 1;
        for (int k = 0; k < boardCards; ++k) {
            q.board.push_back(s.board[static_cast<std::size_t>(kBoardFirstSlot + k)]);
        }
        for (Seat seat : kOpponents) {
            if (!s.folded[seat] && s.cash[seat] > 0) {
                // An empty entry is an opponent whose cards are all unknown. Seats that have
                // folded or have no cash left are not counted, so the size of the list is the
                // number the window names.
                q.opponents.emplace_back();
            }
        }
        return q;
    }

    QStringList tableShows() { return side_window::tableShows(window()); }

    // Three hands of checks, calls and a fold, with what the table shows and
    // the draws taken after every click.
    QStringList playThreeHands(bool withOdds) {
        QStringList seen;
        start();
        if (withOdds) {
            openOdds();
        }
        for (int hand = 0; hand < 3; ++hand) {
            for (int press = 0; press < 20 && !button("btnnew")->isEnabled(); ++press) {
                // The second hand folds at its third press if it lasts that long. Otherwise
                // presses 1, 4, 7 and so on, counted from 0, bet and the others check or call. The
                // choice rests on the counters alone, so both games get the same clicks.
                click(hand == 1 && press == 2 ? "btnpass" : press % 3 == 1 ? "btnbet" : "btnstay");
                // Lets the odds window do its queued work between two clicks, where it would have
                // the chance to disturb the game.
                QCoreApplication::processEvents();
                // The count of draws gives away an extra random number even when the labels still
                // happen to agree.
                seen << tableShows() << QString::number(run_->random.draws);
            }
            click("btnnew");
        }
        run_.reset();
        return seen;
    }

private slots:
    void initTestCase() { configureApplication(); }

    // New folders for each test, so a window remembered as open by one does not turn up in the
    // next.
    void init() { folders_.renew(); }
    void cleanup() { run_.reset(); }

    void theOddsStandRightAfterHistoryAndOpenWithO() {
        start();
        const QList<QAction*> top = window().menuBar()->actions();
        const auto history = std::find_if(top.begin(), top.end(), [](const QAction* a) {
            return a->objectName() == QLatin1String(kHistoryItem.name);
        });
        // The second half keeps the next line from reading past the end if the history item is the
        // last one.
        QVERIFY(history != top.end() && history + 1 != top.end());
        QCOMPARE((*(history + 1))->text(), QStringLiteral("Odds"));
        QCOMPARE(top.back()->objectName(), QLatin1String(kHelpItem.name));
        // The window is made on demand; before the first O there is none to find.
        QVERIFY(!odds());
        window().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window()));
        openOdds();
        QVERIFY(!odds()->isModal());
        // The table keeps the keys: C still checks.
        QCOMPARE(QApplication::activeWindow(), &window());
        const int round = table().bettingRound;
        QTest::keyClick(&window(), Qt::Key_C);
        QCOMPARE(table().bettingRound, round + 1);
        QVERIFY(!odds()->toolTip().isEmpty());
        QVERIFY(odds()->toolTip().contains("random hands"));
        odds()->close();
        QVERIFY(!odds()->isVisible());
        // The closed window comes back through the menu as well as through the key.
        window().menuBar()->findChild<QAction*>(QLatin1String(kOddsItem.name))->trigger();
        QVERIFY(odds()->isVisible());
    }

    void itFollowsAPlayedHand() {
        start();
        openOdds();
        waitForFigures();
        const TableState& s = table();
        const std::vector<Card> hole = {s.hand[Seat::You][0], s.hand[Seat::You][1]};
        QCOMPARE(lineText("oddsNow"), "Now: " + QString::fromStdString(handSoFar(hole)));
        QCOMPARE(lineText("oddsFigures"), figuresFor(questionFromTable()));
        QCOMPARE(lineText("oddsOpponents"), QStringLiteral("against 5 opponents"));
        // Only the form is checked here: one digit on each side of the point, so "± 0.4%" passes
        // and "± 12.3%" does not.
        QVERIFY(QRegularExpression(QStringLiteral("^± \\d\\.\\d%$"))
                    .match(lineText("oddsPrecision"))
                    .hasMatch());

        // Round by round the window shows the cards the table has turned up.
        for (int press = 0; press < 20 && !button("btnnew")->isEnabled(); ++press) {
            click("btnstay");
            waitForFigures();
            // The click may have ended the hand, and then there are no figures to compare. The
            // message for that case is checked after the loop.
            if (button("btnnew")->isEnabled()) {
                break;
            }
            const OddsQuestion q = questionFromTable();
            std::vector<Card> yours = q.own;
            yours.insert(yours.end(), q.board.begin(), q.board.end());
            QCOMPARE(lineText("oddsNow"), "Now: " + QString::fromStdString(handSoFar(yours)));
            QCOMPARE(lineText("oddsFigures"), figuresFor(q));
            QCOMPARE(lineText("oddsOpponents"),
                     q.opponents.size() == 1
                         ? QStringLiteral("against 1 opponent")
                         : QStringLiteral("against %1 opponents").arg(q.opponents.size()));
            if (button("btnstay")->text() == QStringLiteral("Call")) {
                const int call = table().amountToCall;
                const int pot = table().pot;
                QCOMPARE(lineText("oddsCall"),
                         QStringLiteral("To call $%1 into a pot of $%2: you need %3%")
                             .arg(call)
                             .arg(pot)
                             .arg(QString::number(100.0 * call / (pot + call), 'f', 1)));
            } else {
                QVERIFY(!line("oddsCall")->isVisible());
            }
        }
        QCOMPARE(shownLines(),
                 QStringList{"The hand is over: the odds come back with the next hand."});
    }

    void theCallLineShowsWhatAnOpenBetCosts() {
        start();
        openOdds();
        bool called = false;
        // Whether an opponent bets depends on the cards, so the test plays on, checking only,
        // until a bet comes. Forty hands are the limit, and the last check fails if none of them
        // brought one.
        for (int hand = 0; hand < 40 && !called; ++hand) {
            for (int press = 0; press < 20 && !button("btnnew")->isEnabled(); ++press) {
                waitForFigures();
                if (button("btnstay")->text() == QStringLiteral("Call")) {
                    const int call = table().amountToCall;
                    const int pot = table().pot;
                    QCOMPARE(lineText("oddsCall"),
                             QStringLiteral("To call $%1 into a pot of $%2: you need %3%")
                                 .arg(call)
                                 .arg(pot)
                                 .arg(QString::number(100.0 * call / (pot + call), 'f', 1)));
                    QVERIFY(line("oddsCall")->isVisible());
                    click("btnstay");
                    waitForFigures();
                    // Another player may raise after the call, which leaves a new amount to pay.
                    // The line must be gone only when the button no longer says "Call".
                    if (button("btnstay")->text() != QStringLiteral("Call")) {
                        QVERIFY(!line("oddsCall")->isVisible());
                    }
                    called = true;
                    break;
                }
                QVERIFY(!line("oddsCall")->isVisible());
                click("btnstay");
            }
            if (!called) {
                // Does nothing when the hand is over already; otherwise it plays the hand on, so
                // that the next one can be dealt.
                for (int press = 0; press < 20 && !button("btnnew")->isEnabled(); ++press) {
                    click("btnstay");
                }
                click("btnnew");
            }
        }
        QVERIFY(called);
    }

    void oldFiguresAreGreyedWhileNewOnesAreComputed() {
        start();
        openOdds();
        waitForFigures();
        const QString before = lineText("oddsFigures");
        click("btnstay");
        // Only the window's own queued look at the hand, not the figures after it.
        QCoreApplication::sendPostedEvents(odds(), QEvent::MetaCall);
        QVERIFY(odds()->computing());
        // The old figures stay readable, with the mark at their end, until the new ones replace
        // them.
        QCOMPARE(lineText("oddsFigures"), before + QStringLiteral("…"));
        QVERIFY(!line("oddsFigures")->isEnabled());
        QVERIFY(lineText("oddsOpponents").endsWith(QStringLiteral("…")));
        QVERIFY(lineText("oddsPrecision").endsWith(QStringLiteral("…")));
        QVERIFY(odds()->accessibleName().contains("computing"));
        waitForFigures();
        QVERIFY(line("oddsFigures")->isEnabled());
        QVERIFY(!odds()->accessibleName().contains("computing"));
    }

    void itShowsNoFiguresAfterAFold() {
        start();
        openOdds();
        waitForFigures();
        click("btnpass");
        QTRY_COMPARE_WITH_TIMEOUT(shownLines(),
                                  QStringList{"You folded: the odds come back with the next hand."},
                                  kPatience);
        QVERIFY(!odds()->computing());
        click("btnnew");
        // The figures line is hidden after a fold, so its return shows that the window has noticed
        // the new hand. Only then is there something to wait for.
        QTRY_VERIFY_WITH_TIMEOUT(line("oddsFigures")->isVisible(), kPatience);
        waitForFigures();
        QVERIFY(!line("oddsMessage")->isVisible());
    }

    void itFollowsSevenCardStud() {
        start();
        // Must exist before the click, which asks for confirmation before it starts the new game.
        ModalAnswers yes(QMessageBox::Yes);
        window().N7cardstud1Click();
        // The question box may have taken the focus, and the O that opens the odds goes to the
        // table's window.
        window().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window()));
        openOdds();
        waitForFigures();
        const TableState& s = table();
        // On third street the player has three cards and knows them all. Of each opponent only the
        // third card goes into the question, as the first two lie face down.
        const std::vector<Card> own(s.hand[Seat::You].begin(), s.hand[Seat::You].begin() + 3);
        QCOMPARE(lineText("oddsNow"), "Now: " + QString::fromStdString(handSoFar(own)));
        OddsQuestion q;
        q.variant = Variant::SevenCardStud;
        q.own = own;
        for (Seat seat : kOpponents) {
            q.opponents.push_back({s.hand[seat][2]}); // the up card of third street
        }
        QCOMPARE(lineText("oddsFigures"), figuresFor(q));
    }

    void eachLineReachesAssistiveTechnology() {
        start();
        openOdds();
        waitForFigures();
        for (const char* name : {"oddsNow", "oddsFigures", "oddsOpponents", "oddsPrecision"}) {
            QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(line(name));
            QVERIFY(shown);
            QCOMPARE(shown->text(QAccessible::Name), lineText(name));
        }
        // With the figures ready, the name is the bare title again, without the note about
        // computing.
        QCOMPARE(QAccessible::queryAccessibleInterface(odds())->text(QAccessible::Name),
                 QStringLiteral("Odds"));
    }

    // The same seed plays the same game, label for label and draw for draw,
    // whether the window is open or not.
    void openingItChangesNothingInTheGame() {
        // The run without the window has to come first. Both share the folders, and a run that
        // ended with the window open would bring it back in the next one.
        const QStringList without = playThreeHands(false);
        const QStringList with = playThreeHands(true);
        QCOMPARE(with, without);
    }

    void closingItStopsTheWork() {
        start();
        openOdds();
        // Closes without waiting for the figures, so that a computation may still be under way.
        odds()->close();
        QVERIFY(!odds()->computing());
        // A closed window must not take up the work again when the hand moves on; the events are
        // processed so that a queued look would show.
        click("btnstay");
        QCoreApplication::processEvents();
        QVERIFY(!odds()->computing());
    }

    void itRemembersWhetherItWasOpenAndWhere() {
        start();
        openOdds();
        odds()->setGeometry(QRect(70, 60, 420, 190));
        // Read back rather than taken from the numbers above, since the window system may have the
        // last word on the place and size.
        const QRect placed = odds()->geometry();
        run_.reset(); // the game ends with the window open

        start();
        // odds() is tested first because the pointer is null until the window has been restored.
        QTRY_VERIFY_WITH_TIMEOUT(odds() && odds()->isVisible(), kPatience);
        QCOMPARE(odds()->geometry(), placed);
        odds()->close();
        run_.reset();

        start();
        // Restoring may happen a little after the start, so an immediate check would pass even if
        // the window were still to come.
        QTest::qWait(50);
        QVERIFY(!odds());
        // Nothing of it goes into the game's own settings file.
        QFile settings(folders_.config().filePath(QStringLiteral("trelvane/holdem.ini")));
        QVERIFY(settings.open(QIODevice::ReadOnly));
        QVERIFY(!settings.readAll().contains("Odds"));
        QVERIFY(QFile::exists(folders_.config().filePath(QStringLiteral("trelvane/trelvane.ini"))));
    }

    // Quitting the program is not closing the window: it comes back, where it was.
    void itIsRememberedOpenAcrossAQuit() {
        start();
        openOdds();
        odds()->setGeometry(QRect(80, 70, 420, 190));
        const QRect placed = odds()->geometry();
        // Unlike odds()->close() in the test before, this ends the whole program, and the closing
        // that follows must not be remembered as the user's wish.
        QTest::keyClick(&window(), Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(!window().isVisible());
        // As the application does once its last window has closed.
        QApplication::closeAllWindows();
        QCoreApplication::processEvents();
        run_.reset();

        start();
        QTRY_VERIFY_WITH_TIMEOUT(odds() && odds()->isVisible(), kPatience);
        QCOMPARE(odds()->geometry(), placed);
    }

    void theSituationHoldsOnlyWhatTheTableShowed() {
        // Stud, fourth street: Geek folded with two up cards, Master has no cash left.
        HandRecord hand;
        hand.variant = Variant::SevenCardStud;
        hand.ante = 1;
        // The 3 is Master's cash: the ante of 1 and the call of 2 on third street use it up.
        hand.cashBefore = {100, 100, 100, 3, 100, 100};
        hand.dealtIn = {true, true, true, true, true, true};
        Street third;
        third.round = 1;
        third.dealt[Seat::You] = {Card{0, 12}, Card{1, 12}, Card{2, 2}};
        third.dealt[Seat::Freak] = {Card{3, 5}};
        third.dealt[Seat::Geek] = {Card{3, 6}};
        third.dealt[Seat::Master] = {Card{3, 7}};
        third.dealt[Seat::Champ] = {Card{3, 8}};
        third.dealt[Seat::Pinhead] = {Card{3, 9}};
        third.actions = {{Seat::You, ActionKind::Bet, 2, 2},
                         {Seat::Master, ActionKind::Call, 2, 2}};
        Street fourth;
        fourth.round = 2;
        fourth.dealt[Seat::You] = {Card{0, 0}};
        fourth.dealt[Seat::Geek] = {Card{2, 6}};
        fourth.actions = {{Seat::You, ActionKind::Check, 0, 0},
                          {Seat::Freak, ActionKind::Bet, 4, 4},
                          {Seat::Geek, ActionKind::Fold, 0, 0}};
        // The streets are copied into the record, so later changes have to go through hand.streets
        // and not through the local variables.
        hand.streets = {third, fourth};

        const OddsSituation s = oddsSituation(&hand);
        QVERIFY(s.notInHand.empty());
        QCOMPARE(s.question.own.size(), std::size_t{4});
        QCOMPARE(s.question.opponents.size(), std::size_t{3}); // Freak, Champ, Pinhead
        QVERIFY((s.question.opponents[0] == std::vector<Card>{Card{3, 5}}));
        // Cards that were seen but belong to nobody still in the count: Geek's two and Master's
        // one. They cannot be dealt again, so the engine has to know them.
        QVERIFY((s.question.dead == std::vector<Card>{Card{3, 6}, Card{2, 6}, Card{3, 7}}));
        QCOMPARE(s.handSoFar, std::string("One pair Aces"));
        // Freak bet 4 and the player has put in nothing on this street, as a check costs nothing.
        QCOMPARE(s.toCall, 4);
        // Six antes of 1, the player's bet of 2, Master's call of 2 and Freak's bet of 4 make 14.
        QCOMPARE(s.pot, 6 + 2 + 2 + 4);

        hand.streets[1].actions.push_back({Seat::You, ActionKind::Call, 4, 4});
        QCOMPARE(oddsSituation(&hand).toCall, 0);
        // 1 + 2 + 4 = 7 leaves the player with nothing, so a reason is given instead of odds,
        // although the player never folded.
        hand.cashBefore[Seat::You] = 7; // the ante, the bet and the call
        QCOMPARE(oddsSituation(&hand).notInHand,
                 std::string("You have no cash left in this hand: the showdown would leave you "
                             "out."));
        // No hand at all is a valid input and also gives a reason.
        QVERIFY(!oddsSituation(nullptr).notInHand.empty());
    }
};

QTEST_MAIN(OddsWindowTest)
#include "odds_window_test.moc"
