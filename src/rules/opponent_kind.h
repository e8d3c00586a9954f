// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "rules/seat.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace trelvane {

// Who plays an opponent's seat: the tables of percentages (the default), or a
// thinking opponent that decides from what its seat may see.
enum class OpponentKind { Classic, Thinking };

// The opponents of one hand as the hand text names them.
enum class TableOpponents { Classic, Thinking, Mixed };

// The words trelvane.ini, the database and the match tool write for each kind
// of opponent, and for a table of both kinds.
inline constexpr std::array<std::string_view, 3> kOpponentsNames = {"classic", "thinking", "mixed"};

constexpr std::string_view tableOpponentsWord(TableOpponents opponents) {
    return kOpponentsNames[static_cast<std::size_t>(opponents)];
}

constexpr std::string_view opponentKindWord(OpponentKind kind) {
    return kOpponentsNames[static_cast<std::size_t>(kind)];
}

// A kind of opponent and a table of that kind alone have one word.
static_assert(opponentKindWord(OpponentKind::Classic) ==
              tableOpponentsWord(TableOpponents::Classic));
static_assert(opponentKindWord(OpponentKind::Thinking) ==
              tableOpponentsWord(TableOpponents::Thinking));

// The kind a word names, or none.
constexpr std::optional<OpponentKind> opponentKindNamed(std::string_view word) {
    for (OpponentKind kind : {OpponentKind::Classic, OpponentKind::Thinking}) {
        if (opponentKindWord(kind) == word) {
            return kind;
        }
    }
    return std::nullopt;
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
