// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "strategy/showdown_value.h"

#include "eval/evaluator.h"

#include <bit>
#include <cstdint>

namespace trelvane {

namespace {

using Ranks = std::uint32_t; // bit r: rank r

// A bit survives only where its rank and the four above it are all held, so each one left marks
// the bottom of a run: ranks 4 to 9 leave bits 4 and 5.
constexpr Ranks runsOfFive(Ranks held) {
    return held & (held >> 1) & (held >> 2) & (held >> 3) & (held >> 4);
}

// Needs at least one rank: an empty set would give -1.
constexpr int highest(Ranks ranks) {
    return 31 - std::countl_zero(ranks);
}

constexpr int lowest(Ranks ranks) {
    return std::countr_zero(ranks);
}

} // namespace

int showdownValue(const std::array<Card, 7>& cards) {
    std::array<Ranks, kSuits> suits{};
    // Counted as they come: a bit count may cost a library call on this machine.
    std::array<int, kSuits> counts{};
    for (const Card& c : cards) {
        suits[static_cast<std::size_t>(c.suit)] |= Ranks{1} << c.rank;
        ++counts[static_cast<std::size_t>(c.suit)];
    }
    for (std::size_t suit = 0; suit < suits.size(); ++suit) {
        // Seven cards hold five of one suit at most once. They then have no room for a full house
        // or four of a kind, so returning here hides nothing better.
        if (counts[suit] >= 5) {
            const Ranks ranks = suits[suit];
            return runsOfFive(ranks) != 0 ? kStraightFlush : kFlush + highest(ranks);
        }
    }
    const Ranks held = suits[0] | suits[1] | suits[2] | suits[3];
    // A straight takes five different ranks, and the two cards left cannot make a full house or
    // four of a kind, so it may be settled before them.
    if (const Ranks runs = runsOfFive(held)) {
        return kStraight + highest(runs) + 4;
    }
    const Ranks pairs = (suits[0] & suits[1]) | (suits[0] & suits[2]) | (suits[0] & suits[3]) |
                        (suits[1] & suits[2]) | (suits[1] & suits[3]) | (suits[2] & suits[3]);
    const Ranks threes = (suits[0] & suits[1] & (suits[2] | suits[3])) |
                         ((suits[0] | suits[1]) & suits[2] & suits[3]);
    const Ranks fours = suits[0] & suits[1] & suits[2] & suits[3];
    if (fours != 0) {
        return kFourOfAKind + lowest(fours);
    }
    if (threes != 0) {
        const int top = highest(threes);
        // Ranks held three times are in pairs too, so 9 9 9 5 5 5 2 leaves the fives here and
        // counts as a full house of nines.
        const Ranks others = pairs & ~(Ranks{1} << top);
        return others != 0 ? kFullHouse + top : kThreeOfAKind + lowest(threes);
    }
    if (pairs != 0) {
        const int top = highest(pairs);
        return (pairs & ~(Ranks{1} << top)) != 0 ? kTwoPairs + top : kOnePair + top;
    }
    return highest(held);
}

} // namespace trelvane
