// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "table/table_state.h"

#include <array>
#include <cstddef>

namespace trelvane {

// How the rounds of each variant are counted. The last round is reached when the
// betting is over and the showdown follows. A bet costs the big bet from
// `bigBetFrom` on; the human's Raise and an opponent's own bet count from
// different rounds in Texas hold'em, as the game has always played it.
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

constexpr int finalRound(const TableState& s) {
    return roundRules(s.variant).finalRound;
}

// What an opponent's own bet puts in, in the round in play.
constexpr int opponentBetSize(const TableState& s) {
    const bool late = s.bettingRound >= roundRules(s.variant).opponentBigBetFrom;
    return late ? s.bigBet : s.smallBet;
}

} // namespace trelvane
