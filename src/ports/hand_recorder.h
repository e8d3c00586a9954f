// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "rules/card.h"
#include "rules/opponent_kind.h"
#include "rules/seat.h"
#include "rules/seen_moves.h"
#include "rules/variant.h"

namespace trelvane {

struct SeatMove {
    Seat seat;
    Move move;
    int amount; // what the move put into the pot
};

// A hand as the table starts it.
struct HandDealt {
    Variant variant;
    int ante;
    int smallBet;
    int bigBet;
    int aiLevel;
    TableOpponents opponents;
    PerSeat<int> cashBeforeAntes;
    // Paid the ante; a seat without cash is out of the hand.
    PerSeat<bool> dealtIn;
};

// How a showdown ended: who took part, what they held and what each was paid.
struct ShowdownOutcome {
    PerSeat<bool> inShowdown;
    PerSeat<int> handValue;
    PerSeat<int> collected;
    int pot;
    int lost; // what the even split of the pot left over
};

// Listens to the game as it plays, for a history of its hands. Nothing a
// recorder does reaches back into the game: a game without one plays the same.
class HandRecorder {
public:
    virtual ~HandRecorder() = default;

    // Start-up or a new game: a hand still in play is abandoned, and the next
    // one dealt is the first of a game.
    virtual void newGame() = 0;
    // A hand was dealt; `onView` is what the table shows of it.
    virtual void handDealt(const HandDealt& hand, const FaceUpCards& onView) = 0;
    // A betting round began and the table shows its cards.
    virtual void roundOpened(int bettingRound, const FaceUpCards& onView) = 0;
    virtual void moved(const SeatMove& move) = 0;
    // The showdown: what the table turned face up for it, and the pay-out.
    virtual void shownDown(const ShowdownOutcome& outcome, const FaceUpCards& onView) = 0;
    // Every opponent is out and the human takes the pot.
    virtual void wonByFolds(int pot) = 0;
    // Every seat's cash was set afresh (the Initial cash menu), maybe in the
    // middle of a hand.
    virtual void cashSet(const PerSeat<int>& cash) = 0;
};

} // namespace trelvane
