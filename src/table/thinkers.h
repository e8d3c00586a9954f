// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "table/seat_view.h"

#include <cstdint>
#include <memory>

namespace trelvane {

// The minds of the thinking opponents, as the betting code asks them. They are
// told only what a seat may see (SeatView) and what the table showed once a
// hand is over (HandSeen); their random draws are their own.
class Thinkers {
public:
    virtual ~Thinkers() = default;

    // The same seed gives the same decisions.
    virtual void seed(std::uint64_t seed) = 0;
    // A new game: what they learned of the players is forgotten.
    virtual void newGame() = 0;
    // Check or Bet on an own turn, Call or Fold when answering.
    virtual OpponentChoice decide(const SeatView& view) = 0;
    virtual void handOver(const HandSeen& seen) = 0;
};

// The thinking opponents of strategy/.
std::unique_ptr<Thinkers> makeThinkingOpponents();

} // namespace trelvane
