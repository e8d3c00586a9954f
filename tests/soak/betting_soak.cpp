// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Plays random presses through the game with every check of the random play
// test after each one, far longer than ctest does. Run it by hand, preferably in
// the sanitizer build:
//   build/sanitize/tests/soak/betting_soak [actions] [seed]
#include "random_play.h"

#include <cstdio>
#include <cstdlib>
#include <string>

using namespace trelvane;
using namespace trelvane::testing;

int main(int argc, char** argv) {
    const long actions = argc > 1 ? std::atol(argv[1]) : 1'000'000;
    const auto seed = static_cast<std::uint32_t>(argc > 2 ? std::atol(argv[2]) : 1);
    long done = 0;
    int hands = 0;
    std::size_t faults = 0;
    for (Variant variant : {Variant::TexasHoldem, Variant::SevenCardStud}) {
        RandomPlay play(seed + static_cast<std::uint32_t>(variant), variant);
        play.startGame();
        for (long i = 0; i < actions / 2; ++i) {
            play.step();
        }
        done += actions / 2;
        hands += play.hands();
        faults += play.faults().size();
        for (std::size_t i = 0; i < play.faults().size() && i < 10; ++i) {
            std::printf("%s\n", play.faults()[i].c_str());
        }
    }
    std::printf("%ld actions, %d hands, %zu faults\n", done, hands, faults);
    return faults == 0 ? 0 : 1;
}
