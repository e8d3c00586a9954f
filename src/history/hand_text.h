// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "history/hand_record.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace trelvane {

// A card as hand histories write it, rank then suit letter: "Kd", "Ts", "2c".
std::string cardText(const Card& card);
// Cards one blank apart: "Kd Kc".
std::string cardListText(const std::vector<Card>& cards);
// Whole dollars: "$30", "-$3".
std::string moneyText(std::int64_t amount);
// A gain or a loss: "+$30", "-$3", "$0".
std::string signedMoneyText(std::int64_t amount);

// The AI level as the menu names it ("Expert"), or empty for a level it has not.
std::string aiLevelName(int aiLevel);
// The AI level of that name, or 0.
int aiLevelOf(std::string_view name);

// The start of a hand as the database keeps it: local time with its offset,
// "2026-12-22T14:03:11+01:00".
std::string isoTime(const DateTime& time);

// The hand in the layout poker players read, a line each, every line ending in
// a newline. A hand still in play ends after its latest action.
std::string handText(const HandRecord& hand);

} // namespace trelvane
