// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "strategy/range_reading.h"

#include <algorithm>
#include <cmath>

namespace trelvane {

namespace {

// How much stronger one bet and one call say a hand is, for a typical player.
inline constexpr double kBetStep = 0.24;
inline constexpr double kCallStep = 0.10;
inline constexpr double kMostThreshold = 0.9;
inline constexpr double kTypicalBetRate = 0.3;
inline constexpr double kTypicalFoldRate = 0.35;
inline constexpr double kTypicalBluffs = 0.1;
inline constexpr double kSoftness = 0.07;

double blend(double typical, double learned, double learning) {
    return typical + (learned - typical) * learning;
}

bool canWin(const SeatView& v, Seat seat) {
    return seat != v.seat && v.dealtIn[seat] && !v.folded[seat] && v.cash[seat] > 0;
}

// A player who bets all the time says little by a bet; one who seldom folds,
// little by a call.
SeatRange rangeOf(const SeatView& v, Seat seat, const Habits& habits, double reading,
                  double learning) {
    SeatRange range;
    range.contender = canWin(v, seat);
    if (!range.contender || reading <= 0) {
        return range;
    }
    const double bets = blend(kTypicalBetRate, betRate(habits), learning);
    const double folds = blend(kTypicalFoldRate, foldRate(habits), learning);
    const double betMeaning = std::clamp(kTypicalBetRate / bets, 0.35, 1.5);
    const double callMeaning = std::clamp(folds / kTypicalFoldRate, 0.35, 1.5);
    for (const SeenMove& m : v.moves) {
        if (m.seat != seat || (m.move != Move::Bet && m.move != Move::Call)) {
            continue;
        }
        const double step = m.move == Move::Bet ? kBetStep * betMeaning : kCallStep * callMeaning;
        const bool first = v.variant == Variant::TexasHoldem && m.roundOnView == 1;
        double& threshold = first ? range.firstStreet : range.later;
        threshold = std::min(kMostThreshold, threshold + step * reading);
    }
    const double bluffs = blend(kTypicalBluffs, bluffRate(habits), learning);
    range.floor = std::clamp(0.04 + bluffs, 0.04, 0.6);
    return range;
}

} // namespace

PerSeat<SeatRange> readRanges(const SeatView& view, const TableHabits& habits, double reading,
                              double learning) {
    PerSeat<SeatRange> ranges{};
    for (Seat seat : kAllSeats) {
        ranges[seat] = rangeOf(view, seat, habits.of(seat), reading, learning);
    }
    return ranges;
}

double rangeWeight(double score, double threshold, double floor) {
    if (threshold <= 0) {
        return 1.0;
    }
    const double above = 1.0 / (1.0 + std::exp((threshold - score) / kSoftness));
    return floor + (1.0 - floor) * above;
}

} // namespace trelvane
