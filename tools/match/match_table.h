// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "deals_file.h"
#include "match_player.h"
#include "rules/opponent_kind.h"
#include "rules/seat.h"
#include "table/table_state.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace trelvane::match {

struct MatchOptions {
    Variant variant = Variant::TexasHoldem;
    PerSeat<OpponentKind> kinds{}; // the human's entry is unused
    int aiLevel = 100;
    int limit = 1; // 1 to 4, as the Betting limit menu lists them
    int cash = 300;
    int hands = 1000;
    std::uint64_t seed = 1;
};

// What a match showed, seat by seat.
struct MatchSummary {
    int hands = 0;
    PerSeat<std::int64_t> net{};
    PerSeat<double> bbPer100{};
    PerSeat<double> seBbPer100{};
    PerSeat<double> vpip{};
    PerSeat<double> pfr{};
    PerSeat<double> aggression{};
    double decisionMedian = 0; // microseconds, thinking decisions only
    double decisionP99 = 0;
    // Each hand's result for every seat, in big bets, for paired comparisons.
    PerSeat<std::vector<double>> bigBetsByHand{};
};

// Plays `options.hands` hands on the game's own rules, your seat played by
// `player`, every seat starting each hand with `options.cash`. With `deals`,
// hand n is dealt deals[n - 1]. With `log`, every hand's text is written to it.
MatchSummary playMatch(const MatchOptions& options, MatchPlayer& player,
                       const std::vector<DealtCards>* deals, std::ostream* log);

} // namespace trelvane::match
