// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "equity_player.h"

#include "own_hand.h"
#include "strategy/equity.h"
#include "strategy/range_reading.h"

#include <algorithm>

namespace trelvane::match {

namespace {

// How a typical player reads the others' money, fixed here so that this
// player measures the same however the opponents' own reading is tuned. A
// bet says its hand beats the share of hands a typical bettor checks, a call
// the share a typical player folds, each only part of the way; a run of bets
// says no more than its most telling one. Named apart from the opponents'
// typical player, so that nobody takes these for copies of it.
inline constexpr double kReadBetRate = 0.3;
inline constexpr double kReadFoldRate = 0.35;
inline constexpr double kNarrowing = 0.3;
inline constexpr double kBetSays = (1.0 - kReadBetRate) * kNarrowing;
inline constexpr double kCallSays = kReadFoldRate * kNarrowing;
inline constexpr double kMostThreshold = 0.9;
// The weight left to the weak hands: a typical player's bluffs.
inline constexpr double kBluffWeight = 0.14;

SeatRange suggestedRange(const SeatView& v, Seat seat) {
    SeatRange range;
    range.contender = canWin(v, seat);
    if (!range.contender) {
        return range;
    }
    range.floor = kBluffWeight;
    for (const SeenMove& m : v.moves) {
        if (m.seat != seat || (m.move != Move::Bet && m.move != Move::Call)) {
            continue;
        }
        double& threshold = m.roundOnView == 1 ? range.firstStreet : range.later;
        const double says = m.move == Move::Bet ? kBetSays : kCallSays;
        threshold = std::min(kMostThreshold, std::max(threshold, says));
    }
    if (stillToAnswer(v, seat)) {
        range.stays = 1.0 - kReadFoldRate;
        range.ifStays = (1.0 - range.later) * kReadFoldRate * kNarrowing;
    }
    return range;
}

} // namespace

std::string EquityPlayer::act(const ActRequest& r) {
    const SeatView& v = r.view;
    const bool answering = std::find(r.legal.begin(), r.legal.end(), "call") != r.legal.end();
    if (answering) {
        const double odds = static_cast<double>(v.amountToCall) / (v.pot + v.amountToCall);
        return shareOf(v, odds) >= odds ? "call" : "fold";
    }
    const double pivot = kBetShares / (rivalsOf(v) + 1);
    const bool canBet = std::find(r.legal.begin(), r.legal.end(), "bet") != r.legal.end();
    return canBet && shareOf(v, pivot) > pivot ? "bet" : "check";
}

double EquityPlayer::shareOf(const SeatView& v, double pivot) {
    PerSeat<SeatRange> ranges{};
    for (Seat seat : kAllSeats) {
        ranges[seat] = suggestedRange(v, seat);
    }
    return equityShare(v, ranges, EquityAsk{kEvaluations, pivot}, random_).share;
}

} // namespace trelvane::match
