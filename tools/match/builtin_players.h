// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "match_player.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace trelvane::match {

inline constexpr std::string_view kBuiltinPlayers[] = {"caller", "random", "raiser", "odds"};

// `caller` checks or calls; `random` takes any legal action; `raiser` bets or
// raises whenever it may, else calls; `odds` calls or bets by its equity
// against random hands and the pot odds; the names of kPopulation are the
// kinds of human player of population/. Null for another name.
std::unique_ptr<MatchPlayer> makeBuiltinPlayer(std::string_view name, std::uint64_t seed);

} // namespace trelvane::match
