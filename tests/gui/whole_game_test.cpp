// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "modal_answers.h"
#include "shell/main_menu.h"
#include "window_fixture.h"

#include <QApplication>

using namespace trelvane;

// Deal, game over and new games in the real window, through its own buttons
// and menu, with every modal box answered from a timer.
class WholeGameTest : public QObject, protected WindowFixture {
    Q_OBJECT

    void click(const char* name) { QTest::mouseClick(button(name), Qt::LeftButton); }

    // The names come out in the fixed order of this list, not in the order of the window, so an
    // expected list has to follow it: btnnew, btnstay, btnbet, btnpass.
    QStringList enabledButtons() const {
        QStringList enabled;
        for (const char* name : {"btnnew", "btnstay", "btnbet", "btnpass"}) {
            if (button(name)->isEnabled()) {
                enabled << QLatin1String(name);
            }
        }
        return enabled;
    }

    // Open means that all the items are enabled and shut that none is. A menu enabled only in part
    // fails both checks, so one is not the negation of the other.
    bool initialCashOpen() const {
        return enabledItems(kInitialCashItems).size() ==
               static_cast<qsizetype>(kInitialCashItems.size());
    }
    bool initialCashShut() const { return enabledItems(kInitialCashItems).isEmpty(); }

    // Ends the hand on the table the quickest way.
    void foldTheHand() {
        // The hand must still be running: a mouse click on a disabled button does nothing, and the
        // comparison then fails.
        click("btnpass");
        QCOMPARE(enabledButtons(), QStringList{"btnnew"});
    }

    // Plays the hand out checking and calling.
    void checkToTheEnd() {
        // Stops at once if the hand is already over. The bound of 40 turns a hand that never ends
        // into a failure instead of a hang.
        for (int clicks = 0; clicks < 40 && !button("btnnew")->isEnabled(); ++clicks) {
            click("btnstay");
        }
        QVERIFY(button("btnnew")->isEnabled());
    }

private slots:
    void initTestCase() { configureApplication(); }
    // Runs before each test creates its window, so the settings folder is already a new one when
    // the window's store is built.
    void init() { useFreshConfig(); }
    void cleanup() { closeWindow(); }

