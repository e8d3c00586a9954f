// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "card_text.h"
#include "eval/evaluator.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace trelvane {
namespace {

using testing::sevenCards;

struct EvaluatorCase {
    std::string cards;
    int bettingRound;
    int value;
    bool straightDraw;
    bool flushDraw;
    bool twoSuited;
};

std::ostream& operator<<(std::ostream& out, const EvaluatorCase& c) {
    return out << '"' << c.cards << "\" in round " << c.bettingRound;
}

class Evaluator : public ::testing::TestWithParam<EvaluatorCase> {};

TEST_P(Evaluator, GivesTheValueAndTheThreeFlags) {
    const EvaluatorCase& c = GetParam();
    const Evaluation e = evaluateCards(sevenCards(c.cards), c.bettingRound);
    EXPECT_EQ(e.value, c.value);
    EXPECT_EQ(e.straightDraw, c.straightDraw);
    EXPECT_EQ(e.flushDraw, c.flushDraw);
    EXPECT_EQ(e.twoSuited, c.twoSuited);
}

constexpr bool T = true;
constexpr bool F = false;

// Round 1 unless a case is about round 4, where the draws stop counting.
INSTANTIATE_TEST_SUITE_P(
    Cases, Evaluator,
    ::testing::Values(
        // High card, with and without a run of four.
        EvaluatorCase{"Ac 2d 3h 4s 5c 9d Jh", 1, 12, T, F, T},
        EvaluatorCase{"2c 3d 4h 5s 7c 8d 9h", 1, 7, T, F, T},
        EvaluatorCase{"2c 3d 4h 6s 7c 8d 9h", 1, 7, F, F, T},
        EvaluatorCase{"2c 5c 9d Jh Ks 7d 3h", 1, 11, F, F, T},
        // Ace is only high: no Ace-to-Five straight, nor straight flush.
        EvaluatorCase{"Ac 2c 3c 4c 5c 9d Jh", 1, 462, F, F, F},
        // Pairs, kickers ignored; the third pair ignored.
        EvaluatorCase{"Ac Ad Kh Qs Jc 9d 7h", 1, 112, T, F, T},
        EvaluatorCase{"Ac Ad 2h 3s 4c 6d 8h", 1, 112, F, F, T},
        EvaluatorCase{"Kc Kd 7h 7s 4c 4d Ah", 1, 211, F, F, T},
        EvaluatorCase{"7c 7d 7h 2s 4c 9d Jh", 1, 305, F, F, T},
        // Full house by the higher three, whatever the pair.
        EvaluatorCase{"Kc Kd Kh 5s 5c 5d 2h", 1, 511, F, F, T},
        EvaluatorCase{"5c 5d 5h Ks Kc Kd 2h", 1, 511, F, F, T},
        EvaluatorCase{"Kc Kd Kh 2s 2c 7d 9h", 1, 511, F, F, T},
        EvaluatorCase{"Kc Kd Kh As Ac 7d 9h", 1, 511, F, F, T},
        EvaluatorCase{"9c 9d 9h 9s Ac Kd 2h", 1, 807, F, F, T},
        // Straights: the top of the whole run, the second run above a pair of ranks.
        EvaluatorCase{"5c 6d 7h 8s 9c 10d 2h", 1, 408, F, F, T},
        EvaluatorCase{"2c 3d 6h 7s 8c 9d 10h", 1, 408, F, F, T},
        EvaluatorCase{"2c 3d 6h 7s 8c 9d Kh", 1, 11, T, F, T},
        EvaluatorCase{"5h 6h 7h 8h 9c 2d Kc", 1, 407, F, T, T},
        // Flushes by their highest card; a pair of suits counts only before the flush.
        EvaluatorCase{"2h 5h 7h 9h Jh Kh 3c", 1, 461, F, F, F},
        EvaluatorCase{"2c 3c Ah Kh 9h 7h 4h", 1, 462, F, F, T},
        EvaluatorCase{"Ah Kh 9h 7h 4h 2c 3c", 1, 462, F, F, F},
        // Every five suited cards in a row are a straight flush, wherever they lie.
        EvaluatorCase{"4h 5h 6h 7h 8h 9h 2c", 1, 1000, F, F, F},
        EvaluatorCase{"7h 7c 8h 9h 10h Jh 2d", 1, 1000, F, F, F},
        EvaluatorCase{"7c 7h 8h 9h 10h Jh 2d", 1, 1000, F, F, F},
        EvaluatorCase{"4d 5h 6h 7h 8h 9h 2c", 1, 1000, F, F, F},
        EvaluatorCase{"2c 3d 6h 7h 8h 9h 10h", 1, 1000, F, F, F},
        EvaluatorCase{"Kc Qc Jc 10c 9c Ac 2c", 1, 1000, F, F, F},
        // Placeholders take part in nothing but the high card.
        EvaluatorCase{"Kc Kd -3 -5 -7 -9 -11", 1, 111, F, F, F},
        EvaluatorCase{"Kc 5d -3 -5 -7 -9 -11", 1, 11, F, F, F},
        EvaluatorCase{"-45 -55 -12 -33 -27 -23 -17", 1, -12, F, F, F},
        EvaluatorCase{"Ah -20 Kh 9h -30 7h -40", 1, 12, F, T, F},
        EvaluatorCase{"-2 2c 3d -40 4h 5s -9", 1, 3, T, F, F},
        // Round 4 clears both draws but not the two-suited flag.
        EvaluatorCase{"Ac 2d 3h 4s 5c 9d Jh", 4, 12, F, F, T},
        EvaluatorCase{"5h 6h 7h 8h 9c 2d Kc", 4, 407, F, F, T},
        EvaluatorCase{"2c 5c 9d Jh Ks 7d 3h", 4, 11, F, F, T},
        EvaluatorCase{"Ac 2d 3h 4s 5c 9d Jh", 5, 12, T, F, T}));

TEST(EvaluatorInput, IsLeftAsItWas) {
    const std::array<Card, 7> before = sevenCards("7c 7h 8h 9h 10h Jh 2d");
    std::array<Card, 7> slots = before;
    evaluateCards(slots, 1);
    EXPECT_EQ(slots, before);
}

} // namespace
} // namespace trelvane
