// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "rules/card.h"
#include "rules/seat.h"
#include "rules/seen_moves.h"
#include "rules/variant.h"

#include <vector>

namespace trelvane {

// Everything one seat may know at the moment it decides, and nothing more: its
// own cards dealt so far, the cards face up on the table, the moves so far, the
// money. A thinking opponent is handed this and never the table itself, so it
// cannot read a card the table has not shown it.
struct SeatView {
    Seat seat = Seat::You;
    Variant variant = Variant::TexasHoldem;
    // The round as the game counts it (it sets the size of a bet), and the round
    // whose cards are on view: one less while the human's bet is being answered,
    // since that round's cards are not yet on the table.
    int bettingRound = 1;
    int roundOnView = 1;
    // A bet waits for this seat: it calls or folds. Otherwise it checks or bets.
    bool answering = false;
    int amountToCall = 0;
    int betSize = 0; // what a bet of its own puts in
    int pot = 0;
    int ante = 0;
    int smallBet = 0;
    int bigBet = 0;
    int aiLevel = 0;
    PerSeat<int> cash{};
    PerSeat<bool> dealtIn{};
    PerSeat<bool> folded{};
    CardList own;         // its own cards dealt so far, in the order dealt
    CardList board;       // Texas hold'em: the community cards on view
    PerSeat<CardList> up; // 7 card stud: each seat's face-up cards, a folded seat's as it left
    std::vector<SeenMove> moves;
};

// What the table showed of a hand once it was over: its moves, and the cards
// the showdown turned face up (none when the hand was won by folds or the last
// opponent's cards stayed hidden).
struct HandSeen {
    Variant variant = Variant::TexasHoldem;
    std::vector<SeenMove> moves;
    PerSeat<CardList> shown{};
    CardList board;
    int bigBet = 0;
};

// What a thinking opponent answers: Check or Bet on its own turn, Call or Fold
// when a bet waits for it.
enum class OpponentChoice { Check, Bet, Call, Fold };

} // namespace trelvane
