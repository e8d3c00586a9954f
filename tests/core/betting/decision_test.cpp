// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "betting/decisions.h"
#include "game_on_fakes.h"
#include "table/game.h"

#include <gtest/gtest.h>
#include <string>

namespace trelvane {
namespace {

using namespace trelvane::testing;

// Checks the odds by which an opponent raises or folds, with decideRaise and decideFold called
// directly on a prepared state. The opponent helper writes the hand value, draws and round that
// hand reading would have left there, and expectFiresAbove then runs the decision for all hundred
// remainders. Both decisions leave their chance in the same field, raiseChance, and their outcome
// in aiRaiseAmount or staysIn. The tables pin the edges of each value band, so moving a limit by
// one makes a row fail.
constexpr Variant kHoldem = Variant::TexasHoldem;
constexpr Variant kStud = Variant::SevenCardStud;

// An opponent about to decide, with its own value and draws already read.
class Decision : public ::testing::Test, protected GameOnFakes {
protected:
    // The draw is passed on as a straight draw, with flushDraw kept false. The amount to call is
    // not set here, so a fold test has to set it itself.
    void opponent(Variant variant, int round, int value, bool draw, bool twoSuited = false,
                  bool aggressive = false) {
        s.variant = variant;
        s.bettingRound = round;
        s.evalResult = value;
        s.straightDraw = draw;
        s.flushDraw = false;
        s.twoSuited = twoSuited;
        s.playerAggressive = aggressive;
        s.smallBet = 2;
        s.bigBet = 4;
    }

