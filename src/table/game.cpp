// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "table/game.h"

#include "ports/clock.h"
#include "ports/seat_controls.h"
#include "table/cards_on_view.h"

#include <cstdint>
#include <string>
#include <utility>

namespace trelvane {

// Sets up a game, deals its first hand and supplies the steps that later hands share, all working
// on one state_ whose changes are passed on to the view. startUp runs once through settings, cash,
// seeding, antes, deal and painting; newgame leads to the later hands and reuses collectAntes,
// shuffleAndDeal and paintCards. Choices of opponent are kept apart from the opponents seated and
// are copied over at a deal, after which deciderOf picks who decides for a seat. During a hand,
// moveToPot keeps cash, pot and their labels in step.
Game::Game(TableView& view, SoundPlayer& sounds, SettingsStore& settings, RandomSource& random,
           Decider& thinking)
    : view_(view), sounds_(sounds), settings_(settings), random_(random), thinking_(thinking) {}

void Game::startUp() {
    readSettings();
    state_.variant = Variant::TexasHoldem;
    // Stores the initial cash as acceptedInitialCash returned it, so the store and the running
    // game agree from the start.
    writeSettings();

    // Needs readSettings to have run, and must come before collectAntes, which counts only seats
    // with cash.
    for (Seat seat : kAllSeats) {
        state_.cash[seat] = state_.initialCash;
    }

    state_.playerRaiseTotal = 0;
    state_.handsDealt = 0;
    state_.playerAggressive = true;
    state_.ante = 1;
    // 100 is the level kAiLevelDesigns calls Amateur.
    state_.aiLevel = 100;
    const std::int64_t seconds = secondsNow();
    // Seeding comes before the first shuffle, which draws from random_. The thinking opponents get
    // the same clock reading but draw from their own generator.
    random_.seed(seconds);
    seedThinking(static_cast<std::uint64_t>(seconds));
    thinking_.newGame();
    seatChosenOpponents();

    recordNewGame();
    state_.bettingRound = 1;
    state_.folded = {};
    state_.raised = {};
    state_.seatsOut = 0;
    // The shuffle only swaps what the deck already holds, so the deck must be filled before
    // shuffleAndDeal.
    buildDeck();
    collectAntes();
    showCash();
    for (Seat seat : kOpponents) {
        showStatus(seat, "");
    }

    shuffleAndDeal();
    paintCards();

    state_.smallBet = 2;
    state_.bigBet = 4;
    view_.setButtonCaption(Button::btnbet, "Bet");
    state_.noBetYet = true;
    state_.handInPlay = true;
    startSight();
    recordDeal();
}

void Game::readSettings() {
    const Settings stored = settings_.read();
    state_.soundCardflip = stored.soundCardflip;
    state_.soundButton = stored.soundButton;
    state_.soundRaise = stored.soundRaise;
    state_.soundShuffle = stored.soundShuffle;
    state_.backgroundIndex = stored.backgroundIndex;
    state_.initialCash = acceptedInitialCash(stored.initialCash);
}

void Game::writeSettings() {
    settings_.write(Settings{
        .soundCardflip = state_.soundCardflip,
        .soundButton = state_.soundButton,
        .soundRaise = state_.soundRaise,
        .soundShuffle = state_.soundShuffle,
        .backgroundIndex = state_.backgroundIndex,
        .initialCash = state_.initialCash,
    });
}

void Game::collectAntes() {
    state_.activeSeats = 0;
    for (Seat seat : kAllSeats) {
        if (state_.cash[seat] > 0) {
            ++state_.activeSeats;
        }
    }
    // The pot is set, not added to, so whatever it held before is dropped. With six seats holding
    // cash and an ante of 1 it starts at 6.
    state_.pot = state_.activeSeats * state_.ante;
    for (Seat seat : kAllSeats) {
        // Noted before the ante is taken: a seat with cash 1 and an ante of 1 is left with 0 yet
        // was dealt in, and cash alone would no longer tell.
        state_.dealtIn[seat] = state_.cash[seat] > 0;
        if (state_.dealtIn[seat]) {
            state_.cash[seat] -= state_.ante;
        }
    }
}

void Game::showCash() {
    view_.setLabelText(Label::betsize, std::to_string(state_.pot));
    showSeatCash();
}

// The opponents first, then the human.
void Game::showSeatCash() {
    for (Seat seat : kOpponents) {
        view_.setLabelText(kSeatControls[seat].cash, std::to_string(state_.cash[seat]));
    }
    view_.setLabelText(Label::cash, std::to_string(state_.cash[Seat::You]));
}

void Game::showStatus(Seat seat, const std::string& text) {
    // The text is kept beside the label, so status changes must go through here for the two to
    // match.
    statusShown_[seat] = text;
    view_.setLabelText(kSeatControls[seat].status, text);
}

void Game::chooseOpponents(OpponentKind kind) {
    for (Seat seat : kOpponents) {
        chooseOpponent(seat, kind);
    }
}

void Game::chooseOpponent(Seat seat, OpponentKind kind) {
    if (seat != Seat::You) {
        // Writes the choice only; opponentKind changes at the next seatChosenOpponents. A call for
        // the human's seat is ignored.
        state_.opponentKindChosen[seat] = kind;
    }
}

void Game::seedThinking(std::uint64_t seed) {
    thinking_.seed(seed);
}

// Only at a deal: a hand in play keeps the opponents it began with.
void Game::seatChosenOpponents() {
    state_.opponentKind = state_.opponentKindChosen;
}

Decider& Game::deciderOf(Seat seat) {
    // Reads the kind seated at the deal, not the one chosen since, so a seat's decider stays the
    // same through a hand. Kinds other than Thinking go to classic_.
    if (state_.opponentKind[seat] == OpponentKind::Thinking) {
        return thinking_;
    }
    return classic_;
}

bool Game::takesPart(Seat seat) const {
    // The same test as seatIsDrawn, so a seat that drops out here also loses its cards on the
    // table.
    return !state_.folded[seat] && state_.cash[seat] > 0;
}

// Bets, calls and antes are never checked against the cash: it may go negative.
void Game::moveToPot(Seat seat, int amount) {
    // Cash and pot change by the same amount, which keeps their sum constant: a bet of 4 from cash
    // 3 leaves -1 and adds 4.
    state_.cash[seat] -= amount;
    state_.pot += amount;
    view_.setLabelText(kSeatControls[seat].cash, std::to_string(state_.cash[seat]));
    view_.setLabelText(Label::betsize, std::to_string(state_.pot));
}

void Game::endHandButtons() {
    state_.handInPlay = false;
    view_.setButtonEnabled(Button::btnnew, true);
    view_.setButtonEnabled(Button::btnbet, false);
    view_.setButtonEnabled(Button::btnpass, false);
    view_.setButtonEnabled(Button::btnstay, false);
}

void Game::paintCards() {
    // Worked out afresh at each painting, so folded and seatsOut must be current before this call.
    state_.noShowdown = noShowdownFor(state_);
    view_.paintCards();
}

} // namespace trelvane
