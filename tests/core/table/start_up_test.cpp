// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game_on_fakes.h"
#include "ports/seat_controls.h"
#include "table/game.h"

#include <gtest/gtest.h>

namespace trelvane {
namespace {

using namespace trelvane::testing;

// Has no SetUp on purpose of order: the tests call startUp themselves, after putting the stored
// settings or a refused write in place, because start-up reads and writes the settings as it runs.
class StartUp : public ::testing::Test, protected GameOnFakes {};

TEST_F(StartUp, WithDefaultSettingsEverySeatShows299AndThePotSix) {
    game.startUp();

    expectAFreshTableOf299();
    for (Seat seat : kOpponents) {
        // Tells a status that was written as empty from one that was never written.
        ASSERT_TRUE(view.texts.contains(kSeatControls[seat].status));
        EXPECT_EQ(view.text(kSeatControls[seat].status), "");
    }
    EXPECT_EQ(view.captions[Button::btnbet], "Bet");
    EXPECT_EQ(view.paints, 1);
}

TEST_F(StartUp, SetsTheStakesLevelAndProgressOfAFreshHand) {
    game.startUp();

    EXPECT_EQ(s.variant, Variant::TexasHoldem);
    EXPECT_EQ(s.ante, 1);
    EXPECT_EQ(s.smallBet, 2);
    EXPECT_EQ(s.bigBet, 4);
    EXPECT_EQ(s.aiLevel, 100);
    EXPECT_EQ(s.bettingRound, 1);
    EXPECT_EQ(s.seatsOut, 0);
    EXPECT_EQ(s.handsDealt, 0);
    EXPECT_EQ(s.playerRaiseTotal, 0);
    EXPECT_TRUE(s.playerAggressive);
    EXPECT_TRUE(s.noBetYet);
    EXPECT_FALSE(s.noShowdown);
    EXPECT_EQ(random.seeds().size(), 1u);
    // Makes 40,002 draws, the cost of a single shuffle, after a single seeding.
    EXPECT_EQ(random.draws(), 2u * 20001u); // one shuffle, nothing else random
}

TEST_F(StartUp, WritesBackWhatItReadBeforeShowingAnything) {
    // Mixed flags, background 4 and cash 500 differ from the defaults, so a setting that was
    // ignored or swapped with another would show.
    settings.stored = Settings{false, true, false, true, 4, 500};
    game.startUp();

    EXPECT_EQ(settings.reads, 1);
    EXPECT_EQ(settings.writes, 1);
    EXPECT_EQ(settings.stored, (Settings{false, true, false, true, 4, 500}));
    EXPECT_FALSE(s.soundCardflip);
    EXPECT_TRUE(s.soundButton);
    EXPECT_FALSE(s.soundRaise);
    EXPECT_TRUE(s.soundShuffle);
    EXPECT_EQ(s.backgroundIndex, 4);
    // The stored 500 less the ante of 1.
    EXPECT_EQ(s.cash[Seat::Geek], 499);
}

TEST_F(StartUp, ARefusedWriteEndsStartUpBeforeTheTableIsSet) {
    settings.refuseWrites = true;
    try {
        game.startUp();
        // Reached if nothing was thrown; without it the test would pass when the refused write
        // went unreported.
        FAIL() << "start-up went on after a refused write";
    } catch (const SettingsWriteError& error) {
        EXPECT_STREQ(error.what(), "Unable to write to holdem.ini");
    }
    // No view events and no draws together place the write ahead of both the display and the
    // shuffle.
    EXPECT_TRUE(view.events.empty());
    EXPECT_EQ(random.draws(), 0u);
}

TEST_F(StartUp, KeepsAnUnknownBackgroundAsStored) {
    settings.stored.backgroundIndex = 9;
    game.startUp();
    // Unlike an initial cash out of range, an unknown index is not replaced by a default, neither
    // in the state nor in what is written back.
    EXPECT_EQ(game.state().backgroundIndex, 9);
    EXPECT_EQ(settings.stored.backgroundIndex, 9);
}

struct InitialCashCase {
    int stored;
    int accepted; // what every seat starts with and what is written back
};

// Does not inherit the fakes; each case builds its own table inside the test.
class StoredInitialCash : public ::testing::TestWithParam<InitialCashCase> {};

TEST_P(StoredInitialCash, GivesEverySeatTheAcceptedAmountLessTheAnte) {
    const auto [stored, accepted] = GetParam();
    GameOnFakes table;
    // Must precede startUp, which reads the stored amount once.
    table.settings.stored.initialCash = stored;
    table.game.startUp();

    EXPECT_EQ(table.s.initialCash, accepted);
    // A rejected amount is also corrected in the store: a stored 0 becomes 300 there.
    EXPECT_EQ(table.settings.stored.initialCash, accepted);
    for (Seat seat : kAllSeats) {
        // The ante is 1, so the smallest accepted amount, 1, leaves every seat with 0 and still
        // puts 6 in the pot.
        EXPECT_EQ(table.s.cash[seat], accepted - 1);
    }
    EXPECT_EQ(table.s.pot, 6);
}

// The cases sit on both edges of the accepted range: 1 and 1,000,000 are kept, while 0 and
// 1,000,001 fall back to 300. Amounts in between are kept as they are, 250 for example.
INSTANTIATE_TEST_SUITE_P(MenuOddAndBadAmounts, StoredInitialCash,
                         ::testing::Values(InitialCashCase{1000, 1000}, InitialCashCase{200, 200},
                                           InitialCashCase{250, 250}, InitialCashCase{1, 1},
                                           InitialCashCase{1'000'000, 1'000'000},
                                           InitialCashCase{0, 300}, InitialCashCase{-40, 300},
                                           InitialCashCase{1'000'001, 300}));

} // namespace
} // namespace trelvane
