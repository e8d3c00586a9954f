// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scripted_random.h"
#include "table/deck.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace trelvane {
namespace {

using testing::ScriptedRandom;

// The size of the returned set counts distinct pictures, because a repeated card adds nothing.
// isPermutation compares that size with the deck size, and NeverDealsACardTwice compares it with
// the number of cards dealt, so one duplicate makes either check fail.
std::set<int> picturesOf(const std::vector<Card>& cards) {
    std::set<int> pictures;
    for (const Card& card : cards) {
        pictures.insert(pictureOf(card));
    }
    return pictures;
}

// Needs both halves: the set size rules out duplicates, and the range check rules out cards whose
// suit or rank is not a real one, which distinct picture numbers alone would not show.
bool isPermutation(const Deck& deck) {
    return picturesOf({deck.begin(), deck.end()}).size() == kDeckSize &&
           std::all_of(deck.begin(), deck.end(), [](const Card& c) {
               return c.suit >= 0 && c.suit < kSuits && c.rank >= 0 && c.rank < kRanks;
           });
}

TEST(BuildDeck, PutsEveryCardInSuitMajorOrder) {
    Deck deck{};
    buildDeck(deck);
    for (int k = 0; k < kDeckSize; ++k) {
        // Thirteen ranks of suit 0 come first, then those of suit 1, and so on: position 15 must
        // hold suit 15 / 13 = 1, rank 15 % 13 = 2. Later tests lean on this order to know which
        // card lies where.
        EXPECT_EQ(deck[static_cast<std::size_t>(k)], (Card{k / 13, k % 13})) << "position " << k;
    }
}

TEST(ShuffleDeck, TakesTwoDrawsForEachOfItsSwaps) {
    Deck deck{};
    buildDeck(deck);
    ScriptedRandom random;
    shuffleDeck(deck, random);
    // 40,002 draws in all. The count matters beyond the shuffle itself, since a change would shift
    // every later number taken from the same seeded generator.
    EXPECT_EQ(random.draws(), 2u * 20001u);
}

TEST(ShuffleDeck, SwapsThePositionsOfEachPairOfDrawsModulo52) {
    Deck deck{};
    buildDeck(deck);
    // (1, 2) then (2 + 52, 3 + 104); every later swap is (0, 0) and changes nothing.
    ScriptedRandom random({1, 2, 54, 107});
    // Draws 1 and 2 put rank 2 at position 1 and rank 1 at position 2. Then 54 % 52 = 2 and 107 %
    // 52 = 3 swap positions 2 and 3, so rank 1 moves on to position 3 and rank 3 comes back to
    // position 2.
    shuffleDeck(deck, random);

    EXPECT_EQ(deck[0], (Card{0, 0}));
    EXPECT_EQ(deck[1], (Card{0, 2}));
    EXPECT_EQ(deck[2], (Card{0, 3}));
    EXPECT_EQ(deck[3], (Card{0, 1}));
    EXPECT_EQ(deck[4], (Card{0, 4}));
}

TEST(ShuffleDeck, AlwaysLeavesAPermutation) {
    // Each script is read in pairs. In the second one, 2147483647 % 52 is 23, so its last pair
    // swaps positions 23 and 13.
    const std::vector<std::vector<int>> scripts = {
        {},                              // every draw 0
        {51, 51, 0, 51, 2147483647, 13}, // the extremes of a 31-bit draw
        {7, 7, 7, 7},                    // swaps of a position with itself
    };
    for (const auto& script : scripts) {
        Deck deck{};
        buildDeck(deck);
        ScriptedRandom random(script, 2147483646);
        shuffleDeck(deck, random);
        EXPECT_TRUE(isPermutation(deck));
    }
    // Fixed seeds keep these runs repeatable, and the failure message names the seed to rerun. The
    // deck is not rebuilt between the two shuffles, so the second must keep the permutation from a
    // mixed start.
    for (int seed = 0; seed < 20; ++seed) {
        Deck deck{};
        buildDeck(deck);
        MersenneRandom random;
        random.seed(seed);
        shuffleDeck(deck, random);
        shuffleDeck(deck, random); // a Deal reshuffles what the last hand left
        EXPECT_TRUE(isPermutation(deck)) << "seed " << seed;
    }
}

// The seat's cards are expected from deck position firstPosition up to firstPosition + cards - 1,
// in slots 0 to cards - 1.
struct DealCase {
    Variant variant;
    Seat seat;
    int firstPosition;
    int cards;
};

class DealPositions : public ::testing::TestWithParam<DealCase> {};

TEST_P(DealPositions, CopyOneConsecutiveBlockIntoTheSeatsSlots) {
    const DealCase c = GetParam();
    TableState state;
    state.variant = c.variant;
    // The deck stays unshuffled with no two cards alike, so a matching card proves the exact
    // position it was copied from.
    buildDeck(state.deck);
    dealFromDeck(state);
    for (int slot = 0; slot < c.cards; ++slot) {
        EXPECT_EQ(state.hand[c.seat][static_cast<std::size_t>(slot)],
                  state.deck[static_cast<std::size_t>(c.firstPosition + slot)])
            << "slot " << slot;
    }
}

// The blocks adjoin without overlapping: the seat in fourth place, Master, starts at 3 * 2 = 6 in
// hold'em and 3 * 7 = 21 in stud. Together they use positions 0 to 11 or 0 to 41.
INSTANTIATE_TEST_SUITE_P(BothVariants, DealPositions,
                         ::testing::Values(
                             // Freak's block comes before the human's.
                             DealCase{Variant::TexasHoldem, Seat::Freak, 0, 2},
                             DealCase{Variant::TexasHoldem, Seat::You, 2, 2},
                             DealCase{Variant::TexasHoldem, Seat::Geek, 4, 2},
                             DealCase{Variant::TexasHoldem, Seat::Master, 6, 2},
                             DealCase{Variant::TexasHoldem, Seat::Champ, 8, 2},
                             DealCase{Variant::TexasHoldem, Seat::Pinhead, 10, 2},
                             DealCase{Variant::SevenCardStud, Seat::Freak, 0, 7},
                             DealCase{Variant::SevenCardStud, Seat::You, 7, 7},
                             DealCase{Variant::SevenCardStud, Seat::Geek, 14, 7},
                             DealCase{Variant::SevenCardStud, Seat::Master, 21, 7},
                             DealCase{Variant::SevenCardStud, Seat::Champ, 28, 7},
                             DealCase{Variant::SevenCardStud, Seat::Pinhead, 35, 7}));

TEST(DealFromDeck, HoldemBoardStartsAtPosition15) {
    TableState state;
    state.variant = Variant::TexasHoldem;
    buildDeck(state.deck);
    dealFromDeck(state);
    // The hands end at position 11, so positions 12 to 14 go to neither hand nor board. Cards 15
    // to 19 land in board slots 2 to 6, not 0 to 4.
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(state.board[static_cast<std::size_t>(2 + k)],
                  state.deck[static_cast<std::size_t>(15 + k)]);
    }
    EXPECT_EQ(state.board[0], (Card{0, 0}));
    EXPECT_EQ(state.board[1], (Card{0, 0}));
}

