// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "history/hand_record.h"

#include <string>
#include <string_view>

namespace trelvane {

// A card as hand histories write it, rank then suit letter: "Kd", "Ts", "2c".
std::string cardText(const Card& card);
// Whole dollars: "$30", "-$3".
std::string moneyText(int amount);

// The AI level as the menu names it ("Expert"), or empty for a level it has not.
std::string aiLevelName(int aiLevel);
// The AI level of that name, or 0.
int aiLevelOf(std::string_view name);

// The hand in the layout poker players read, a line each, every line ending in
// a newline. A hand still in play ends after its latest action.
std::string handText(const HandRecord& hand);

} // namespace trelvane
