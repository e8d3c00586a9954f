// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "eval/evaluator.h"
#include "eval/rank_table.h"
#include "rules/card.h"

#include <bit>
#include <cstdint>

namespace trelvane {

// Real cards folded into two words, so that hands add up card by card (a board
// once, then each seat's own cards) and are valued by one table lookup.
// `key`: the hash of how many cards of each rank the hand holds (the rank
// table's), and below it how many of each suit, four bits a suit. `cards`:
// which cards, sixteen bits a suit, for the flushes. Cards must be different.
struct CardCounts {
    std::uint64_t key = 0;
    std::uint64_t cards = 0;

    static constexpr CardCounts of(const Card& card) {
        return CardCounts{rank_table::hashOf(std::uint64_t{1} << (3 * card.rank)) +
                              (std::uint64_t{1} << (4 * card.suit)),
                          std::uint64_t{1} << (16 * card.suit + card.rank)};
    }

    // The hand of these rank counts (three bits a rank) and suit counts (four
    // bits a suit), without its cards.
    static constexpr CardCounts ofCounts(std::uint64_t rankCounts, std::uint64_t suitCounts) {
        return CardCounts{rank_table::hashOf(rankCounts) + suitCounts, 0};
    }

    constexpr CardCounts& operator+=(const CardCounts& other) {
        key += other.key;
        cards |= other.cards;
        return *this;
    }

    friend constexpr CardCounts operator+(CardCounts a, const CardCounts& b) { return a += b; }

    // The top bit of the count of each suit held five times or more: three more
    // than five reaches it.
    constexpr std::uint64_t fivesOfASuit() const {
        return (key + kThreeOfEverySuit) & kTopBitOfEverySuit;
    }

    // The suit held five times or more, or -1.
    constexpr int flushSuit() const {
        const std::uint64_t fives = fivesOfASuit();
        return fives == 0 ? -1 : (std::countr_zero(fives) - 3) / 4;
    }

    constexpr int suitCount(int suit) const { return static_cast<int>((key >> (4 * suit)) & 0xf); }

    // Whether some suit is held exactly `n` times.
    constexpr bool someSuitHeld(int n) const {
        const std::uint64_t other = (key & 0xffff) ^ (0x1111 * static_cast<unsigned>(n));
        return ((other - 0x1111) & ~other & 0x8888) != 0; // a suit where they agree
    }

    // The ranks held in one suit, bit r for rank r.
    constexpr std::uint32_t ranksOf(int suit) const {
        return static_cast<std::uint32_t>(cards >> (16 * suit)) & 0x1fff;
    }

    // The rank table of the hand: its value when it holds no flush, and whether
    // it holds a straight draw.
    const rank_table::RankTable& rankTable(bool seven) const {
        return seven ? rank_table::sevenCards : rank_table::fewerCards;
    }

    // The value of seven cards, as evaluateCards gives it.
    int value() const {
        if (fivesOfASuit() == 0) [[likely]] {
            return rank_table::sevenCards.values[rank_table::sevenCards.slotOf(key)];
        }
        return flushValue(ranksOf(flushSuit()));
    }

    // Five or more cards of one suit: a straight flush when five of them are in a
    // row, wherever they lie, else a flush by its highest card.
    static constexpr int flushValue(std::uint32_t ranks) {
        const std::uint32_t runsOfFive =
            ranks & (ranks >> 1) & (ranks >> 2) & (ranks >> 3) & (ranks >> 4);
        return runsOfFive != 0 ? kStraightFlush : kFlush + 31 - std::countl_zero(ranks);
    }

    static constexpr std::uint64_t kThreeOfEverySuit = 0x3333;
    static constexpr std::uint64_t kTopBitOfEverySuit = 0x8888;
};

} // namespace trelvane
