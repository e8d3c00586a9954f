// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "rules/seat_view.h"
#include "strategy/range_reading.h"
#include "strategy/thinking_random.h"

namespace trelvane {

// How much of the pot the seat can expect at the showdown against the hands
// the others are likely to hold: the unseen cards are dealt at random many
// times, each deal weighed by how well the others' hands fit their moves, and
// valued as the showdown values them (equal values share).
struct EquityAsk {
    int evaluations = 1000; // hands valued at most
    // The equity at which the decision turns: sampling stops early once the
    // figure is clearly on one side of it.
    double pivot = 0.5;
    double sureBy = 2.0; // standard errors from the pivot that count as clearly
};

struct Equity {
    double share = 0;
    int deals = 0;
    // The least and the most it took of the pot in any deal: 1 and 1 when no
    // deal beat or tied it, 0 and 0 when it never took any.
    double lowest = 1;
    double highest = 0;
};

Equity equityShare(const SeatView& view, const PerSeat<SeatRange>& ranges, const EquityAsk& ask,
                   ThinkingRandom& random);

} // namespace trelvane
