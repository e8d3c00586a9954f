// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "rules/card.h"
#include "rules/opponent_kind.h"
#include "rules/seat.h"
#include "rules/variant.h"

#include <vector>

namespace trelvane {

// The local time a hand was dealt, as a player reads it.
struct DateTime {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int utcOffset = 0; // seconds east of UTC at that moment

    bool operator==(const DateTime&) const = default;
};

// An action as players name it: the first money of a street is a bet, any
// later money a raise.
enum class ActionKind { Check, Bet, Raise, Call, Fold };

struct RecordedAction {
    Seat seat;
    ActionKind kind;
    int amount; // put into the pot by this action
    int total;  // what the seat has put in on this street with it

    bool operator==(const RecordedAction&) const = default;
};

// One street: the cards it turned face up and the actions while it was on view.
struct Street {
    int round = 0;                      // the betting round whose cards these are
    std::vector<Card> board;            // new community cards (Texas hold'em)
    PerSeat<std::vector<Card>> dealt{}; // new face-up cards of each seat
    std::vector<RecordedAction> actions;

    bool operator==(const Street&) const = default;
};

enum class HandEnding { InPlay, Showdown, WonByFolds, Abandoned };

// A hand turned face up at the showdown.
struct ShownHand {
    Seat seat;
    std::vector<Card> cards;
    int value;

    bool operator==(const ShownHand&) const = default;
};

// Everything the table showed of one hand, in order. Plain data: the text and
// the statistics are worked out from it.
struct HandRecord {
    int number = 0; // counts every hand of the run from 1
    DateTime dealtAt;
    bool firstOfGame = false; // dealt at start-up or by a new game
    Variant variant = Variant::TexasHoldem;
    int ante = 0;
    int smallBet = 0;
    int bigBet = 0;
    int aiLevel = 0; // as the table had it at the deal; 0 when not known
    TableOpponents opponents = TableOpponents::Classic;
    PerSeat<int> cashBefore{}; // before the antes
    PerSeat<bool> dealtIn{};   // paid the ante
    std::vector<Street> streets;
    HandEnding ending = HandEnding::InPlay;
    bool abandonedAtQuit = false; // the program ended in the middle of it, not a new game
    std::vector<ShownHand> shown; // in the order the table names them
    PerSeat<int> collected{};
    int pot = 0;
    int lost = 0; // left over by an even split of the pot

    bool operator==(const HandRecord&) const = default;
};

// What the seat put into the pot over the hand, the ante included.
int putIn(const HandRecord& hand, Seat seat);
// What the hand won or cost the seat.
int netResult(const HandRecord& hand, Seat seat);
// The street on which the seat folded, or null.
const Street* foldedOn(const HandRecord& hand, Seat seat);
// What the seat showed at the showdown, or null.
const ShownHand* shownHandOf(const HandRecord& hand, Seat seat);
bool handOver(const HandRecord& hand);
// The offset from UTC that local time had, or will have, at `time`; what a
// hand written without its offset is read back with.
int localUtcOffset(const DateTime& time);

} // namespace trelvane
