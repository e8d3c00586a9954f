// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "rules/seat.h"

#include <array>
#include <cstddef>

namespace trelvane {

// A move at this fixed-limit table. A bet and a raise are the same move here:
// the seat puts in the amount and everybody else must match it to stay in.
enum class Move { Check, Call, Fold, Bet };

// A move as every seat at the table saw it, with the round whose cards were on
// view when it was made.
struct SeenMove {
    Seat seat;
    Move move;
    int amount;
    int roundOnView;

    friend bool operator==(const SeenMove&, const SeenMove&) = default;
};

// Room for every move of the longest hand: each round the human's move and
// five answers, then five own turns, each bet answered by four and called by
// the human; stud has four rounds of own turns.
inline constexpr std::size_t kMostMovesSeen = 192;

// The moves of the hand in play, in order.
struct MovesSeen {
    std::array<SeenMove, kMostMovesSeen> moves{};
    int count = 0;

    void add(const SeenMove& move) {
        if (count < static_cast<int>(moves.size())) {
            moves[static_cast<std::size_t>(count++)] = move;
        }
    }
    const SeenMove* begin() const { return moves.data(); }
    const SeenMove* end() const { return moves.data() + count; }

    friend bool operator==(const MovesSeen&, const MovesSeen&) = default;
};

} // namespace trelvane
