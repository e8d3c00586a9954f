// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "betting/hand_reading.h"
#include "card_text.h"
#include "game_on_fakes.h"
#include "table/game.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace trelvane {
namespace {

using namespace trelvane::testing;

// Checks how cards become the numbers that opponents decide with. Each reading lays cards out in
// evalCards by variant and round, blanks the slots that must not count, and stores a value:
// boardValue, studThreshold, evalResult or beatsHuman. These readings share the same scratch
// fields, so those that look at someone else's cards must put the opponent's own evalResult back.
// On the value scale a high card counts its rank from Two as 0, a pair of Sevens is 105 and three
// Sevens are 305.
std::string slotsText(const CardSlots& slots) {
    constexpr const char* kRanks[] = {"2", "3",  "4", "5", "6", "7", "8",
                                      "9", "10", "J", "Q", "K", "A"};
    std::string text;
    for (const Card& c : slots) {
        text += text.empty() ? "" : " ";
        // A blank slot has a negative rank and is printed as that number, so a test can tell which
        // slots were blanked and with what. The suit's number indexes "cdhs".
        text += c.rank < 0 ? std::to_string(c.rank)
                           : std::string(kRanks[c.rank]) + "cdhs"[static_cast<std::size_t>(c.suit)];
    }
    return text;
}

class HandReading : public ::testing::Test, protected GameOnFakes {
protected:
    // Lays out all five board cards whatever the round, so the code under test has to leave out
    // those not yet turned.
    void holdem(int round, const std::string& board) {
        s.variant = Variant::TexasHoldem;
        s.bettingRound = round;
        const std::vector<Card> cardsOnBoard = cards(board);
        std::copy(cardsOnBoard.begin(), cardsOnBoard.end(), s.board.begin() + 2);
    }
    void hole(Seat seat, const std::string& two) {
        const std::vector<Card> c = cards(two);
        std::copy(c.begin(), c.end(), s.hand[seat].begin());
    }
    void stud(int round) {
        s.variant = Variant::SevenCardStud;
        s.bettingRound = round;
    }
};

// Round 2 shows three cards, round 3 four, and later rounds all five. Slots 0 and 1 stay blank
// because the board has no hole cards.
TEST_F(HandReading, TheBoardShowsWhatEachRoundHasTurnedAndKeepsTheOwnValue) {
    struct Case {
        int round;
        const char* slots;
    };
    constexpr Case kCases[] = {
        {2, "-45 -55 2c 7d 9h -23 -17"},
        {3, "-45 -55 2c 7d 9h Js -10"},
        {4, "-45 -55 2c 7d 9h Js 4c"},
        {5, "-45 -55 2c 7d 9h Js 4c"},
    };
    for (const Case& c : kCases) {
        holdem(c.round, "2c 7d 9h Js 4c");
        // Stands for the opponent's value, read earlier. The board's own value is 7 or 9, so a
        // reading that failed to restore it would be noticed.
        s.evalResult = 321;
        readBoard(game.state());
        EXPECT_EQ(slotsText(s.evalCards), c.slots) << "round " << c.round;
        EXPECT_EQ(s.evalResult, 321);
        EXPECT_EQ(s.boardValue, c.round == 2 ? 7 : 9); // Nine high, then Jack high
    }
}

// The first two and the seventh card are face down and must stay blank in all rounds. Counting the
// seventh would pair the Two and give 100 instead of 9. The values and flags set beforehand belong
// to the opponent being judged and have to survive.
TEST_F(HandReading, TheHumansUpCardsAloneAndNothingElseChanges) {
    struct Case {
        int round;
        const char* slots;
    };
    constexpr Case kCases[] = {
        {2, "-10 -15 2h 5s -30 -35 -20"}, {3, "-10 -15 2h 5s 9c -35 -20"},
        {4, "-10 -15 2h 5s 9c Jd -20"},   {5, "-10 -15 2h 5s 9c Jd -20"},
        {6, "-10 -15 2h 5s 9c Jd -20"},
    };
    for (const Case& c : kCases) {
        stud(c.round);
        // The seventh card pairs an up card, but it lies face down.
        s.hand[Seat::You] = sevenCards("Ac Ad 2h 5s 9c Jd 2c");
        s.evalResult = 77;
        s.straightDraw = true;
        s.flushDraw = false;
        s.twoSuited = true;
        readHumanUpCards(game.state());
        EXPECT_EQ(slotsText(s.evalCards), c.slots) << "round " << c.round;
        // The highest card on show is the Five (3), then the Nine (7), then the Jack (9), which
        // stays the best once no more up cards come.
        EXPECT_EQ(s.studThreshold, c.round == 2 ? 3 : c.round == 3 ? 7 : 9);
        EXPECT_EQ(s.evalResult, 77);
        EXPECT_TRUE(s.straightDraw);
        EXPECT_FALSE(s.flushDraw);
        EXPECT_TRUE(s.twoSuited);
    }
}

// Round 2 counts four cards, and each later round one more up to seven. Geek thus goes from Ten
// high, 8, to a pair, three and four Threes. The human's up cards are kept weaker, as they would
// otherwise turn the value into 0.
TEST_F(HandReading, AStudOpponentCountsOnlyTheCardsDealtSoFar) {
    struct Case {
        int round;
        int value;
    };
    // The Threes arrive one a round.
    constexpr Case kCases[] = {{2, 8}, {3, 101}, {4, 301}, {5, 801}, {6, 801}};
    for (const Case& c : kCases) {
        stud(c.round);
        s.hand[Seat::You] = sevenCards("Kc Qd 4h 6s 8c 10d Jh");
        s.hand[Seat::Geek] = sevenCards("3c 8d 4d 10s 3s 3h 3d");
        readOwnCards(game.state(), Seat::Geek);
        EXPECT_EQ(s.evalResult, c.value) << "round " << c.round;
    }
}

// The value is kept whole or dropped to 0; the board's share is not taken off. A third Seven gives
// 305, not 305 - 105 = 200.
TEST_F(HandReading, HoldingNoMoreThanTheBoardCountsNothingAndTheBoardIsNotSubtracted) {
    struct Case {
        const char* board;
        const char* hole;
        int value;
    };
    constexpr Case kCases[] = {
        {"7c 7d 2h Jc 9d", "Kh 4s", 0},   // the board's pair of Sevens is everybody's
        {"7c 7d 2h Jc 9d", "7h 4s", 305}, // a Seven of its own makes three
        {"Qc 9d 4h Jc 2d", "Kh 3s", 11},  // King high over a Queen-high board
        {"Qc 9d 4h Jc 2d", "5h 3s", 0},   // nothing above the board's Queen
        {"Qc 9d 4h Jc 2d", "Qh 3s", 110}, // a pair with the board
    };
    for (const Case& c : kCases) {
        holdem(2, c.board);
        hole(Seat::Master, c.hole);
        readOwnCards(game.state(), Seat::Master);
        EXPECT_EQ(s.evalResult, c.value) << c.hole << " on " << c.board;
    }
}

// Nobody calls readHumanUpCards here, yet the threshold of 107 is expected: readOwnCards has to
// work it out itself before comparing.
TEST_F(HandReading, BelowWhatTheHumanShowsFaceUpCountsNothing) {
    struct Case {
        const char* own;
        int value;
    };
    constexpr Case kCases[] = {
        {"Ac Kd 5h 3s 8c 2d 4h", 0},     // Ace high against the shown Nines
        {"10c 10d 5h 3s 8c 2d 4h", 108}, // Tens beat them
    };
    for (const Case& c : kCases) {
        stud(2);
        s.hand[Seat::You] = sevenCards("2c 3d 9h 9s Jc Qd Kh");
        s.hand[Seat::Champ] = sevenCards(c.own);
        readOwnCards(game.state(), Seat::Champ);
        EXPECT_EQ(s.studThreshold, 107);
        EXPECT_EQ(s.evalResult, c.value) << c.own;
    }
}

// A level of 100 can't be exceeded by draws of 0 to 99, so that opponent gets no look. Level 20
// looks for 21 to 99, 79 draws in a hundred. The draw is taken in either case.
TEST_F(HandReading, ALookAtTheHumanNeedsTheDrawAboveTheAiLevelAndMoreInHand) {
    stud(2);
    s.hand[Seat::You] = sevenCards("2c 7d 9h 4s Jc Qd 3h"); // Queen high in all
    for (int aiLevel : {100, 70, 50, 20}) {
        s.aiLevel = aiLevel;
        for (int r = 0; r < 100; ++r) {
            s.evalResult = 500;
            random.script({r});
            peekAtHuman(game.state(), random);
            EXPECT_EQ(s.beatsHuman, r > aiLevel) << "AI level " << aiLevel << ", r " << r;
            EXPECT_EQ(s.evalResult, 500);
            EXPECT_EQ(random.draws(), 1u);
        }
    }
}

// Though it is round 2, all seven of the human's cards count. The Kings are the sixth and seventh,
// and at 111 they beat the opponent's 109.
TEST_F(HandReading, AStudLookSeesTheHumansWholeHandFaceDownAndToComeIncluded) {
    struct Case {
        const char* human;
        bool beaten;
    };
    constexpr Case kCases[] = {
        {"Ac Ad 5h 3s 8c 2d 4h", false}, // Aces face down
        {"6c 9d 5h 3s 8c Kd Kh", false}, // Kings still to come
        {"6c 9d 5h 3s 8c Jd 2h", true},
    };
    s.aiLevel = 20;
    for (const Case& c : kCases) {
        stud(2);
        s.hand[Seat::You] = sevenCards(c.human);
        s.evalResult = 109; // a pair of Jacks
        random.script({99});
        peekAtHuman(game.state(), random);
        EXPECT_EQ(s.beatsHuman, c.beaten) << c.human;
    }
}

// Here the board is taken off the human's value, unlike in readOwnCards. The shared pair gives 105
// - 105 = 0, so even a King high of 11 is ahead.
TEST_F(HandReading, AHoldemLookMeasuresTheHumanAboveTheBoard) {
    holdem(2, "7c 7d 2h Jc 9d");
    hole(Seat::You, "Kh 4s"); // the board's pair, worth nothing more
    s.aiLevel = 20;
    random.script({99});
    s.evalResult = 11;
    peekAtHuman(game.state(), random);
    EXPECT_TRUE(s.beatsHuman);
    EXPECT_EQ(s.evalResult, 11);

    hole(Seat::You, "7h 4s"); // three Sevens: 305 - 105 = 200
    random.script({99});
    s.evalResult = 199;
    peekAtHuman(game.state(), random);
    EXPECT_FALSE(s.beatsHuman);
}

// The raise total, with the amount to call added, is divided by the hands dealt plus one, and 4 or
// more counts as aggressive. The extra one keeps the divisor from being zero before the first
// hand: 4 / 1 is already aggressive.
TEST_F(HandReading, AggressionIsFourDollarsOfRaisesPerHandDealtAndOne) {
    struct Case {
        int totalBefore;
        int toCall;
        int handsDealt;
        bool aggressive;
    };
    constexpr Case kCases[] = {
        {12, 4, 3, true},                    // 16 / 4
        {11, 4, 3, false},                   // 15 / 4
        {0, 4, 0, true},   {0, 0, 0, false}, // a Check recomputes the flag only
        {16, 0, 4, false},
    };
    for (const Case& c : kCases) {
        s.playerRaiseTotal = c.totalBefore;
        s.amountToCall = c.toCall;
        s.handsDealt = c.handsDealt;
        updateAggression(game.state());
        EXPECT_EQ(s.playerRaiseTotal, c.totalBefore + c.toCall);
        EXPECT_EQ(s.playerAggressive, c.aggressive) << c.totalBefore << " + " << c.toCall;
    }
}

// A total of zero would work out as not aggressive, so startUp must set the flag itself; it holds
// until updateAggression first recomputes it.
TEST_F(HandReading, TheHumanCountsAsAggressiveBeforeAnyRaiseOrCheck) {
    game.startUp();
    EXPECT_TRUE(s.playerAggressive);
}

} // namespace
} // namespace trelvane
