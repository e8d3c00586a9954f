// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "table/game.h"

#include <array>
#include <cstddef>

namespace trelvane {

namespace {

// The flag of each sound effect, indexed by Sound.
inline constexpr std::array<bool TableState::*, 4> kSoundFlags = {
    &TableState::soundShuffle,
    &TableState::soundCardflip,
    &TableState::soundRaise,
    &TableState::soundButton,
};

} // namespace

// Governs every opponent decision from now on, also in the hand being played.
void Game::chooseAiLevel(int aiLevel) {
    state_.aiLevel = aiLevel;
}

// The hand on the table keeps its antes in the pot, so every seat is given the
// amount less one ante, as if it had just paid it.
void Game::chooseInitialCash(int amount) {
    state_.initialCash = amount;
    for (Seat seat : kAllSeats) {
        state_.cash[seat] = amount - state_.ante;
    }
    showSeatCash();
    recordCashSet();
}

// The next raise uses the new sizes and the next Deal collects the new ante.
void Game::chooseStakes(const Stakes& stakes) {
    state_.ante = stakes.ante;
    state_.smallBet = stakes.smallBet;
    state_.bigBet = stakes.bigBet;
}

void Game::chooseBackground(int backgroundIndex) {
    state_.backgroundIndex = backgroundIndex;
    settings_.writeBackground(backgroundIndex);
    view_.repaintNow();
}

bool Game::toggleSound(Sound sound) {
    bool& on = state_.*kSoundFlags[static_cast<std::size_t>(sound)];
    on = !on;
    return on;
}

void Game::setStacks(int cash) {
    state_.initialCash = cash;
    for (Seat seat : kAllSeats) {
        state_.cash[seat] = cash;
    }
}

} // namespace trelvane
