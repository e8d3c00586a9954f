// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "match_table.h"

#include <optional>
#include <string>
#include <vector>

namespace trelvane::match {

// The command line of trelvane-match, read but not yet acted on.
struct CommandLine {
    MatchOptions match;
    bool handsGiven = false;
    std::optional<std::string> deals;
    std::string player = "builtin:caller";
    std::optional<std::string> log;
    bool help = false;
};

inline constexpr const char* kUsage =
    "usage: trelvane-match [--variant holdem|stud] [--opponents classic|thinking]\n"
    "                      [--seats K,K,K,K,K] [--level amateur|expert|master|genius]\n"
    "                      [--limit 1-4] [--cash N] [--hands N] [--seed S] [--deals FILE]\n"
    "                      [--player builtin:NAME | --player COMMAND] [--log FILE]\n"
    "Defaults: holdem, classic opponents, amateur, limit 1, cash 300, 1000 hands,\n"
    "seed 1, your seat played by builtin:caller.\n";

// Throws MatchError for an option it does not know or a value out of range.
CommandLine readCommandLine(const std::vector<std::string>& arguments);

} // namespace trelvane::match
