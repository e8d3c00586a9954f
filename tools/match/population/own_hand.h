// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "rules/seat_view.h"

namespace trelvane::match {

// How good a made hand is, as a simple player sorts it: the pair must use its
// own cards, top pair is the highest rank on the board (in stud a pair of
// Jacks or better), strong is two pairs or trips of its own, a monster a
// straight or better.
enum class Made { Nothing, Pair, TopPair, Strong, Monster, Never };

// What a player who looks only at its own seat's view reads of its hand and
// of the round.
struct OwnHand {
    double start = 0; // its first cards, 0 to 1 (hold'em's two, stud's first three)
    Made made = Made::Nothing;
    bool draw = false;         // four to a flush or a straight, with cards still to come
    bool firstStreet = false;  // only the first cards on view
    bool lastStreet = false;   // every card on view
    bool betThisRound = false; // another seat bet in the round on view
    bool scareCard = false; // the newest card on view frightens: a high card, a third suit, a pair
};

OwnHand readOwnHand(const SeatView& view);

// The seats still in the hand beside this one.
int rivalsOf(const SeatView& view);

} // namespace trelvane::match
