// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "rules/seat.h"
#include "rules/seat_view.h"
#include "strategy/table_habits.h"

namespace trelvane {

// What a seat's moves this hand say of the cards it may hold. Each threshold is
// the share of hands its money says it beats: the first street speaks of its
// first cards (hold'em's two, stud's three), every later one of the hand it
// will end with. The floor is the weight left to weak hands: its bluffs.
struct SeatRange {
    bool contender = false; // still in and able to win the showdown
    double firstStreet = 0;
    double later = 0;
    double floor = 1;
    // Still to answer the bet this seat is answering: it stays in only this
    // often, and then with the hands it would call with.
    double stays = 1;
    double ifStays = 0;
    // What its last money this hand turned out to mean when shown down before,
    // trusted this far over the threshold above.
    const ShownScores* shown = nullptr;
    double trust = 0;
    // What its checks say: the hands that end above the cap it would mostly
    // have bet, so only the few it checks to trap a bettor are left.
    double cap = 1;
};

// Every other seat's range as `view`'s seat reads it. `reading` is how far it
// reads moves at all (0: every hand alike); `learning` how far it trusts what
// it learned of each seat's habits over what a typical player does.
PerSeat<SeatRange> readRanges(const SeatView& view, const TableHabits& habits, double reading,
                              double learning);

// Whether `seat`, another than `view`'s, is still in the hand and has cash
// to play on: it can win the showdown.
bool canWin(const SeatView& view, Seat seat);

// The seat whose bet waits for an answer: the last to bet this hand, or you
// when nobody has.
Seat bettorOf(const SeatView& view);

// Whether `seat`, not the bettor, has yet to answer the bet `view`'s seat is
// answering: it has not moved since, and may still fold.
bool stillToAnswer(const SeatView& view, Seat seat);

// The weight of a hand that ends with showdown score `score` in the range.
double laterWeight(const SeatRange& range, double score);

// The weight of a hand of strength `score` (0 to 1) in a range whose moves say
// `threshold`: 1 well above it, the floor well below.
double rangeWeight(double score, double threshold, double floor);

} // namespace trelvane
