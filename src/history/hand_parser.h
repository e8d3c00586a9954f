// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "history/hand_record.h"

#include <optional>
#include <string_view>
#include <vector>

namespace trelvane {

// Reads a finished hand back from the text the history writes (handText), in
// its present form or the older ones without the opponents' kind (classic),
// the AI level or the summary's line per seat. Empty when the text is not a
// whole, sound hand: an impossible date, a missing line, an unknown seat or
// card, amounts that do not add up.
std::optional<HandRecord> parseHandText(std::string_view text);

// The hands of a day file, each from its first line up to the next hand.
std::vector<std::string_view> splitHands(std::string_view dayFile);

// The number in the hand's first line, or 0 when that line cannot be read.
int handNumberOf(std::string_view text);

} // namespace trelvane
