// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "table/seat.h"

#include <algorithm>
#include <string_view>

namespace trelvane {

// Who plays an opponent's seat: the tables of percentages (the default), or a
// thinking opponent that decides from what its seat may see.
enum class OpponentKind { Classic, Thinking };

// The opponents of one hand as the hand text names them.
enum class TableOpponents { Classic, Thinking, Mixed };

// The word a settings file, the database and the match tool write for a kind.
constexpr std::string_view opponentKindWord(OpponentKind kind) {
    return kind == OpponentKind::Thinking ? "thinking" : "classic";
}

constexpr TableOpponents tableOpponentsOf(const PerSeat<OpponentKind>& kinds) {
    const auto thinking = std::count_if(kOpponents.begin(), kOpponents.end(), [&](Seat seat) {
        return kinds[seat] == OpponentKind::Thinking;
    });
    if (thinking == 0) {
        return TableOpponents::Classic;
    }
    return thinking == kOpponentCount ? TableOpponents::Thinking : TableOpponents::Mixed;
}

} // namespace trelvane
