// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ports/seat_controls.h"
#include "ports/seat_texts.h"
#include "table/game.h"

#include <string>

namespace trelvane {

// Every opponent is asked, whatever its cash; one that cannot pay folds.
void Game::answerRaise(Seat seat) {
    const OpponentChoice choice = deciderOf(seat).decide(seatView(seat, true));
    const bool cannotPay = state_.cash[seat] < state_.amountToCall;
    // Any answer but Call folds, a Bet included, so nobody re-raises here. Cash equal to the price
    // is enough: with 4 to call, a seat holding 4 can call and one holding 3 folds.
    if (choice != OpponentChoice::Call || cannotPay) {
        foldOpponent(seat);
    } else {
        callBet(seat);
    }
}

void Game::callBet(Seat seat) {
    showStatus(seat, kSeatTexts[seat].call);
    moveToPot(seat, state_.amountToCall);
    recordMove(seat, Move::Call, state_.amountToCall);
}

void Game::foldOpponent(Seat seat) {
    view_.clearRegion(kSeatControls[seat].region);
    showStatus(seat, kSeatTexts[seat].fold);
    state_.folded[seat] = true;
    // playerbets advances bettingRound before the answers, so a fold to a bet made in round 1 is
    // kept as round 1, not 2, and seatView shows none of this seat's later up cards.
    state_.foldedOnView[seat] = state_.roundOnView;
    recordMove(seat, Move::Fold, 0);
    ++state_.seatsOut;
    if (state_.seatsOut == kOpponentCount) {
        winByFolds();
    }
}

// Clears the seat's old raise before any return, because runOwnTurns reads raised afterwards to
// decide whether to stop for the human's call.
void Game::takeTurn(Seat seat) {
    state_.aiRaiseAmount = 0;
    state_.raised[seat] = false;
    if (!takesPart(seat)) {
        return;
    }
    state_.amountToCall = 0;
    if (deciderOf(seat).decide(seatView(seat, false)) == OpponentChoice::Bet) {
        state_.aiRaiseAmount = opponentBetSize(state_);
    }
    if (state_.aiRaiseAmount == 0) {
        // A call made earlier still stands and stays on show.
        if (statusShown_[seat] != kSeatTexts[seat].call) {
            showStatus(seat, kSeatTexts[seat].check);
        }
        recordMove(seat, Move::Check, 0);
        return;
    }
    betOnOwnTurn(seat);
}

// The price must be set before the others answer, since answerRaise and callBet read it. While
// raised is set, legalMoves offers the human only Call and Fold.
void Game::betOnOwnTurn(Seat seat) {
    const Label status = kSeatControls[seat].status;
    view_.setLabelColour(status, LabelColour::Yellow);
    // The flag picks the bet or raise wording, so it is cleared only afterwards.
    showStatus(seat, state_.noBetYet ? kSeatTexts[seat].bet : kSeatTexts[seat].raise);
    state_.noBetYet = false;
    if (state_.soundRaise) {
        sounds_.play(Sound::raise, false);
    }
    state_.amountToCall = state_.aiRaiseAmount;
    moveToPot(seat, state_.aiRaiseAmount);
    recordMove(seat, Move::Bet, state_.aiRaiseAmount);
    state_.raised[seat] = true;
    for (Seat other : kOpponents) {
        if (other != seat && takesPart(other)) {
            answerRaise(other);
        }
    }
    view_.setButtonCaption(Button::btnstay, "Call");
    view_.setButtonEnabled(Button::btnbet, false);
}

// Pays the human without changing the pot, so recordWinByFolds still reports the full amount.
void Game::winByFolds() {
    endHandButtons();
    view_.setLabelText(Label::theresult, kYouWin);
    state_.cash[Seat::You] += state_.pot;
    view_.setLabelText(Label::cash, std::to_string(state_.cash[Seat::You]));
    recordWinByFolds();
    tellDecidersHandOver(false);
}

} // namespace trelvane
