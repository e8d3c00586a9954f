// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game_on_fakes.h"
#include "ports/seat_controls.h"
#include "table/game.h"

#include <gtest/gtest.h>
#include <string>

namespace trelvane {
namespace {

using namespace trelvane::testing;

// The first hand after start-up, part played, with a clean record of the view.
class MenuCommand : public ::testing::Test, protected GameOnFakes {
protected:
    // The round, pot and fold differ from a fresh hand's, so a menu command that resets one of
    // them is caught. The view is replaced last to drop what start-up showed, but the settings
    // counters keep running: start-up has written once, so writes == 1 in the tests below means
    // that nothing was stored since.
    void SetUp() override {
        game.startUp();
        s.bettingRound = 3;
        s.pot = 26;
        s.folded[Seat::Geek] = true;
        view = FakeView{};
    }
};

// eachSeat is amount less the ante in stakes: 1000 with an ante of 5 leaves 995.
struct CashCase {
    int amount;
    Stakes stakes;
    int eachSeat;
};

class InitialCash : public MenuCommand, public ::testing::WithParamInterface<CashCase> {};

TEST_P(InitialCash, GivesEverySeatTheAmountLessTheAnteAndLeavesThePot) {
    const auto [amount, stakes, eachSeat] = GetParam();
    // Must come before the cash is chosen, because the ante taken off is the one in force at that
    // moment. The snapshot follows it so that the new stakes already count as expected.
    game.chooseStakes(stakes);
    TableState expected = s;

    game.chooseInitialCash(amount);

    expected.initialCash = amount;
    expected.cash.fill(eachSeat);
    // Compares the whole state, so a change to the pot of 26, the round or the fold would fail
    // here too.
    EXPECT_TRUE(s == expected);
    for (Seat seat : kAllSeats) {
        EXPECT_EQ(view.text(kSeatControls[seat].cash), std::to_string(eachSeat));
    }
    // Only the six cash labels: no pot, no status, no cards.
    EXPECT_EQ(view.events.size(), 6u);
    EXPECT_EQ(settings.writes, 1);
}

INSTANTIATE_TEST_SUITE_P(AmountsAndLimits, InitialCash,
                         ::testing::Values(CashCase{1000, Stakes{1, 2, 4}, 999},
                                           CashCase{1500, Stakes{1, 2, 4}, 1499},
                                           CashCase{1000, Stakes{5, 10, 20}, 995},
                                           CashCase{1500, Stakes{5, 10, 20}, 1495},
                                           CashCase{200, Stakes{2, 5, 10}, 198}));

TEST_F(MenuCommand, InitialCashAtGameOverSetsEverySeatEvenTheBrokeOnes) {
    // Covers seats at zero and below as well as one with plenty. The result is 400 - 1 = 399 for
    // all six, so the amount replaces the old cash and is not added to it.
    s.cash = {{{0, 0, 700, -5, 0, 0}}};
    game.chooseInitialCash(400);
    EXPECT_EQ(s.cash, (PerSeat<int>{{{399, 399, 399, 399, 399, 399}}}));
}

TEST_F(MenuCommand, AnAiLevelChangesTheLevelAloneAndShowsNothing) {
    // The repeated 100 checks that choosing the level already in force is harmless.
    for (int level : {70, 50, 20, 100, 100}) {
        TableState expected = s;
        expected.aiLevel = level;
        game.chooseAiLevel(level);
        EXPECT_TRUE(s == expected) << level;
    }
    EXPECT_TRUE(view.events.empty());
    EXPECT_EQ(settings.writes, 1);
}

TEST_F(MenuCommand, ABettingLimitSetsTheThreeStakesAloneAndStoresNothing) {
    TableState expected = s;
    expected.ante = 2;
    expected.smallBet = 5;
    expected.bigBet = 10;
    // The snapshot was taken before this call, so the three stakes set in it by hand are the whole
    // permitted difference.
    game.chooseStakes(Stakes{2, 5, 10});
    EXPECT_TRUE(s == expected);
    EXPECT_TRUE(view.events.empty());
    EXPECT_EQ(settings.writes, 1);
    EXPECT_EQ(settings.backgroundWrites, 0);
}

TEST_F(MenuCommand, ABettingLimitIsUsedByTheNextRaiseAndCollectedByTheNextDeal) {
    // Puts the hand back to its first round with the six antes of 1 in the pot and nobody folded,
    // undoing the changes made in SetUp.
    s.bettingRound = 1;
    s.pot = 6;
    s.folded = {};
    game.chooseStakes(Stakes{5, 10, 20});
    EXPECT_EQ(s.pot, 6); // the antes already paid stay as they were

    game.playerbets();
    // The raise costs the new small bet of 10, not the 2 that the hand started with, leaving 289.
    EXPECT_EQ(s.playerRaiseTotal, 10);
    EXPECT_EQ(s.cash[Seat::You], 299 - 10);

    game.newgame();
    // Six antes of 5 make 30; nothing from the unfinished hand's pot is carried over.
    EXPECT_EQ(s.pot, 6 * 5);
    EXPECT_EQ(s.ante, 5);
}

TEST_F(MenuCommand, ABackgroundIsStoredAtOnceAndTheTableRepainted) {
    game.chooseBackground(5);
    EXPECT_EQ(s.backgroundIndex, 5);
    EXPECT_EQ(settings.stored.backgroundIndex, 5);
    // Background writes are counted apart from full writes, so the full count stays at start-up's
    // 1.
    EXPECT_EQ(settings.backgroundWrites, 1);
    EXPECT_EQ(settings.writes, 1);
    EXPECT_EQ(view.repaints, 1);
    EXPECT_EQ(view.events.size(), 1u);
}

TEST_F(MenuCommand, ARefusedBackgroundKeepsTheNewIndexButRepaintsNothing) {
    settings.refuseWrites = true;
    // The index is set before the write and the repaint comes after it, so the exception leaves
    // the new index in the state, the old one in the store and the table unpainted.
    EXPECT_THROW(game.chooseBackground(2), SettingsWriteError);
    EXPECT_EQ(s.backgroundIndex, 2);
    EXPECT_EQ(settings.stored.backgroundIndex, 0);
    EXPECT_EQ(view.repaints, 0);

    // The next Deal stores it with the rest, once the file takes writes again.
    settings.refuseWrites = false;
    game.newgame();
    EXPECT_EQ(settings.stored.backgroundIndex, 2);
}

TEST_F(MenuCommand, SoundTogglesFlipTheirOwnFlagAndAreStoredOnlyByTheNextDeal) {
    // Ties each sound to its flag in the table state and its twin in the settings, through member
    // pointers, so one loop can check that no toggle touches another's flag.
    struct Toggle {
        Sound sound;
        bool TableState::*flag;
        bool Settings::*stored;
    };
    for (const Toggle& t :
         {Toggle{Sound::cardflip, &TableState::soundCardflip, &Settings::soundCardflip},
          Toggle{Sound::button, &TableState::soundButton, &Settings::soundButton},
          Toggle{Sound::raise, &TableState::soundRaise, &Settings::soundRaise},
          Toggle{Sound::shuffle, &TableState::soundShuffle, &Settings::soundShuffle}}) {
        const bool was = s.*t.flag;
        TableState expected = s;
        expected.*t.flag = !was;
        EXPECT_EQ(game.toggleSound(t.sound), !was);
        EXPECT_TRUE(s == expected);
        EXPECT_EQ(settings.stored.*t.stored, was);
        EXPECT_EQ(game.toggleSound(t.sound), was);
        // The third toggle leaves the flag flipped, so that the next deal has a changed value to
        // store.
        EXPECT_EQ(game.toggleSound(t.sound), !was);
    }
    EXPECT_TRUE(view.events.empty());
    EXPECT_EQ(settings.writes, 1);

    game.newgame();
    // Each sound flag ends as the opposite of its start-up value, while the background 0 and
    // initial cash 300 are unchanged.
    EXPECT_EQ(settings.stored, (Settings{false, false, false, true, 0, 300}));
}

} // namespace
} // namespace trelvane
