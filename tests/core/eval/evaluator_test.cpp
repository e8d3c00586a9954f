// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "card_text.h"
#include "eval/evaluator.h"
#include "eval/slot_by_slot.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <numeric>
#include <ostream>
#include <random>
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

std::string describe(const std::array<Card, 7>& slots, int round) {
    // Appended piece by piece: GCC 12 at -O3 warns falsely of a literal
    // added to a temporary string.
    std::string text;
    for (const Card& c : slots) {
        text += '(';
        text += std::to_string(c.suit);
        text += ',';
        text += std::to_string(c.rank);
        text += ") ";
    }
    text += "in round ";
    text += std::to_string(round);
    return text;
}

// Random slots as the opponents fill them: some real cards, often crowded into
// few suits so that flushes and their slot order come up, the rest unseen, in
// any order and any round. The table lookup must give what the slot-by-slot
// reading gives, value and flags.
TEST(EvaluatorAgainstTheReading, AgreesOnRandomSlotsWithUnseenCards) {
    std::mt19937 engine(22);
    std::array<int, kDeckSize> deck{};
    std::iota(deck.begin(), deck.end(), 0);
    int disagreements = 0;
    for (int trial = 0; trial < 200'000; ++trial) {
        const int suits = 1 + static_cast<int>(engine() % kSuits); // cards from this many suits
        const int real = static_cast<int>(engine() % 8);
        std::shuffle(deck.begin(), deck.begin() + suits * kRanks, engine);
        std::array<Card, 7> slots{};
        for (int k = 0; k < 7; ++k) {
            const int placeholder = -3 - 2 * static_cast<int>(engine() % 20) - 40 * k;
            slots[static_cast<std::size_t>(k)] =
                k < real ? Card{deck[static_cast<std::size_t>(k)] / kRanks,
                                deck[static_cast<std::size_t>(k)] % kRanks}
                         : Card{placeholder, placeholder};
        }
        std::shuffle(slots.begin(), slots.end(), engine);
        const int round = 1 + static_cast<int>(engine() % 6);
        const Evaluation fast = evaluateCards(slots, round);
        const Evaluation read = evaluateSlotBySlot(slots, round);
        const bool same = fast.value == read.value && fast.straightDraw == read.straightDraw &&
                          fast.flushDraw == read.flushDraw && fast.twoSuited == read.twoSuited;
        if (!same && ++disagreements <= 5) {
            ADD_FAILURE() << describe(slots, round) << ": " << fast.value << " against "
                          << read.value;
        }
        if (real == 7 && valueOfCards(slots) != read.value) {
            ADD_FAILURE() << describe(slots, round) << ": value alone " << valueOfCards(slots);
        }
    }
    EXPECT_EQ(disagreements, 0);
}

// Slots that are neither a card nor an unseen card are read one by one, as the
// rules word it, whatever they hold.
TEST(EvaluatorAgainstTheReading, AgreesOnSlotsThatHoldNoCard) {
    const std::array<std::array<Card, 7>, 4> odd = {{
        {Card{0, 13}, Card{0, 12}, Card{0, 11}, Card{0, 10}, Card{0, 9}, Card{1, 2}, Card{2, 2}},
        {Card{4, 3}, Card{0, 3}, Card{1, 3}, Card{2, 5}, Card{3, 6}, Card{1, 7}, Card{2, 8}},
        {Card{-5, 4}, Card{2, -7}, Card{0, 4}, Card{1, 4}, Card{2, 1}, Card{3, 1}, Card{0, 0}},
        {Card{0, 40}, Card{1, 99}, Card{-9, -9}, Card{2, 0}, Card{3, 0}, Card{0, 1}, Card{1, 1}},
    }};
    for (const auto& slots : odd) {
        SCOPED_TRACE(describe(slots, 1));
        const Evaluation fast = evaluateCards(slots, 1);
        const Evaluation read = evaluateSlotBySlot(slots, 1);
        EXPECT_EQ(fast.value, read.value);
        EXPECT_EQ(fast.straightDraw, read.straightDraw);
        EXPECT_EQ(fast.flushDraw, read.flushDraw);
        EXPECT_EQ(fast.twoSuited, read.twoSuited);
    }
}

} // namespace
} // namespace trelvane
