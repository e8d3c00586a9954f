// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "equity_player.h"

#include "own_hand.h"
#include "strategy/equity.h"
#include "strategy/range_reading.h"

#include <algorithm>

namespace trelvane::match {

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
    const PerSeat<SeatRange> ranges = readRanges(v, typical_, 1.0, 0.0);
    return equityShare(v, ranges, EquityAsk{kEvaluations, pivot}, random_).share;
}

} // namespace trelvane::match