TEST(DealFromDeck, StudLeavesTheBoardAlone) {
    TableState state;
    state.variant = Variant::SevenCardStud;
    // No deck card has suit or rank -3, so a single write to the board during the stud deal would
    // show.
    state.board.fill(Card{-3, -3});
    buildDeck(state.deck);
    dealFromDeck(state);
    for (const Card& card : state.board) {
        EXPECT_EQ(card, (Card{-3, -3}));
    }
}

TEST(DealFromDeck, HoldemAfterStudKeepsTheStudCardsInSlots2To6) {
    TableState state;
    buildDeck(state.deck);
    state.variant = Variant::SevenCardStud;
    dealFromDeck(state);
    // Copied before the second deal, which writes into the same hand slots.
    const PerSeat<CardSlots> studHands = state.hand;

    ScriptedRandom random({5, 40, 17, 3, 22, 9});
    // Without new cards in the deck, a hold'em deal that wrongly rewrote all seven slots could put
    // the same cards back unnoticed. The first pair, for example, swaps positions 5 and 40, which
    // fed slot 5 of Freak and slot 5 of Pinhead.
    shuffleDeck(state.deck, random);
    state.variant = Variant::TexasHoldem;
    dealFromDeck(state);

    for (Seat seat : kAllSeats) {
        for (std::size_t slot = 2; slot < 7; ++slot) {
            EXPECT_EQ(state.hand[seat][slot], studHands[seat][slot]);
        }
    }
}

TEST(DealFromDeck, NeverDealsACardTwice) {
    for (Variant variant : {Variant::TexasHoldem, Variant::SevenCardStud}) {
        TableState state;
        state.variant = variant;
        buildDeck(state.deck);
        MersenneRandom random;
        random.seed(1234);
        shuffleDeck(state.deck, random);
        dealFromDeck(state);

        // Slots past this count are not filled by the hold'em deal, and their leftover contents
        // would be mistaken for duplicates.
        const std::size_t perSeat = variant == Variant::TexasHoldem ? 2 : 7;
        std::vector<Card> dealt;
        for (Seat seat : kAllSeats) {
            dealt.insert(dealt.end(), state.hand[seat].begin(),
                         state.hand[seat].begin() + static_cast<std::ptrdiff_t>(perSeat));
        }
        if (variant == Variant::TexasHoldem) {
            // Skips board slots 0 and 1, which receive no card. Hold'em then collects 6 * 2 + 5 =
            // 17 cards, stud 6 * 7 = 42.
            dealt.insert(dealt.end(), state.board.begin() + 2, state.board.end());
        }
        EXPECT_EQ(picturesOf(dealt).size(), dealt.size());
    }
}

} // namespace
} // namespace trelvane
