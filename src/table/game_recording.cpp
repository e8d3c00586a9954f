// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "table/cards_on_view.h"
#include "table/game.h"

#include <numeric>

namespace trelvane {

void Game::recordNewGame() {
    if (recorder_) {
        recorder_->newGame();
    }
}

// After the antes: a seat that paid one had that much more before.
void Game::recordDeal() {
    if (!recorder_) {
        return;
    }
    HandDealt hand{state_.variant, state_.ante,    state_.smallBet,
                   state_.bigBet,  state_.aiLevel, tableOpponentsOf(state_.opponentKind),
                   state_.cash,    state_.dealtIn};
    for (Seat seat : kAllSeats) {
        if (state_.dealtIn[seat]) {
            hand.cashBeforeAntes[seat] += state_.ante;
        }
    }
    recorder_->handDealt(hand, faceUpCards(state_));
}

void Game::recordRoundOpened() {
    if (recorder_) {
        recorder_->roundOpened(state_.bettingRound, faceUpCards(state_));
    }
}

// Every seat sees every move, so the seats' views keep them too.
void Game::recordMove(Seat seat, Move move, int amount) {
    state_.movesSeen.add(SeenMove{seat, move, amount, state_.roundOnView});
    if (recorder_) {
        recorder_->moved(SeatMove{seat, move, amount});
    }
}

void Game::recordShowdown(const PerSeat<bool>& inShowdown, const PerSeat<int>& collected) {
    if (!recorder_) {
        return;
    }
    const int paid = std::accumulate(collected.begin(), collected.end(), 0);
    recorder_->shownDown(
        ShowdownOutcome{inShowdown, state_.handValue, collected, state_.pot, state_.pot - paid},
        faceUpCards(state_));
}

void Game::recordCashSet() {
    if (recorder_) {
        recorder_->cashSet(state_.cash);
    }
}

void Game::recordWinByFolds() {
    if (recorder_) {
        recorder_->wonByFolds(state_.pot);
    }
}

} // namespace trelvane
