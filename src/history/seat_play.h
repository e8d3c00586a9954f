// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "rules/seat.h"
#include "rules/seen_moves.h"

namespace trelvane {

// The first betting round in which a seat may bet or raise: the human bets
// before any card is turned, the opponents only on their own turns, which come
// once the second round's cards are on the table.
constexpr int firstRoundToBet(Seat seat) {
    return seat == Seat::You ? 1 : 2;
}

// How one seat played one hand. Every count of a seat's play takes it from
// here: the Statistics window's figures, the hand database and the match tool.
struct SeatPlay {
    bool dealtIn = false;
    bool putMoneyIn = false;       // a bet, raise or call: more than the ante
    bool raisedFirstRound = false; // a bet or raise in its first round to bet
    int betsAndRaises = 0;
    int calls = 0;
    bool wentToShowdown = false; // showed its cards at the showdown
    bool wonAtShowdown = false;  // and was paid there, a share of a split pot too

    bool operator==(const SeatPlay&) const = default;
};

// One action of `seat` in betting round `round`: a bet or raise is
// `aggressive`, a call puts money in without it.
constexpr void countAction(SeatPlay& play, Seat seat, int round, bool aggressive, bool call) {
    play.putMoneyIn = play.putMoneyIn || aggressive || call;
    play.raisedFirstRound = play.raisedFirstRound || (aggressive && round == firstRoundToBet(seat));
    play.betsAndRaises += aggressive;
    play.calls += call;
}

// A move as the table made it: a Bet is a bet or a raise.
constexpr void countMove(SeatPlay& play, Seat seat, int round, Move move) {
    countAction(play, seat, round, move == Move::Bet, move == Move::Call);
}

// How the hand ended for the seat: shown at a showdown, and paid there.
constexpr void countEnd(SeatPlay& play, bool dealtIn, bool shownDown, bool paid) {
    play.dealtIn = dealtIn;
    play.wentToShowdown = shownDown;
    play.wonAtShowdown = shownDown && paid;
}

} // namespace trelvane
