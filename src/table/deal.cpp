// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ports/seat_controls.h"
#include "table/game.h"

#include <algorithm>

namespace trelvane {

namespace {

inline constexpr const char* kGameOverCaption = "Game over";

bool broke(const TableState& s, Seat seat) {
    return s.cash[seat] <= 0;
}

bool everyOpponentBroke(const TableState& s) {
    return std::all_of(kOpponents.begin(), kOpponents.end(),
                       [&s](Seat seat) { return broke(s, seat); });
}

int brokeSeats(const TableState& s) {
    return static_cast<int>(std::count_if(kAllSeats.begin(), kAllSeats.end(),
                                          [&s](Seat seat) { return broke(s, seat); }));
}

} // namespace

void Game::newgame() {
    state_.noBetYet = true;
    wipeCards(state_.variant == Variant::TexasHoldem, state_.variant == Variant::SevenCardStud);
    ++state_.handsDealt;
    writeSettings();
    showStatus(Seat::You, "");
    view_.setInitialCashEnabled(false);

    // The broke human is told first, even when every opponent is broke too.
    if (broke(state_, Seat::You)) {
        endGame("You lose!");
    } else if (everyOpponentBroke(state_)) {
        endGame("You win!");
    } else {
        startHand();
    }
}

// The board is wiped only where a hold'em hand was, the human's row only where
// a stud hand was: the two hold'em cards are simply painted over by new ones.
void Game::wipeCards(bool board, bool playerRow) {
    if (board) {
        view_.clearRegion(Region::boardArea);
    }
    for (Seat seat : kOpponents) {
        view_.clearRegion(kSeatControls[seat].region);
    }
    if (playerRow) {
        view_.clearRegion(Region::playerArea);
    }
}

// Only a new game leads on from here: the four buttons stay off and the
// Initial cash choices are open again.
void Game::endGame(const char* message) {
    state_.handInPlay = false;
    view_.showMessage(message, kGameOverCaption);
    for (Button button : {Button::btnnew, Button::btnbet, Button::btnpass, Button::btnstay}) {
        view_.setButtonEnabled(button, false);
    }
    view_.setInitialCashEnabled(true);
}

// A broke seat stays at the table, counted out of the hand: it pays no ante and
// is never shown or asked to act.
void Game::startHand() {
    state_.folded = {};
    state_.raised = {};
    state_.seatsOut = 0;
    seatChosenOpponents();
    view_.setLabelText(Label::theresult, "");
    enableBettingButtons();
    state_.bettingRound = 1;
    if (state_.soundShuffle) {
        sounds_.play(Sound::shuffle, true);
    }
    state_.seatsOut = brokeSeats(state_);
    collectAntes();
    for (Seat seat : kOpponents) {
        showStatus(seat, "");
    }
    showCash();
    shuffleAndDeal();
    paintCards();
    view_.setButtonCaption(Button::btnbet, "Bet");
    startSight();
    recordDeal();
}

void Game::enableBettingButtons() {
    state_.handInPlay = true;
    view_.setButtonEnabled(Button::btnnew, false);
    view_.setButtonEnabled(Button::btnpass, true);
    view_.setButtonEnabled(Button::btnstay, true);
    view_.setButtonEnabled(Button::btnbet, true);
}

} // namespace trelvane
