// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game_on_fakes.h"
#include "history/hand_history.h"
#include "history/hand_parser.h"
#include "history/hand_text.h"
#include "history/player_statistics.h"
#include "stacked_deck.h"

#include <gtest/gtest.h>
#include <string>

namespace trelvane {
namespace {

using namespace trelvane::testing;

// A game with a history, its clock stopped at one moment.
struct RecordedTable : GameOnFakes {
    HandHistory history{[] { return DateTime{2026, 12, 22, 14, 3, 11}; }};

    RecordedTable() { game.setRecorder(&history); }

    // Start-up deals `deck`; the opponents then decide as told, in order.
    void startUpWith(const Deck& deck, std::initializer_list<Decision> decisions) {
        random.script(thenDraws(shuffleDrawsTurning(freshDeck(), deck), drawsFor(decisions)));
        game.startUp();
    }

    // After a start-up that left the deck as it was built, a new game of the
    // variant deals `deck`.
    void newGameWith(Variant variant, const Deck& deck, std::initializer_list<Decision> decisions) {
        random.script(thenDraws(shuffleDrawsTurning(freshDeck(), deck), drawsFor(decisions)));
        variant == Variant::TexasHoldem ? game.Texasholdem1Click() : game.N7cardstud1Click();
    }

    std::string text(std::size_t hand) const { return handText(history.hands().at(hand)); }
    std::string lastText() const { return handText(history.hands().back()); }
};

class HandText : public ::testing::Test, protected RecordedTable {};

// Ante lines and seats as every hand of a fresh start-up begins.
const std::string kStartUpSeats = R"(Seat 1: You ($300 in chips)
Seat 2: Freak ($300 in chips)
Seat 3: Geek ($300 in chips)
Seat 4: Master ($300 in chips)
Seat 5: Champ ($300 in chips)
Seat 6: Pinhead ($300 in chips)
You: posts the ante $1
Freak: posts the ante $1
Geek: posts the ante $1
Master: posts the ante $1
Champ: posts the ante $1
Pinhead: posts the ante $1
)";

// Three pairs of Kings share a pot of 14: each takes 4 and 2 are lost.
TEST_F(HandText, AHoldemShowdownSplitsThePotAndLosesTheRemainder) {
    startUpWith(kingsSharedDeck(),
                // After the raise's answers everybody checks.
                {Calls, Calls, Calls, Folds, Folds});
    game.playerbets();
    game.playerstays();
    game.playerstays();
    game.playerstays();

    EXPECT_EQ(lastText(),
              "Trelvane Hand #1: Hold'em Limit ($2/$4, ante $1, AI level Amateur, new game) - "
              "2026/12/22 14:03:11\n" +
                  kStartUpSeats + R"(*** HOLE CARDS ***
Dealt to You [Kc Qd]
You: bets $2
Freak: calls $2
Geek: calls $2
Master: calls $2
Champ: folds
Pinhead: folds
*** FLOP *** [Ks 9d 5c]
Freak: checks
Geek: checks
Master: checks
You: checks
*** TURN *** [Ks 9d 5c] [3h]
Freak: checks
Geek: checks
Master: checks
You: checks
*** RIVER *** [Ks 9d 5c 3h] [2s]
Freak: checks
Geek: checks
Master: checks
You: checks
*** SHOW DOWN ***
You: shows [Kc Qd] (One pair Kings)
Freak: shows [9h 4c] (One pair Nines)
Geek: shows [Kh Jc] (One pair Kings)
Master: shows [Kd 8c] (One pair Kings)
You collected $4 from pot
Geek collected $4 from pot
Master collected $4 from pot
*** SUMMARY ***
Total pot $14 | Lost to the split $2
Board [Ks 9d 5c 3h 2s]
Seat 1: You showed [Kc Qd] and won ($4) with One pair Kings
Seat 2: Freak showed [9h 4c] and lost with One pair Nines
Seat 3: Geek showed [Kh Jc] and won ($4) with One pair Kings
Seat 4: Master showed [Kd 8c] and won ($4) with One pair Kings
Seat 5: Champ folded before the Flop
Seat 6: Pinhead folded before the Flop
)");
}

// Geek bets on the flop and the others answer at once; the human's call lets
// Champ take his turn, and the human's raise is a raise to 4 on that street.
// On the turn the human folds to Geek, whose cards then stay hidden.
TEST_F(HandText, AnOpponentsOwnBetIsAnsweredByTheOthersAndTheHuman) {
    startUpWith(stackedDeck(Variant::TexasHoldem,
                            {{Seat::You, "Qh Jh"},
                             {Seat::Freak, "8d 7d"},
                             {Seat::Geek, "Kc Kh"},
                             {Seat::Master, "4s 2d"},
                             {Seat::Champ, "10c 9c"},
                             {Seat::Pinhead, "3c 2h"}},
                            "Ks 6h 5c 3d Ad"),
                {Checks, Bets,               // the flop: Freak, Geek
                 Calls, Folds, Calls, Folds, // Geek's bet: Freak to Pinhead
                 Checks,                     // after the human's call: Champ
                 Calls, Calls, Folds,        // the human's raise: Freak, Geek, Champ
                 Checks, Bets, Folds});      // the turn: Freak, Geek, then Freak again
    game.playerstays();
    game.playerstays();
    game.playerbets();
    game.playerpasses();

    EXPECT_EQ(lastText(),
              "Trelvane Hand #1: Hold'em Limit ($2/$4, ante $1, AI level Amateur, new game) - "
              "2026/12/22 14:03:11\n" +
                  kStartUpSeats + R"(*** HOLE CARDS ***
Dealt to You [Qh Jh]
You: checks
*** FLOP *** [Ks 6h 5c]
Freak: checks
Geek: bets $2
Freak: calls $2
Master: folds
Champ: calls $2
Pinhead: folds
You: calls $2
Champ: checks
You: raises $2 to $4
Freak: calls $2
Geek: calls $2
Champ: folds
*** TURN *** [Ks 6h 5c] [3d]
Freak: checks
Geek: bets $4
Freak: folds
You: folds
Geek collected $24 from pot
Geek: doesn't show hand
*** SUMMARY ***
Total pot $24
Board [Ks 6h 5c 3d]
Seat 1: You folded on the Turn
Seat 2: Freak folded on the Turn
Seat 3: Geek collected ($24)
Seat 4: Master folded on the Flop
Seat 5: Champ folded on the Flop
Seat 6: Pinhead folded on the Flop
)");
}

// Everybody calls the human's raise and checks the flop; then a new game is
// started: the hand is kept as it stood, its pot dropped.
TEST_F(HandText, AHandLeftForANewGameIsRecordedAsAbandoned) {
    game.startUp(); // the deck as built: the human holds 4c 5c, the board is 4d to 8d
    game.playerbets();
    view.answer = true;
    newGameWith(Variant::TexasHoldem, freshDeck(), {});

    EXPECT_EQ(text(0),
              "Trelvane Hand #1: Hold'em Limit ($2/$4, ante $1, AI level Amateur, new game) - "
              "2026/12/22 14:03:11\n" +
                  kStartUpSeats + R"(*** HOLE CARDS ***
Dealt to You [4c 5c]
You: bets $2
Freak: calls $2
Geek: calls $2
Master: calls $2
Champ: calls $2
Pinhead: calls $2
*** FLOP *** [4d 5d 6d]
Freak: checks
Geek: checks
Master: checks
Champ: checks
Pinhead: checks
Hand abandoned: a new game was started
*** SUMMARY ***
Total pot $18 | Dropped with the hand
Board [4d 5d 6d]
Seat 1: You stayed in until the hand was abandoned
Seat 2: Freak stayed in until the hand was abandoned
Seat 3: Geek stayed in until the hand was abandoned
Seat 4: Master stayed in until the hand was abandoned
Seat 5: Champ stayed in until the hand was abandoned
Seat 6: Pinhead stayed in until the hand was abandoned
)");
    ASSERT_EQ(history.hands().size(), 2u);
    EXPECT_TRUE(history.hands()[1].firstOfGame);
    EXPECT_EQ(history.hands()[1].ending, HandEnding::InPlay);
}

// The program quits in the middle of a hand: the hand is kept as a new game
// would keep it, said to have ended with the program, and reads back so.
TEST_F(HandText, AHandInPlayAtTheQuitIsRecordedAsAbandoned) {
    game.startUp();
    game.playerbets();
    history.quit();
    const std::string quit = text(0);
    EXPECT_NE(quit.find("Pinhead: checks\nHand abandoned: the game was quit\n*** SUMMARY ***\n"
                        "Total pot $18 | Dropped with the hand\n"),
              std::string::npos)
        << quit;
    ASSERT_EQ(history.hands().size(), 1u);
    const HandRecord& hand = history.hands()[0];
    EXPECT_EQ(hand.ending, HandEnding::Abandoned);
    EXPECT_TRUE(hand.abandonedAtQuit);
    EXPECT_EQ(parseHandText(quit), hand);
    history.quit(); // nothing is in play any more
    EXPECT_EQ(history.hands().size(), 1u);
}

// Stud: everybody but Freak folds to the human's bet on 3rd street, and Freak
// folds to the next one on 4th. The streets show each seat's up cards so far.
TEST_F(HandText, AStudHandWonByFolds) {
    game.startUp();
    newGameWith(Variant::SevenCardStud, studDealTold(),
                {Calls, Folds, Folds, Folds, Folds, // 3rd street: the human's bet
                 Checks,                            // 4th street: Freak's turn
                 Folds});                           // the human's bet
    game.playerbets();
    game.playerbets();

    EXPECT_EQ(lastText(),
              "Trelvane Hand #2: 7 Card Stud Limit ($2/$4, ante $1, AI level Amateur, new game) - "
              "2026/12/22 14:03:11\n" +
                  kStartUpSeats + R"(*** 3rd STREET ***
Dealt to You [Ah Kd 9s]
Dealt to Freak [Ks]
Dealt to Geek [Tc]
Dealt to Master [Qd]
Dealt to Champ [Jh]
Dealt to Pinhead [5s]
You: bets $2
Freak: calls $2
Geek: folds
Master: folds
Champ: folds
Pinhead: folds
*** 4th STREET ***
Dealt to You [Ah Kd 9s] [4c]
Dealt to Freak [Ks] [8h]
Freak: checks
You: bets $2
Freak: folds
You collected $12 from pot
*** SUMMARY ***
Total pot $12
Seat 1: You collected ($12)
Seat 2: Freak folded on 4th Street
Seat 3: Geek folded on 3rd Street
Seat 4: Master folded on 3rd Street
Seat 5: Champ folded on 3rd Street
Seat 6: Pinhead folded on 3rd Street
)");
}

// A finished hand in which the human paid the ante and `bets`, folded when
// told to, and collected `won`.
HandRecord finishedHand(HandEnding ending, int bets, int won, bool folds = false,
                        bool firstOfGame = false) {
    HandRecord hand;
    hand.firstOfGame = firstOfGame;
    hand.ante = 1;
    hand.dealtIn.fill(true);
    hand.ending = ending;
    Street& street = hand.streets.emplace_back();
    street.round = 1;
    if (bets > 0) {
        street.actions.push_back({Seat::You, ActionKind::Bet, bets, bets});
    }
    if (folds) {
        street.actions.push_back({Seat::You, ActionKind::Fold, 0, bets});
    }
    hand.collected[Seat::You] = won;
    return hand;
}

TEST(PlayerStatistics, CountTheRunAndTheResultSinceTheLastNewGame) {
    const std::vector<HandRecord> hands = {
        finishedHand(HandEnding::Showdown, 4, 30, false, true),  // +25
        finishedHand(HandEnding::Showdown, 2, 0, true),          // -3, folded
        finishedHand(HandEnding::Abandoned, 2, 0),               // gone with its game
        finishedHand(HandEnding::WonByFolds, 2, 9, false, true), // +6 in the new game
        finishedHand(HandEnding::Showdown, 4, 7),                // +2, a share of a split
        finishedHand(HandEnding::InPlay, 2, 0),                  // not settled yet
    };
    const PlayerStatistics s = playerStatistics(hands);
    EXPECT_EQ(s.handsDealt, 6);
    EXPECT_EQ(s.wonAtShowdown, 2);
    EXPECT_EQ(s.wonByFolds, 1);
    EXPECT_EQ(s.folded, 1);
    EXPECT_EQ(s.biggestPotWon, 30);
    EXPECT_EQ(s.sinceNewGame, 8);
    EXPECT_EQ(statisticsLine(s), "Hands dealt 6 | won 3 (2 at the showdown, 1 by folds) | "
                                 "folded 1 | biggest pot won $30 | since the new game +$8");

    const std::vector<HandRecord> losing = {finishedHand(HandEnding::Showdown, 4, 0, false, true)};
    EXPECT_EQ(statisticsLine(playerStatistics(losing)),
              "Hands dealt 1 | won 0 (0 at the showdown, 0 by folds) | folded 0 | "
              "biggest pot won $0 | since the new game -$5");
}

TEST(HandTextPieces, CardsAndMoneyReadAsPlayersWriteThem) {
    EXPECT_EQ(cardText(Card{3, 8}), "Ts");
    EXPECT_EQ(cardText(Card{0, 0}), "2c");
    EXPECT_EQ(cardText(Card{1, 12}), "Ad");
    EXPECT_EQ(cardText(Card{2, 11}), "Kh");
    EXPECT_EQ(moneyText(30), "$30");
    EXPECT_EQ(moneyText(0), "$0");
    EXPECT_EQ(moneyText(-3), "-$3");
}

} // namespace
} // namespace trelvane
