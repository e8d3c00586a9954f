// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "rules/seat_view.h"

#include <cstdint>

namespace trelvane {

// Whoever plays an opponent's seat, as the turn code asks it: Check or Bet on
// its own turn, Call or Fold when a bet waits for it. Every kind of opponent
// answers through this one seam; a decider is handed the seat's view, and once
// a hand is over what the table showed of it. What else a decider may look at
// it is given when it is made.
class Decider {
public:
    virtual ~Decider() = default;

    virtual OpponentChoice decide(const SeatView& view) = 0;
    // The same seed gives the same decisions, for a decider that draws from a
    // random source of its own.
    virtual void seed(std::uint64_t) {}
    // A new game: what it learned of the players is forgotten.
    virtual void newGame() {}
    virtual void handOver(const HandSeen&) {}
};

} // namespace trelvane
