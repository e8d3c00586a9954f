// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "rules/seat.h"

namespace trelvane {

// What an opponent's status line says of its moves. The human's own line says
// only "you fold", so its entry is empty.
struct SeatTexts {
    const char* fold;
    const char* call;
    const char* check;
    const char* bet;
    const char* raise;
};

inline constexpr PerSeat<SeatTexts> kSeatTexts = {{{
    {"", "", "", "", ""},
    {"freak folds", "freak calls", "freak checks", "freak bets", "freak raises"},
    {"geek folds", "geek calls", "geek checks", "geek bets", "geek raises"},
    {"master folds", "master calls", "master checks", "master bets", "master raises"},
    {"champ folds", "champ calls", "champ checks", "champ bets", "champ raises"},
    {"pinhead folds", "pinhead calls", "pinhead checks", "pinhead bets", "pinhead raises"},
}}};

inline constexpr const char* kYouFold = "you fold";
inline constexpr const char* kYouWin = "you win    ";

} // namespace trelvane
