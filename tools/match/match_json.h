// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "match_player.h"
#include "match_table.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The match tool's JSON lines: what it tells an outside player, what the
// player answers, and the figures it prints at the end.
namespace trelvane::match {

// Longer than any word a player could mean; a longer answer is refused.
inline constexpr std::size_t kLongestAnswer = 4096;
// How much of a refused answer an error quotes.
inline constexpr std::size_t kQuotedBytes = 100;

// One line each, without its newline.
std::string actMessage(const ActRequest& request);
std::string endMessage(const HandEnd& end);
std::string summaryJson(const MatchSummary& summary);

// The word a player's line answers: the line without the spaces around it,
// or the text of a JSON string ("fold" in quotes).
std::string answerWord(std::string_view line);

// Whether output holds anything but spaces and line ends.
bool holdsWord(std::string_view output);

// The first complete line of `pending`, taken out of it. `searched` is how
// much of `pending` is known to hold no newline, so that each new chunk of
// output is searched once. Throws MatchError for a line longer than
// kLongestAnswer, quoting its start.
std::optional<std::string> takeLine(std::string& pending, std::size_t& searched);

// Text as JSON quotes it, for an error that repeats what a player wrote.
std::string quoted(std::string_view text);

} // namespace trelvane::match
