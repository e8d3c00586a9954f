// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/round_rules.h"
#include "table/cards_on_view.h"
#include "table/game.h"

#include <algorithm>
#include <cstddef>

namespace trelvane {

namespace {

CardList ownCards(const TableState& s, Seat seat, int roundOnView) {
    CardList own;
    const int count = s.variant == Variant::TexasHoldem ? kHoleCards : studCardsOnView(roundOnView);
    for (int slot = 0; slot < count; ++slot) {
        own.add(s.hand[seat][static_cast<std::size_t>(slot)]);
    }
    return own;
}

CardList upCards(const TableState& s, Seat seat, int roundOnView) {
    CardList up;
    const int last = std::min(studCardsOnView(roundOnView) - 1, kLastUpSlot);
    for (int slot = kFirstUpSlot; slot <= last; ++slot) {
        up.add(s.hand[seat][static_cast<std::size_t>(slot)]);
    }
    return up;
}

} // namespace

void Game::startSight() {
    state_.movesSeen = {};
    state_.roundOnView = state_.bettingRound;
    state_.foldedOnView = {};
}

// Built from the table by the table itself: only what the seat has been shown
// goes in. A folded seat's up cards stay as they were when it left; a seat that
// was not dealt in shows nothing.
SeatView Game::seatView(Seat seat, bool answering) const {
    const TableState& s = state_;
    SeatView v;
    v.seat = seat;
    v.variant = s.variant;
    v.bettingRound = s.bettingRound;
    v.roundOnView = state_.roundOnView;
    v.answering = answering;
    v.amountToCall = answering ? s.amountToCall : 0;
    v.betSize = opponentBetSize(s);
    v.pot = s.pot;
    v.ante = s.ante;
    v.smallBet = s.smallBet;
    v.bigBet = s.bigBet;
    v.aiLevel = s.aiLevel;
    v.cash = s.cash;
    v.dealtIn = s.dealtIn;
    v.folded = s.folded;
    v.own = ownCards(s, seat, state_.roundOnView);
    if (s.variant == Variant::TexasHoldem) {
        const int shown = boardCardsOnView(state_.roundOnView);
        for (int k = 0; k < shown; ++k) {
            v.board.add(s.board[static_cast<std::size_t>(kBoardFirstSlot + k)]);
        }
    } else {
        for (Seat other : kAllSeats) {
            if (s.dealtIn[other]) {
                const int round = s.folded[other] ? state_.foldedOnView[other] : state_.roundOnView;
                v.up[other] = upCards(s, other, round);
            }
        }
    }
    v.moves.assign(state_.movesSeen.begin(), state_.movesSeen.end());
    return v;
}

// What the table turned face up at a showdown is all the opponents learn of
// the cards; a hand won by folds shows them nothing.
void Game::tellDecidersHandOver(bool shownDown) {
    HandSeen seen;
    seen.variant = state_.variant;
    seen.moves.assign(state_.movesSeen.begin(), state_.movesSeen.end());
    seen.bigBet = state_.bigBet;
    if (shownDown) {
        const FaceUpCards onView = faceUpCards(state_);
        seen.shown = onView.seats;
        seen.board = onView.board;
    }
    classic_.handOver(seen);
    thinking_.handOver(seen);
}

} // namespace trelvane
