// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "betting/hand_reading.h"
#include "ports/seat_controls.h"
#include "ports/seat_texts.h"
#include "table/game.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace trelvane {

namespace {

// The human needs the price of a small bet at least before a Raise means anything.
inline constexpr int kLeastCashToRaise = 2;

std::optional<Seat> openRaiser(const TableState& s) {
    const auto it = std::find_if(kOpponents.begin(), kOpponents.end(),
                                 [&](Seat seat) { return s.raised[seat]; });
    return it == kOpponents.end() ? std::nullopt : std::optional<Seat>(*it);
}

} // namespace

std::vector<Move> Game::legalMoves() const {
    if (!state_.handInPlay) {
        return {};
    }
    if (openRaiser(state_)) {
        return {Move::Call, Move::Fold};
    }
    // A Raise with less than a small bet in hand does nothing at all.
    if (state_.cash[Seat::You] < kLeastCashToRaise) {
        return {Move::Check, Move::Fold};
    }
    return {Move::Check, Move::Bet, Move::Fold};
}

bool Game::act(Move move) {
    const std::vector<Move> legal = legalMoves();
    if (std::find(legal.begin(), legal.end(), move) == legal.end()) {
        return false;
    }
    switch (move) {
    case Move::Bet:
        playerbets();
        break;
    case Move::Fold:
        playerpasses();
        break;
    case Move::Check:
    case Move::Call:
        playerstays();
        break;
    }
    return true;
}

void Game::playerbets() {
    if (state_.cash[Seat::You] < kLeastCashToRaise) {
        return;
    }
    state_.noBetYet = false;
    view_.setButtonCaption(Button::btnbet, "Raise");
    ++state_.bettingRound;
    const int amount =
        humanBetSize(state_.variant, state_.bettingRound, state_.smallBet, state_.bigBet);
    state_.amountToCall = amount;
    moveToPot(Seat::You, amount);
    recordMove(Seat::You, Move::Bet, amount);
    updateAggression(state_);
    // Answered in the new round, before its cards are shown.
    for (Seat seat : kOpponents) {
        if (takesPart(seat)) {
            answerRaise(seat);
        }
    }
    openRound();
}

void Game::playerstays() {
    view_.setButtonCaption(Button::btnbet, "Raise");
    view_.setButtonCaption(Button::btnstay, "Check");
    whitenOpponentStatus();
    const std::optional<Seat> raiser = openRaiser(state_);
    if (!raiser) {
        // With the card sound on, the next round's card sound stands for the click.
        if (state_.soundButton && !state_.soundCardflip) {
            sounds_.play(Sound::button, false);
        }
        recordMove(Seat::You, Move::Check, 0);
        ++state_.bettingRound;
        state_.amountToCall = 0;
        updateAggression(state_);
        openRound();
        return;
    }
    callOpenRaise(*raiser);
}

void Game::callOpenRaise(Seat raiser) {
    if (state_.soundButton) {
        sounds_.play(Sound::button, false);
    }
    state_.raised[raiser] = false;
    moveToPot(Seat::You, state_.amountToCall);
    recordMove(Seat::You, Move::Call, state_.amountToCall);
    view_.setButtonEnabled(Button::btnbet, true);
    state_.amountToCall = 0;
    if (runOwnTurns(indexOf(raiser) + 1)) {
        return; // raised again: the human owes another call
    }
    // The round is settled: the lines wait for the next round's moves.
    for (Seat seat : kOpponents) {
        if (takesPart(seat)) {
            showStatus(seat, "");
        }
    }
}

void Game::playerpasses() {
    if (state_.soundButton) {
        sounds_.play(Sound::button, false);
    }
    if (state_.variant == Variant::TexasHoldem) {
        view_.clearRegion(Region::playerHoleArea);
    }
    whitenOpponentStatus();
    showStatus(Seat::You, kYouFold);
    view_.setButtonCaption(Button::btnstay, "Check");
    state_.bettingRound = finalRound(state_);
    endHandButtons();
    state_.folded[Seat::You] = true;
    state_.foldedOnView[Seat::You] = state_.roundOnView;
    recordMove(Seat::You, Move::Fold, 0);
    // The seats still in play it out; a raise left open is not paid.
    openRound();
}

void Game::openRound() {
    paintCards();
    state_.roundOnView = state_.bettingRound;
    if (state_.bettingRound == finalRound(state_)) {
        if (state_.seatsOut < kOpponentCount) {
            showdown();
        }
        return;
    }
    recordRoundOpened();
    if (state_.soundCardflip) {
        sounds_.play(Sound::cardflip, false);
    }
    runOwnTurns(indexOf(Seat::Freak));
}

// Each opponent from `first` on takes its own turn; one that bets or raises stops
// the run until the human has called. True when somebody did.
bool Game::runOwnTurns(std::size_t first) {
    for (std::size_t i = first; i < kSeatCount; ++i) {
        const Seat seat = kAllSeats[i];
        if (!takesPart(seat)) {
            continue;
        }
        takeTurn(seat);
        if (state_.raised[seat]) {
            return true;
        }
    }
    return false;
}

void Game::whitenOpponentStatus() {
    for (Seat seat : kOpponents) {
        view_.setLabelColour(kSeatControls[seat].status, LabelColour::White);
    }
}

} // namespace trelvane
