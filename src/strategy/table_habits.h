// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "rules/seat.h"
#include "rules/seat_view.h"

namespace trelvane {

// What one seat has been seen to do this game: counted from its moves and from
// the cards it showed at a showdown, never from a hidden card.
struct Habits {
    int hands = 0;      // hands in which it moved at all
    int moneyHands = 0; // put money in beyond the ante
    int bets = 0;       // bets and raises
    int checks = 0;
    int calls = 0;
    int answers = 0; // calls and folds to a bet
    int folds = 0;
    int shownAfterBets = 0;     // showdowns after a bet of its own
    int weakShownAfterBets = 0; // with little at the end: a bluff
};

// How often it bets when it may, folds to a bet, and bluffs, with what a
// typical player does standing in until it has been seen to play.
double betRate(const Habits& habits);
double foldRate(const Habits& habits);
double bluffRate(const Habits& habits);

// The habits of every seat, learned hand by hand within one game.
class TableHabits {
public:
    void forget() { seats_ = {}; }
    void learn(const HandSeen& seen);
    const Habits& of(Seat seat) const { return seats_[seat]; }

private:
    PerSeat<Habits> seats_{};
};

} // namespace trelvane
