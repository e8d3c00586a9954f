// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "headless_table.h"
#include "table/game.h"

#include <random>

// A table for the benchmarks that shows, plays and stores nothing, and a human
// who presses its buttons at random.
namespace trelvane::bench {

// The match tool's silent desktop: a window that shows nothing but remembers
// which buttons are enabled, so that the human presses only what a player
// could, no sound and no settings file.
using QuietView = match::MatchView;
using QuietSounds = match::Silence;
using match::NoSettings;

// Presses enabled buttons at random until the hand is over.
inline void playOutAtRandom(Game& game, const QuietView& view, std::mt19937& human) {
    while (!view.on(Button::btnnew)) {
        const unsigned pick = human() % 9;
        if (pick == 0 && view.on(Button::btnpass)) {
            game.playerpasses();
        } else if (pick < 4 && view.on(Button::btnbet)) {
            game.playerbets();
        } else {
            game.playerstays();
        }
    }
}

} // namespace trelvane::bench