    // High stakes and little cash so that the game is soon over; a human who
    // raises whenever it can and calls otherwise.
    void aGameIsPlayedFromStartUpToGameOverAndIntoTheNext() {
        TForm1& w = startSeeded(20261222u);
        // Has to exist before the first click that can open a box, because the box blocks inside
        // that click until the timer answers it.
        const ModalAnswers answers;
        action("ante81")->trigger();
        action("N2001")->trigger();
        action("Genius1")->trigger();
        QCOMPARE(labelText("cash"), QStringLiteral("195"));

        int deals = 0;
        bool over = false;
        // Each pass makes one click, so 5000 bounds the clicks of the whole game, not its hands.
        for (int clicks = 0; clicks < 5000 && !over; ++clicks) {
            if (button("btnbet")->isEnabled() && table().cash[Seat::You] >= 2) {
                click("btnbet");
                continue;
            }
            if (button("btnstay")->isEnabled()) {
                click("btnstay");
                continue;
            }
            // Reached only when the human can neither raise nor call, which must mean that the
            // hand is over and a new deal is the one thing left to press.
            QCOMPARE(enabledButtons(), QStringList{"btnnew"});
            // The result and the cash are read before the press, since a deal that goes through
            // empties the result label, while game over must leave it as it was.
            const QString result = labelText("theresult");
            const bool humanBroke = table().cash[Seat::You] <= 0;
            click("btnnew");
            // The press that ends the game is counted as well, so handsDealt must match before it
            // is known whether a hand was dealt.
            ++deals;
            QCOMPARE(table().handsDealt, deals);
            // The click returns only after its box was answered, so a game over is already in the
            // list here.
            if (!answers.seen.isEmpty()) {
                over = true;
                QCOMPARE(answers.seen.size(), 1);
                QCOMPARE(answers.seen[0].caption, QStringLiteral("Game over"));
                QCOMPARE(answers.seen[0].text,
                         humanBroke ? QStringLiteral("You lose!") : QStringLiteral("You win!"));
                QCOMPARE(labelText("theresult"), result);
                break;
            }
            QCOMPARE(enabledButtons(), (QStringList{"btnstay", "btnbet", "btnpass"}));
            QCOMPARE(button("btnbet")->text(), QStringLiteral("Bet"));
            QVERIFY(initialCashShut());
            QCOMPARE(labelText("theresult"), QString());
            QCOMPARE(labelText("betsize"), QString::number(table().pot));
            // Compares and then leaves a full repaint behind, so it has to run after every deal:
            // leftovers of one hand would be gone by the next check.
            QVERIFY(showsOnlyTheState(w.canvas()));
            // Done once, in the first hand, so that the later hands are played with the changed
            // settings and their deals can store them.
            if (deals == 1) {
                action("Lighttable1")->trigger(); // the table is repainted in the middle of a hand
                action("cardflip1")->trigger();
            }
        }
        QVERIFY2(over, "the game never ended");
        // Had the game ended on the first press, the two toggles above would never have been
        // triggered and the stored values below would prove nothing.
        QVERIFY(deals > 1);
        // At game over not even btnnew can be pressed, so the way on is through the menu.
        QCOMPARE(enabledButtons(), QStringList{});
        QVERIFY(initialCashOpen());
        QCOMPARE(storedValue("Sound/cardflip").toString(), QStringLiteral("0"));
        QCOMPARE(storedValue("Background/Color").toString(), QStringLiteral("1"));

        // Only a new game leads on, with the cash chosen at game over.
        action("N5001")->trigger();
        QCOMPARE(labelText("cash"), QStringLiteral("495"));
        action("N7cardstud1")->trigger();
        QCOMPARE(answers.seen.size(), 2);
        QCOMPARE(answers.seen[1], (ModalAnswers::Box{"New 7 card stud game", "Are you sure?"}));
        QCOMPARE(table().variant, Variant::SevenCardStud);
        QCOMPARE(enabledButtons(), (QStringList{"btnstay", "btnbet", "btnpass"}));
        QVERIFY(initialCashOpen());
        // A new game puts a hand on the table without counting it, and it keeps the old count: the
        // next press of btnnew makes it deals + 1.
        QCOMPARE(table().handsDealt, deals);
        for (const char* name :
             {"lblfcash", "lblgcash", "lblmcash", "lblccash", "lblpinhcash", "cash"}) {
            QCOMPARE(labelText(name), QStringLiteral("495"));
        }
        // Fits the six labels above: 5 taken from 500 leaves 495, and six times 5 is 30.
        QCOMPARE(labelText("betsize"), QStringLiteral("30"));
        QCOMPARE(label("cash")->x(), 360);
        QVERIFY(showsOnlyTheState(w.canvas()));

        // And the new game is played like the first.
        checkToTheEnd();
        click("btnnew");
        QCOMPARE(table().handsDealt, deals + 1);
        QVERIFY(initialCashShut());
        QVERIFY(showsOnlyTheState(w.canvas()));
    }

    // A Deal after a hand that showed its cards leaves nothing of them behind.
    void dealWipesTheLastHand_data() {
        // Each row runs the test below once, with its own configuration folder and window.
        QTest::addColumn<bool>("stud");
        QTest::newRow("hold'em after the river") << false;
        QTest::newRow("stud after the showdown") << true;
    }
    void dealWipesTheLastHand() {
        QFETCH(bool, stud);
        TForm1& w = startSeeded(7u);
        const ModalAnswers answers;
        if (stud) {
            action("N7cardstud1")->trigger();
        }
        for (int hand = 0; hand < 4; ++hand) {
            checkToTheEnd();
            click("btnnew");
            QVERIFY(showsOnlyTheState(w.canvas()));
            // Shows that the press really dealt, since a table left at the end of the last hand
            // could also match its own repaint.
            QCOMPARE(table().bettingRound, 1);
        }
        // The one box is the question before the stud game. Any other count would mean that a game
        // over had cut the four hands short.
        QCOMPARE(answers.seen.size(), stud ? 1 : 0);
    }

