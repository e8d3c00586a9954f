// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "match_player.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace trelvane::match {

// The kinds of human player the opponents are measured against, by the names
// `--player builtin:NAME` takes.
inline constexpr std::string_view kPopulation[] = {
    "station", "tight-passive", "tight-aggressive", "loose-aggressive",
    "maniac",  "scare-bluffer", "last-bettor",      "never-caller",
    "equity",  "last-folder",   "slow-player",      "adaptive"};

// Null for a name that is not one of kPopulation.
std::unique_ptr<MatchPlayer> makePopulationPlayer(std::string_view name, std::uint64_t seed);

} // namespace trelvane::match
