// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ports/clock.h"
#include "table/game.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace trelvane {

namespace {

// The human's labels that stand elsewhere in each variant: stud needs the room
// of the whole row of seven cards.
inline constexpr std::array kMovedLabels = {Label::plbet, Label::betsize, Label::Label2,
                                            Label::cash, Label::playerstatus};

// What tells the two new game commands apart.
struct NewGameDesign {
    const char* caption;
    std::array<int, kMovedLabels.size()> labelLefts;
};

// Indexed by Variant.
inline constexpr std::array<NewGameDesign, 2> kNewGames = {{
    {"New Texas hold'em game", {192, 216, 192, 248, 192}},
    {"New 7 card stud game", {296, 328, 296, 360, 296}},
}};

const NewGameDesign& designOf(Variant variant) {
    return kNewGames[static_cast<std::size_t>(variant)];
}

} // namespace

void Game::Texasholdem1Click() {
    startNewGame(Variant::TexasHoldem);
}

void Game::N7cardstud1Click() {
    startNewGame(Variant::SevenCardStud);
}

// Abandons whatever is on the table, pot and cards, and deals the first hand of
// a fresh game. The statistics, the stakes, the AI level, noBetYet and the
// Raise caption carry over from the game before.
void Game::startNewGame(Variant variant) {
    const NewGameDesign& design = designOf(variant);
    const std::int64_t seconds = secondsNow();
    random_.seed(seconds);
    seedThinking(static_cast<std::uint64_t>(seconds));
    if (!view_.askQuestion("Are you sure?", design.caption)) {
        return;
    }
    recordNewGame();
    thinking_.newGame();
    seatChosenOpponents();

    // The board is wiped where either game has one, the human's row likewise.
    const Variant left = state_.variant;
    wipeCards(left == Variant::TexasHoldem || variant == Variant::TexasHoldem,
              left == Variant::SevenCardStud || variant == Variant::SevenCardStud);
    showStatus(Seat::You, "");
    view_.setLabelText(Label::theresult, "");

    state_.raised = {};
    state_.folded = {};
    state_.bettingRound = 1;
    state_.seatsOut = 0;
    // With no raise left open there is nothing to call.
    view_.setButtonCaption(Button::btnstay, "Check");
    view_.setInitialCashEnabled(true);
    enableBettingButtons();

    buildDeck();
    for (Seat seat : kAllSeats) {
        state_.cash[seat] = state_.initialCash;
    }
    collectAntes();
    showCash();
    for (Seat seat : kOpponents) {
        if (!state_.folded[seat] && state_.cash[seat] > 0) {
            showStatus(seat, "");
        }
    }

    state_.variant = variant;
    shuffleAndDeal();
    paintCards();

    for (std::size_t i = 0; i < kMovedLabels.size(); ++i) {
        view_.setLabelLeft(kMovedLabels[i], design.labelLefts[i]);
    }
    view_.setLabelText(Label::plbet, "pot:");
    view_.setLabelText(Label::Label2, "your cash:");
    startSight();
    recordDeal();
}

} // namespace trelvane