    // Which of the hundred remainders make the draw fire, as the test expects
    // them: those above 100 less the chance. Checks every one, so the limit and
    // the remainder just past it are both covered.
    template <typename Decide>
    void expectFiresAbove(int chance, Decide fires, const std::string& what) {
        // A chance of 5 fires for 96 to 99, and a chance of 100 for 1 to 99, so a remainder of 0
        // does not fire even then. A chance of zero or below fires for none, since no remainder
        // exceeds 100.
        for (int r = 0; r < 100; ++r) {
            // The added 700 makes sure the decision reduces the number itself; one that compared
            // the raw draw would fire each time.
            random.script({r + 100 * 7}); // only r % 100 counts
            EXPECT_EQ(fires(), r > 100 - chance) << what << ", r % 100 = " << r;
            // One draw is used whatever the result, so the draws of the opponents that follow keep
            // their place in the sequence.
            EXPECT_EQ(random.draws(), 1u) << what;
        }
    }
};

// One row of the raise odds: the situation, and the chance expected before the draw is compared
// with it.
struct RaiseCase {
    Variant variant;
    int round;
    int value;
    bool draw;
    int chance;
};

// Each row at its edges: a value equal to a row's limit belongs to the row below.
constexpr RaiseCase kRaiseCases[] = {
    {kHoldem, 2, 0, false, 0},     {kHoldem, 2, 0, true, 5},       {kHoldem, 2, 100, false, 0},
    {kHoldem, 2, 100, true, 5},    {kHoldem, 2, 101, false, 10},   {kHoldem, 3, 101, false, 5},
    {kHoldem, 4, 107, true, 5},    {kHoldem, 2, 108, false, 10},   {kHoldem, 2, 109, false, 20},
    {kHoldem, 4, 109, false, 15},  {kHoldem, 3, 199, false, 20},   {kHoldem, 2, 200, false, 20},
    {kHoldem, 2, 201, false, 40},  {kHoldem, 4, 212, false, 30},   {kHoldem, 3, 300, true, 40},
    {kHoldem, 3, 301, false, 80},  {kHoldem, 4, 301, false, 90},   {kHoldem, 2, 400, false, 80},
    {kHoldem, 2, 404, false, 100}, {kHoldem, 3, 1000, false, 100}, {kStud, 2, 101, false, 10},
    {kStud, 5, 101, false, 5},     {kStud, 5, 109, false, 15},     {kStud, 5, 201, true, 30},
    {kStud, 5, 301, false, 90},    {kStud, 4, 400, false, 90},     {kStud, 5, 404, false, 100},
    {kStud, 2, 404, false, 100},   {kStud, 3, 0, true, 5},
};

// State carries over between the hundred runs and from row to row, and opponent() does not reset
// aiRaiseAmount. decideRaise must therefore write zero when it declines, or the low remainders of
// the next row would see the last raise. The round shifts the odds too: a value of 109 gives 20 in
// hold'em round 2 but 15 in round 4.
TEST_F(Decision, RaiseChanceByVariantRoundValueAndDraw) {
    for (const RaiseCase& c : kRaiseCases) {
        const std::string what = (c.variant == kHoldem ? "hold'em" : "stud") +
                                 std::string(" round ") + std::to_string(c.round) + " value " +
                                 std::to_string(c.value) + (c.draw ? " with a draw" : "");
        opponent(c.variant, c.round, c.value, c.draw);
        expectFiresAbove(
            c.chance,
            [&] {
                decideRaise(game.state(), random);
                EXPECT_EQ(s.raiseChance, c.chance) << what;
                return s.aiRaiseAmount != 0;
            },
            what);
    }
}

// A value of 500 with a draw of 99 is sure to raise, which leaves the amount as the one thing
// tested. Stud still bets 2 in round 4, where hold'em already bets 4.
TEST_F(Decision, AnOpponentBetsTheBigBetFromHoldemRoundThreeAndStudRoundFive) {
    struct AmountCase {
        Variant variant;
        int round;
        int amount;
    };
    constexpr AmountCase kAmounts[] = {{kHoldem, 2, 2}, {kHoldem, 3, 4}, {kHoldem, 4, 4},
                                       {kStud, 2, 2},   {kStud, 4, 2},   {kStud, 5, 4}};
    for (const AmountCase& c : kAmounts) {
        opponent(c.variant, c.round, 500, false);
        random.script({99});
        decideRaise(game.state(), random);
        EXPECT_EQ(s.aiRaiseAmount, c.amount) << "round " << c.round;
    }
}

// The value picks a band and the three flags a column within it. Which flags count depends on
// variant and round: stud's round 2 goes by twoSuited, the hold'em rows by aggression and draws.
struct FoldCase {
    Variant variant;
    int round;
    int value;
    bool aggressive;
    bool draw;
    bool twoSuited;
    int foldChance; // before the amount to call
};

// The bands break at 100, 108, 200 and 300. In hold'em round 2, with no draw and a human who is
// not aggressive, the chance falls from 100 at value 99 to 90 at 100, 70 at 108 and 0 at 200.
constexpr FoldCase kFoldCases[] = {
    // Texas hold'em: each column of each band.
    {kHoldem, 2, 99, false, false, false, 100},
    {kHoldem, 2, 0, false, true, false, 40},
    {kHoldem, 2, 99, true, false, false, 100},
    {kHoldem, 2, 99, true, true, false, 30},
    {kHoldem, 2, 100, false, false, false, 90},
    {kHoldem, 2, 107, true, false, false, 80},
    {kHoldem, 2, 108, false, false, false, 70},
    {kHoldem, 2, 199, false, true, false, 15},
    {kHoldem, 2, 199, true, false, false, 10},
    {kHoldem, 2, 108, true, true, false, 5},
    {kHoldem, 2, 200, false, false, false, 0},
    {kHoldem, 3, 99, true, false, false, 80},
    {kHoldem, 3, 107, true, false, false, 40},
    {kHoldem, 3, 199, true, true, false, 10},
    {kHoldem, 3, 299, false, false, false, 10},
    {kHoldem, 3, 200, true, false, false, 0},
    {kHoldem, 3, 300, false, false, false, 0},
    {kHoldem, 4, 0, true, true, false, 100},
    {kHoldem, 4, 107, false, false, false, 90},
    {kHoldem, 4, 108, true, false, false, 10},
    {kHoldem, 4, 200, false, false, false, 30},
    {kHoldem, 4, 404, false, false, false, 0},
    {kHoldem, 5, 99, false, false, false, 100},
    {kHoldem, 5, 199, false, false, false, 10},
    {kHoldem, 5, 199, true, false, false, 0},
    {kHoldem, 5, 200, false, false, false, 0},
    // 7 card stud's first answers read only whether two cards share a suit.
    {kStud, 2, 7, true, true, true, 100},
    {kStud, 2, 8, true, false, false, 100},
    {kStud, 2, 8, false, false, true, 30},
    {kStud, 2, 99, false, false, true, 30},
    {kStud, 2, 100, true, true, false, 0},
    {kStud, 2, 100, false, false, true, 30},
    {kStud, 2, 101, false, false, false, 10},
    {kStud, 2, 108, false, false, true, 10},
    {kStud, 2, 109, false, false, false, 0},
    // Then the hold'em table one round later, and nothing on the last card.
    {kStud, 3, 99, false, true, false, 40},
    {kStud, 3, 108, true, false, false, 10},
    {kStud, 4, 107, true, false, false, 40},
    {kStud, 4, 299, false, false, false, 10},
    {kStud, 5, 199, false, false, false, 20},
    {kStud, 5, 250, false, false, false, 10},
    {kStud, 5, 300, false, false, false, 0},
    {kStud, 6, 0, false, false, false, 0},
    {kStud, 6, 50, true, true, true, 0},
};

// Tries each row with a cheap and a dear call, because the price is added to the chance: a row of
// 90 gives 72 for 2 dollars and 80 for 10.
TEST_F(Decision, FoldChanceLessTwentyPlusTheAmountToCall) {
    for (const FoldCase& c : kFoldCases) {
        for (int toCall : {2, 10}) {
            const std::string what = (c.variant == kHoldem ? "hold'em" : "stud") +
                                     std::string(" round ") + std::to_string(c.round) + " value " +
                                     std::to_string(c.value) + " to call " + std::to_string(toCall);
            opponent(c.variant, c.round, c.value, c.draw, c.twoSuited, c.aggressive);
            s.amountToCall = toCall;
            // This can go below zero: a row of 0 with 2 to call gives -18. The decision must store
            // it unclamped and still take its draw, and then it does not fold.
            const int chance = c.foldChance - 20 + toCall;
            expectFiresAbove(
                chance,
                [&] {
                    decideFold(game.state(), random);
                    // Although named for raising, this field holds the fold chance after
                    // decideFold, so a raise chance stored earlier is lost.
                    EXPECT_EQ(s.raiseChance, chance) << what;
                    return !s.staysIn;
                },
                what);
        }
    }
}

} // namespace
} // namespace trelvane
