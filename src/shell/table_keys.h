// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ports/table_view.h"

#include <array>

namespace trelvane {

// The key that presses each button of the table, and the tooltip that tells it.
struct ButtonKey {
    Button button;
    const char* key;
    const char* toolTip;
};

inline constexpr std::array kButtonKeys = {
    ButtonKey{Button::btnnew, "D", "Deal the next hand (D)"},
    ButtonKey{Button::btnstay, "C", "Check, or call the bet (C)"},
    ButtonKey{Button::btnbet, "B", "Bet, or raise (B)"},
    ButtonKey{Button::btnpass, "F", "Fold (F)"},
};

inline constexpr const char* kHelpKey = "F1";
inline constexpr const char* kHistoryKey = "H";
inline constexpr const char* kOddsKey = "O";
inline constexpr const char* kStatisticsKey = "S";
inline constexpr const char* kQuitKey = "Ctrl+Q";

} // namespace trelvane
