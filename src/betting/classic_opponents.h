// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ports/decider.h"
#include "ports/random_source.h"
#include "table/table_state.h"

namespace trelvane {

// The whole table as the classic opponents of the rules see it: the human's
// hidden cards and the cards still to come included, since the AI level lets
// them peek, and the table's own random source, which their decisions draw
// from. Only the game that owns the table hands it out.
struct PrivilegedView {
    TableState& table;
    RandomSource& random;
};

// The five classic opponents: the game's tables of percentages, read from the
// privileged view; the seat's own view says only who decides and whether a bet
// waits for it.
class ClassicOpponents final : public Decider {
public:
    explicit ClassicOpponents(PrivilegedView view) : view_(view) {}

    OpponentChoice decide(const SeatView& seat) override;

private:
    PrivilegedView view_;
};

} // namespace trelvane
