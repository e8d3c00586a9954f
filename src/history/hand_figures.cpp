// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/hand_figures.h"

namespace trelvane {

namespace {

// Tells money put in from checks and folds. Unlike isAggression it includes a call, and
// countAnswers needs that difference to know when the human's bet is no longer open.
bool isMoney(ActionKind kind) {
    return kind == ActionKind::Bet || kind == ActionKind::Raise || kind == ActionKind::Call;
}

bool isAggression(ActionKind kind) {
    return kind == ActionKind::Bet || kind == ActionKind::Raise;
}

// Each opponent's answers to the human's bets and raises, street by street.
void countAnswers(const HandRecord& hand, HandFigures& figures) {
    for (const Street& street : hand.streets) {
        // Starts afresh on each street, so a bet of the human's is not carried into the next one.
        bool yoursOpen = false;
        for (const RecordedAction& action : street.actions) {
            if (action.seat == Seat::You) {
                // A bet or raise of the human's opens the question, a call closes it, and a check
                // or fold leaves it as it was. You bet, Geek raises, You call: true, then false,
                // and still false.
                yoursOpen = isAggression(action.kind) || (yoursOpen && !isMoney(action.kind));
                continue;
            }
            OpponentFigures& o = figures.opponents[action.seat];
            if (isAggression(action.kind)) {
                yoursOpen = false;
            } else if (yoursOpen) {
                o.facedYourBet = true;
                o.foldedToYourBet = o.foldedToYourBet || action.kind == ActionKind::Fold;
            }
        }
    }
}

// How every seat played, from its own actions and what the showdown showed.
PerSeat<SeatPlay> playOf(const HandRecord& hand) {
    PerSeat<SeatPlay> play{};
    for (const Street& street : hand.streets) {
        for (const RecordedAction& action : street.actions) {
            countAction(play[action.seat], action.seat, street.round, isAggression(action.kind),
                        action.kind == ActionKind::Call);
        }
    }
    for (Seat seat : kAllSeats) {
        // Runs for seats that are out too, with dealtIn passed along to tell them apart. A hand
        // counts as shown only when the ending is a showdown.
        countEnd(play[seat], hand.dealtIn[seat],
                 hand.ending == HandEnding::Showdown && shownHandOf(hand, seat),
                 hand.collected[seat] > 0);
    }
    return play;
}

void countOwnPlay(const PerSeat<SeatPlay>& play, HandFigures& figures) {
    for (Seat seat : kOpponents) {
        // Assigns only the SeatPlay base, so the flags countAnswers and countShowdowns set in the
        // same entry survive.
        static_cast<SeatPlay&>(figures.opponents[seat]) = play[seat];
    }
}

void countShowdowns(const HandRecord& hand, HandFigures& figures) {
    if (hand.ending != HandEnding::Showdown || !shownHandOf(hand, Seat::You)) {
        return;
    }
    const bool youPaid = hand.collected[Seat::You] > 0;
    for (Seat seat : kOpponents) {
        if (!shownHandOf(hand, seat)) {
            continue;
        }
        OpponentFigures& o = figures.opponents[seat];
        const bool itPaid = hand.collected[seat] > 0;
        o.showdownWithYou = true;
        // At most one of these three is set. When neither was paid, because a third seat took the
        // pot, all stay false although showdownWithYou is true.
        o.youWon = youPaid && !itPaid;
        o.itWon = itPaid && !youPaid;
        o.split = youPaid && itPaid;
    }
}

} // namespace

HandFigures handFigures(const HandRecord& hand) {
    HandFigures f;
    const int won = hand.collected[Seat::You];
    f.wonAtShowdown = hand.ending == HandEnding::Showdown && won > 0;
    f.wonByFolds = hand.ending == HandEnding::WonByFolds && won > 0;
    f.folded = foldedOn(hand, Seat::You) != nullptr;
    const PerSeat<SeatPlay> play = playOf(hand);
    f.putMoneyIn = play[Seat::You].putMoneyIn;
    f.raisedFirstRound = play[Seat::You].raisedFirstRound;
    f.net = netResult(hand, Seat::You);
    // The whole pot even when it was shared: 30 collected from a pot of 60 still gives 60.
    f.potWon = won > 0 ? hand.pot : 0;
    for (Seat seat : kOpponents) {
        f.opponents[seat].played = hand.dealtIn[seat] && hand.dealtIn[Seat::You];
    }
    countAnswers(hand, f);
    countShowdowns(hand, f);
    countOwnPlay(play, f);
    return f;
}

bool HandSelection::matches(const HandRecord& hand) const {
    // An unset field lets every hand through; an AI level set to 0 is a real condition and matches
    // only hands whose level is 0.
    return (!variant || *variant == hand.variant) &&
           (!stakes || *stakes == Stakes{hand.ante, hand.smallBet, hand.bigBet}) &&
           (!aiLevel || *aiLevel == hand.aiLevel) && (!opponents || *opponents == hand.opponents);
}

} // namespace trelvane
