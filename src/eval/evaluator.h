// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "rules/card.h"

#include <array>
#include <span>

namespace trelvane {

// A hand's value: a category base plus one rank, compared as a plain integer.
// High card r, one pair 100 + r, two pairs 200 + r, three of a kind 300 + r,
// straight 400 + r, flush 450 + r, full house 500 + r, four of a kind 800 + r,
// straight flush 1000. Kickers and second ranks are not part of it.
inline constexpr int kOnePair = 100;
inline constexpr int kTwoPairs = 200;
inline constexpr int kThreeOfAKind = 300;
inline constexpr int kStraight = 400;
inline constexpr int kFlush = 450;
inline constexpr int kFullHouse = 500;
inline constexpr int kFourOfAKind = 800;
inline constexpr int kStraightFlush = 1000;

// In round 4 the opponents no longer chase draws.
inline constexpr int kDrawlessRound = 4;

// The value of seven card slots and the side results the opponents read:
// a run of four ranks, four cards of one suit, two cards of one suit.
struct Evaluation {
    int value;
    bool straightDraw;
    bool flushDraw;
    bool twoSuited;
};

// Values seven slots of real cards and placeholders (the same negative number as
// suit and rank, all different, none -1, no two one apart). In betting round 4
// the straight and flush draws no longer count and come back clear.
Evaluation evaluateCards(const std::array<Card, 7>& cards, int bettingRound);

// The value alone of seven real cards, as evaluateCards gives it: for the odds
// and every other count over many deals.
int valueOfCards(const std::array<Card, 7>& cards);

// The value of the cards known so far, the first seven of them: the slots
// still empty hold placeholders, which make nothing.
int valueOfKnownCards(std::span<const Card> cards);

} // namespace trelvane
