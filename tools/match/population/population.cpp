// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "population.h"

#include "adaptive_player.h"
#include "equity_player.h"
#include "rule_player.h"

#include <algorithm>
#include <array>

namespace trelvane::match {

namespace {

// Builds a player from its name. Ten of the names are rows of one table, all played by RulePlayer
// with different settings; the other two have classes of their own. The score of the first cards
// runs from 0 to 1, so an opening threshold of 2 is out of reach and such a player checks the
// first round.
inline constexpr double kNever = 2.0;

// name, opens with, bets with, calls with, draws, bluffs, scare, last when checked,
// folds last, slow-plays
inline constexpr std::array<Rules, 10> kRulePlayers = {{
    {"station", kNever, Made::Never, Made::Pair, false, 0, false, false, false, false},
    {"tight-passive", 0.85, Made::Monster, Made::TopPair, false, 0, false, false, false, false},
    {"tight-aggressive", 0.7, Made::TopPair, Made::TopPair, true, 0, false, false, false, false},
    {"loose-aggressive", 0.45, Made::Pair, Made::Pair, true, 0.3, false, false, false, false},
    {"maniac", 0.2, Made::Pair, Made::Nothing, true, 0.7, false, false, false, false},
    {"scare-bluffer", 0.7, Made::TopPair, Made::TopPair, true, 0, true, false, false, false},
    {"last-bettor", kNever, Made::TopPair, Made::Pair, false, 0, false, true, false, false},
    {"never-caller", kNever, Made::Never, Made::Never, false, 0, false, false, false, false},
    {"last-folder", 0.6, Made::TopPair, Made::Pair, true, 0, false, false, true, false},
    {"slow-player", kNever, Made::TopPair, Made::Pair, true, 0.1, false, false, false, true},
}};

} // namespace

// The two names with their own classes are tested first because they have no row in the table. The
// seed feeds the random choices of the equity and rule players; the adaptive one takes none.
std::unique_ptr<MatchPlayer> makePopulationPlayer(std::string_view name, std::uint64_t seed) {
    if (name == "equity") {
        return std::make_unique<EquityPlayer>(seed);
    }
    if (name == "adaptive") {
        return std::make_unique<AdaptivePlayer>();
    }
    const auto rules = std::find_if(kRulePlayers.begin(), kRulePlayers.end(),
                                    [&](const Rules& r) { return r.name == name; });
    if (rules == kRulePlayers.end()) {
        return nullptr;
    }
    // The player keeps its own copy of the row, so players of the same name share settings but not
    // random state.
    return std::make_unique<RulePlayer>(*rules, seed);
}

} // namespace trelvane::match
