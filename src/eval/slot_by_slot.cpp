// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "eval/slot_by_slot.h"

#include <bit>
#include <cstdint>
#include <optional>

namespace trelvane {

namespace {

using RankSet = std::uint32_t; // bit r set: rank r

constexpr bool isRealRank(int rank) {
    return rank >= 0 && rank < kRanks;
}

constexpr bool isRealSuit(int suit) {
    return suit >= 0 && suit < kSuits;
}

constexpr int lowestRank(RankSet ranks) {
    return std::countr_zero(ranks);
}

constexpr int highestRank(RankSet ranks) {
    return 31 - std::countl_zero(ranks);
}

constexpr RankSet without(RankSet ranks, int rank) {
    return ranks & ~(RankSet{1} << rank);
}

// Everything the steps ask of the seven slots, counted once. Placeholders take
// part in nothing but the highest rank: their ranks are below Two and their suits
// are none of the four.
struct Tally {
    // heldAtLeast[k]: the ranks held by more than k slots.
    std::array<RankSet, 4> heldAtLeast{};
    std::array<RankSet, kSuits> suitRanks{};
    std::array<int, kSuits> suitCount{};
    int highest = 0;
};

Tally tally(const std::array<Card, 7>& cards) {
    Tally t;
    t.highest = cards[0].rank;
    for (const Card& card : cards) {
        if (card.rank > t.highest) {
            t.highest = card.rank;
        }
        if (isRealRank(card.rank)) {
            const RankSet bit = RankSet{1} << card.rank;
            for (int k = 3; k > 0; --k) {
                t.heldAtLeast[k] |= t.heldAtLeast[k - 1] & bit;
            }
            t.heldAtLeast[0] |= bit;
        }
        if (isRealSuit(card.suit)) {
            ++t.suitCount[card.suit];
            if (isRealRank(card.rank)) {
                t.suitRanks[card.suit] |= RankSet{1} << card.rank;
            }
        }
    }
    return t;
}

// Ranks r held together with r + 1.
constexpr RankSet connectedRanks(RankSet held) {
    return held & (held >> 1);
}

// Ranks at the bottom of five held ranks in a row.
constexpr RankSet runsOfFive(RankSet held) {
    return held & (held >> 1) & (held >> 2) & (held >> 3) & (held >> 4);
}

// How many ranks in a row are held above `from`.
constexpr int runSteps(RankSet held, int from) {
    return std::countr_one(held >> (from + 1));
}

// Any five suited cards in a row, wherever they lie in the slots.
bool hasStraightFlush(const Tally& t) {
    for (RankSet ranks : t.suitRanks) {
        if (runsOfFive(ranks) != 0) {
            return true;
        }
    }
    return false;
}

// Looks at the slots in order, so that a suit held twice counts as two-suited only
// when it shows before the first card of a flush.
std::optional<int> flush(const std::array<Card, 7>& cards, const Tally& t, Evaluation& e) {
    for (const Card& card : cards) {
        if (!isRealSuit(card.suit)) {
            continue; // a placeholder's suit is held once
        }
        const int n = t.suitCount[card.suit];
        if (n == 4) {
            e.flushDraw = true;
        } else if (n == 2) {
            e.twoSuited = true;
        } else if (n >= 5) {
            return kFlush + highestRank(t.suitRanks[card.suit]);
        }
    }
    return std::nullopt;
}

// A run from one connected rank: five in a row is a straight, four a draw.
std::optional<int> straightFrom(RankSet held, int from, Evaluation& e) {
    const int steps = runSteps(held, from);
    if (steps >= 4) {
        return kStraight + from + steps;
    }
    if (steps == 3) {
        e.straightDraw = true;
    }
    return std::nullopt;
}

// Only runs from the two lowest connected ranks are tried; with seven real cards
// they reach every straight there is.
std::optional<int> straight(const Tally& t, Evaluation& e) {
    const RankSet held = t.heldAtLeast[0];
    RankSet starts = connectedRanks(held);
    for (int tried = 0; tried < 2 && starts != 0; ++tried) {
        const int from = lowestRank(starts);
        if (const auto value = straightFrom(held, from, e)) {
            return value;
        }
        starts = without(starts, from);
    }
    return std::nullopt;
}

// The categories of equal ranks, from four of a kind down to one pair.
std::optional<int> sets(const Tally& t) {
    const RankSet fours = t.heldAtLeast[3];
    const RankSet threes = t.heldAtLeast[2];
    const RankSet pairs = t.heldAtLeast[1];
    if (fours != 0) {
        return kFourOfAKind + lowestRank(fours);
    }
    if (threes != 0) {
        const int top = highestRank(threes);
        if (without(pairs, top) != 0) {
            return kFullHouse + top;
        }
        return kThreeOfAKind + lowestRank(threes);
    }
    if (pairs != 0) {
        const int top = highestRank(pairs);
        if (without(pairs, top) != 0) {
            return kTwoPairs + top;
        }
        return kOnePair + lowestRank(pairs);
    }
    return std::nullopt;
}

} // namespace

Evaluation evaluateSlotBySlot(const std::array<Card, 7>& cards, int bettingRound) {
    Evaluation e{0, false, false, false};
    const Tally t = tally(cards);

    if (hasStraightFlush(t)) {
        e.value = kStraightFlush;
    } else if (const auto flushValue = flush(cards, t, e)) {
        e.value = *flushValue;
    } else if (const auto straightValue = straight(t, e)) {
        e.value = *straightValue;
    } else if (const auto setValue = sets(t)) {
        e.value = *setValue;
    } else {
        e.value = t.highest;
    }

    if (bettingRound == kDrawlessRound) {
        e.straightDraw = false;
        e.flushDraw = false;
    }
    return e;
}

} // namespace trelvane
