// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "rules/seat_view.h"
#include "strategy/range_reading.h"
#include "strategy/table_habits.h"
#include "strategy/thinking_random.h"

#include <array>
#include <cstddef>

namespace trelvane {

// How a seat is expected to play the rest of the hand: with the hands that
// beat this share of all hands it puts money in, by stage. For the seat that
// plays forward, its own policy on the later rounds.
struct Tendency {
    std::array<double, kStages> betFrom{};     // on its own turn: bets from this score up
    std::array<double, kStages> callFrom{};    // facing a bet: calls from this score up
    std::array<double, kStages> bluffsBelow{}; // and bets with the worst hands below this
    // On its own turn after calling a bet in the same round: bets from this score up.
    std::array<double, kStages> raiseFrom{};
    // How often it acts whatever it holds, at the rates above: a seat whose
    // money has turned up hands like any dealt at random.
    double noise = 0;
};

// How the seat that plays forward leans from the play that answers the
// others best: on the later rounds it bets from the score that the hands
// calling it would lose to, and calls from the score that the bettor's range
// and the pot make worth a call, each moved by its style.
struct OwnLean {
    double betShift = 0;
    double callShift = 0;
};

struct ForwardAsk {
    int deals = 300;           // deals of the unseen cards played out
    PerSeat<Tendency> seats{}; // its own entry is unused: it answers the others
    OwnLean own{};
};

// The least score that pays a call of a bet from a seat of tendency `bettor`
// in stage `stage`, when the call buys `potShare` of the pot: the hands it
// bets, the worst of which are its bluffs, are beaten often enough.
double breakEvenCall(const Tendency& bettor, std::size_t stage, double potShare);

// What each choice open to the seat is worth, in chips from now to the end of
// the hand, averaged over the deals: passing (a check, or a fold, worth 0) and
// putting money in (a bet or a call).
struct ForwardValues {
    double pass = 0;
    double money = 0;
    int deals = 0;
    // The least and the most of the pot its hand took at a showdown in any
    // deal, against every hand the others may hold.
    double lowestShare = 1;
    double highestShare = 0;
};

// Plays the rest of the hand out over many deals: the unseen cards dealt as
// the others' moves suggest, each seat acting as its tendency says, the
// showdown valued as the table values it (equal values share).
ForwardValues playForward(const SeatView& view, const PerSeat<SeatRange>& ranges,
                          const ForwardAsk& ask, ThinkingRandom& random);

} // namespace trelvane
