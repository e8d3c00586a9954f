// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "fakes.h"
#include "ports/seat_controls.h"
#include "scripted_random.h"
#include "strategy/thinking_opponents.h"
#include "table/game.h"

#include <gtest/gtest.h>

namespace trelvane::testing {

// A Game wired to fakes of everything it asks the desktop for.
struct GameOnFakes {
    FakeView view;
    FakeSounds sounds;
    FakeSettings settings;
    ScriptedRandom random;
    ThinkingOpponents thinking;
    Game game{view, sounds, settings, random, thinking};
    TableState& s = game.state();

    // A new game with the default 300: every seat dealt in with 299 after its
    // ante, and the six antes in the pot.
    void expectAFreshTableOf299() const {
        for (Seat seat : kAllSeats) {
            EXPECT_EQ(s.cash[seat], 299);
            EXPECT_EQ(view.text(kSeatControls[seat].cash), "299");
            EXPECT_TRUE(s.dealtIn[seat]);
        }
        EXPECT_EQ(s.pot, 6);
        EXPECT_EQ(s.activeSeats, 6);
        EXPECT_EQ(view.text(Label::betsize), "6");
    }
};

} // namespace trelvane::testing
