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

// The keys that read a part of the table out on the status line, changing
// nothing; every button's tooltip tells them before its own key.
enum class Reading { YourCards, Table, Pot };

struct ReadingKey {
    Reading reading;
    const char* key;
};

inline constexpr std::array kReadingKeys = {
    ReadingKey{Reading::YourCards, "Y"},
    ReadingKey{Reading::Table, "T"},
    ReadingKey{Reading::Pot, "P"},
};

inline constexpr const char* kReadingKeysTip =
    "Y reads your cards, T the table, P the pot and what a call costs.";

inline constexpr const char* kHelpKey = "F1";
inline constexpr const char* kHistoryKey = "H";
inline constexpr const char* kOddsKey = "O";
inline constexpr const char* kStatisticsKey = "S";
inline constexpr const char* kQuitKey = "Ctrl+Q";

} // namespace trelvane