    void aRefusedWriteStopsTheDealAndPressingAgainRetries() {
        TForm1& w = startSeeded(3u);
        foldTheHand();
        QVERIFY(initialCashOpen());
        refuseSettingsWrites();
        {
            // Lives for this press alone, so its list holds just the boxes of the refused write.
            const ModalAnswers answers;
            click("btnnew");
            QCOMPARE(answers.seen,
                     (QList<ModalAnswers::Box>{{QApplication::applicationDisplayName(),
                                                "Unable to write to holdem.ini"}}));
        }
        // The press is counted and no hand is dealt: the table still holds the
        // last one, as its next paint shows.
        QCOMPARE(table().handsDealt, 1);
        // Folding left the round at 5, and a hand that had been dealt would stand at 1.
        QCOMPARE(table().bettingRound, 5);
        QVERIFY(table().folded[Seat::You]);
        QCOMPARE(enabledButtons(), QStringList{"btnnew"});
        QCOMPARE(labelText("playerstatus"), QStringLiteral("you fold"));
        QVERIFY(initialCashOpen());
        QVERIFY(showsOnlyTheState(w.canvas()));

        allowSettingsWrites();
        click("btnnew");
        // The count goes from 0 to 1 with the refused press and to 2 with this one, though only
        // this one dealt.
        QCOMPARE(table().handsDealt, 2);
        QCOMPARE(enabledButtons(), (QStringList{"btnstay", "btnbet", "btnpass"}));
        QCOMPARE(labelText("playerstatus"), QString());
        QVERIFY(initialCashShut());
        QCOMPARE(storedValue("Cash/initcash").toString(), QStringLiteral("300"));
    }

    void aSoundToggleIsStoredByTheNextDealAlone() {
        startSeeded(5u);
        action("shuffle1")->trigger();
        action("raise1")->trigger();
        QCOMPARE(storedValue("Sound/shuffle").toString(), QStringLiteral("0"));
        QCOMPARE(storedValue("Sound/raise").toString(), QStringLiteral("1"));
        foldTheHand();
        // Neither the toggle nor the end of the hand writes the file, so the old values must still
        // be there until btnnew is pressed.
        QCOMPARE(storedValue("Sound/shuffle").toString(), QStringLiteral("0"));
        click("btnnew");
        QCOMPARE(storedValue("Sound/shuffle").toString(), QStringLiteral("1"));
        QCOMPARE(storedValue("Sound/raise").toString(), QStringLiteral("0"));
    }

    void theInitialCashItemsAreShutByDealAndOpenedByANewGame() {
        startSeeded(9u);
        QVERIFY(initialCashOpen());
        foldTheHand();
        QVERIFY(initialCashOpen()); // until the next Deal
        click("btnnew");
        QVERIFY(initialCashShut());
        action("N7001")->trigger(); // a disabled item does nothing
        // Both the state and the check mark must be unmoved, as a disabled item could still have
        // changed one of them.
        QCOMPARE(table().initialCash, 300);
        QCOMPARE(checkedItems(kInitialCashItems), QStringList{"N3001"});

        const ModalAnswers answers;
        action("Texasholdem1")->trigger();
        QVERIFY(initialCashOpen());
        action("N7001")->trigger();
        // With the items open again the choice takes effect at once on the hand shown, without
        // another deal.
        QCOMPARE(labelText("cash"), QStringLiteral("699"));
        QCOMPARE(checkedItems(kInitialCashItems), QStringList{"N7001"});
    }

    void aNewGameMendsTheCallLeftOpenByAnOpponent() {
        startSeeded(11u);
        const ModalAnswers answers;
        // Play until an opponent's bet is open.
        for (int clicks = 0; clicks < 400 && button("btnstay")->text() != "Call"; ++clicks) {
            click(button("btnstay")->isEnabled() ? "btnstay" : "btnnew");
        }
        QCOMPARE(button("btnstay")->text(), QStringLiteral("Call"));
        QVERIFY(!button("btnbet")->isEnabled());
        action("Texasholdem1")->trigger();
        QCOMPARE(button("btnstay")->text(), QStringLiteral("Check"));
        QVERIFY(button("btnbet")->isEnabled());
        const int cash = table().cash[Seat::You];
        // A call still owed would take cash here. A plain check moves the round from 1 to 2 and
        // costs nothing.
        click("btnstay");
        QCOMPARE(table().bettingRound, 2);
        QCOMPARE(table().cash[Seat::You], cash);
    }
};

// Supplies main with a QApplication, which the widgets need. The moc include after it is required
// because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(WholeGameTest)
#include "whole_game_test.moc"
