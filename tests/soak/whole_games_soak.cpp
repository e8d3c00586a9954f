// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Plays whole games of random actions (Deal, new games, the menu, refused
// settings writes and the betting buttons) with every check of the whole games
// test after each one, far longer than ctest does. Run it by hand, preferably in
// the sanitizer build:
//   build/sanitize/tests/soak/whole_games_soak [actions] [seed]
#include "whole_games_play.h"

#include <cstdio>
#include <cstdlib>

using namespace trelvane::testing;

int main(int argc, char** argv) {
    const long actions = argc > 1 ? std::atol(argv[1]) : 1'000'000;
    const auto seed = static_cast<std::uint32_t>(argc > 2 ? std::atol(argv[2]) : 1);
    WholeGamesPlay play(seed);
    play.startGame();
    while (play.actions() < actions) {
        play.act();
    }
    for (std::size_t i = 0; i < play.faults().size() && i < 10; ++i) {
        std::printf("%s\n", play.faults()[i].c_str());
    }
    std::printf("%ld actions, %d hands, %d games lost, %d won, %d new games, %d refused Deals, "
                "%zu faults\n",
                play.actions(), play.hands(), play.gamesLost(), play.gamesWon(), play.newGames(),
                play.refusedDeals(), play.faults().size());
    return play.faults().empty() ? 0 : 1;
}
