// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "rules/variant.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace trelvane {

// How the rounds of each variant are counted, written once for the table, its
// display, the seats' views and the opponents. Round 1 is the first betting
// round; the last round is reached when the betting is over and the showdown
// follows, so the round before it is the one that shows the last cards. A bet
// costs the big bet from `bigBetFrom` on; the human's Raise and an opponent's
// own bet count from different rounds in Texas hold'em, as the game has always
// played it.
struct RoundRules {
    int finalRound;
    int humanBigBetFrom;
    int opponentBigBetFrom;
};

inline constexpr std::array<RoundRules, 2> kRoundRules = {{
    {5, 4, 3}, // Texas hold'em
    {6, 5, 5}, // 7 card stud
}};

constexpr const RoundRules& roundRules(Variant variant) {
    return kRoundRules[static_cast<std::size_t>(variant)];
}

constexpr int finalRound(Variant variant) {
    return roundRules(variant).finalRound;
}

// The round that shows the last cards: the river, stud's seventh card.
constexpr int lastCardsRound(Variant variant) {
    return finalRound(variant) - 1;
}

// What an opponent's own bet puts in during `bettingRound`.
constexpr int opponentBetSize(Variant variant, int bettingRound, int smallBet, int bigBet) {
    return bettingRound >= roundRules(variant).opponentBigBetFrom ? bigBet : smallBet;
}

// What the human's Bet or Raise puts in, counted in the round it opens.
constexpr int humanBetSize(Variant variant, int bettingRound, int smallBet, int bigBet) {
    return bettingRound >= roundRules(variant).humanBigBetFrom ? bigBet : smallBet;
}

// Texas hold'em: a seat's two hole cards; the community cards each round shows
// (index: the round on view), none before the flop.
inline constexpr int kHoleCards = 2;
inline constexpr std::array<int, 6> kBoardCardsOnView = {0, 0, 3, 4, 5, 5};

constexpr int boardCardsOnView(int roundOnView) {
    const auto last = static_cast<int>(kBoardCardsOnView.size()) - 1;
    return kBoardCardsOnView[static_cast<std::size_t>(std::clamp(roundOnView, 0, last))];
}

// 7 card stud: a seat holds two cards more than the round's number, up to
// seven. Slots 0 and 1 lie face down from the deal, slots 2 to 5 face up, and
// the seventh card comes face down; at the showdown everything turns up.
inline constexpr int kStudSlots = 7;
inline constexpr int kFirstUpSlot = 2;
inline constexpr int kLastUpSlot = 5;

constexpr int studCardsOnView(int roundOnView) {
    return std::clamp(roundOnView + 2, 0, kStudSlots);
}

constexpr bool studSlotFaceUp(int slot, int roundOnView) {
    if (roundOnView >= finalRound(Variant::SevenCardStud)) {
        return true;
    }
    return slot >= kFirstUpSlot && slot <= kLastUpSlot;
}

} // namespace trelvane
