// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "adaptive_player.h"

#include <algorithm>

namespace trelvane::match {

namespace {

inline constexpr double kPriorFolds = 0.35;
// The weight of the starting guess, counted as answers already seen: 4 of them with 1.4 folds.
inline constexpr double kPriorAnswers = 4;

bool allows(const ActRequest& r, std::string_view word) {
    return std::find(r.legal.begin(), r.legal.end(), word) != r.legal.end();
}

} // namespace

double AdaptivePlayer::foldRate(Seat seat) const {
    const Answers& b = before_[seat];
    // Finished hands and the current one are kept apart and only added here. Unseen, a seat gives
    // 1.4 / 4 = 0.35; after 5 folds in 6 answers it gives 6.4 / 10 = 0.64.
    const Answers& h = hand_[seat];
    return (b.folds + h.folds + kPriorFolds * kPriorAnswers) /
           (b.answers + h.answers + kPriorAnswers);
}

// Every call or fold after a bet, up to the next bet, answers that bet.
void AdaptivePlayer::learn(const ActRequest& r) {
    // The first turn of a new hand moves the last count of the previous one into before_. This has
    // to happen before hand_ is cleared below, or that hand would be lost.
    if (r.hand != handNumber_) {
        for (Seat seat : kAllSeats) {
            before_[seat].answers += hand_[seat].answers;
            before_[seat].folds += hand_[seat].folds;
        }
        handNumber_ = r.hand;
    }
    // The moves are walked from the start at each turn, so the count begins again at zero; adding
    // to the old one would count the same answers twice.
    hand_ = {};
    bool betOpen = false;
    for (const SeenMove& m : r.view.moves) {
        if (m.move == Move::Bet) {
            betOpen = true;
        } else if (betOpen && (m.move == Move::Call || m.move == Move::Fold)) {
            ++hand_[m.seat].answers;
            hand_[m.seat].folds += m.move == Move::Fold;
        }
    }
}

// A bet that wins the pot whenever everyone folds, and is lost otherwise.
bool AdaptivePlayer::bluffPays(const SeatView& v) const {
    // Multiplies the rates as if the seats decided independently of one another.
    double allFold = 1;
    for (Seat seat : kAllSeats) {
        if (seat != v.seat && v.dealtIn[seat] && !v.folded[seat] && v.cash[seat] > 0) {
            allFold *= foldRate(seat);
        }
    }
    // Two rivals at 0.6 give 0.36. With a pot of 40 and a bet of 10 that is 14.4 against 6.4, so
    // the bluff pays; with a pot of 10 it is 3.6 against 6.4 and does not.
    return allFold * v.pot > (1 - allFold) * v.betSize;
}

std::string AdaptivePlayer::act(const ActRequest& r) {
    // Comes first so that bluffPays, further down, uses rates that include the moves made since
    // the last turn.
    learn(r);
    const OwnHand h = readOwnHand(r.view);
    if (allows(r, "call")) {
        // A draw is worth a call only while cards are still to come, so on the last street only a
        // made hand of top pair or better calls.
        const bool calls = h.made >= Made::TopPair || (h.draw && !h.lastStreet);
        return calls ? "call" : "fold";
    }
    if (!allows(r, "bet")) {
        return "check";
    }
    if (h.firstStreet) {
        return h.start >= 0.7 ? "bet" : "check";
    }
    const bool value = h.made >= Made::TopPair;
    // The || binds tighter than the ?:, so both reasons together choose "bet". A strong hand bets
    // whenever it may, while a bluff is held back once betThisRound is set.
    return value || (!h.betThisRound && bluffPays(r.view)) ? "bet" : "check";
}

} // namespace trelvane::match
