// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "random_play.h"
#include "recorded_play.h"
#include "whole_games_play.h"

#include <gtest/gtest.h>
#include <string>

namespace trelvane {
namespace {

using namespace trelvane::testing;

// Thousands of whole hands of each variant with a human pressing whatever is
// enabled; the table is checked after every press.
TEST(RandomPlay, WholeHandsKeepTheDeckTheMoneyTheButtonsAndTheStatusLinesRight) {
    constexpr int kHandsPerVariant = 2500;
    for (Variant variant : {Variant::TexasHoldem, Variant::SevenCardStud}) {
        RandomPlay play(variant == Variant::TexasHoldem ? 20261222u : 19990401u, variant);
        play.startGame();
        while (play.hands() < kHandsPerVariant && play.faults().empty()) {
            play.step();
        }
        EXPECT_TRUE(play.faults().empty()) << play.faults().front();
    }
}

// Game after game until it is lost or won, with Deal, new games answered Yes and
// No, every menu command and refused settings writes among the random actions;
// every state of a game is checked after each of them.
TEST(RandomPlay, WholeGamesKeepDealGameOverNewGamesAndTheMenuRight) {
    constexpr long kMostActions = 60'000;
    WholeGamesPlay play(12u);
    play.startGame();
    while ((play.gamesLost() < 5 || play.gamesWon() < 2 || play.newGames() < 10) &&
           play.actions() < kMostActions && play.faults().empty()) {
        play.act();
    }
    EXPECT_TRUE(play.faults().empty()) << play.faults().front();
    // The play reached what it is here to check.
    EXPECT_GE(play.gamesLost(), 5);
    EXPECT_GE(play.gamesWon(), 2);
    EXPECT_GE(play.newGames(), 10);
    EXPECT_GT(play.refusedDeals(), 0);
}

// Hands dealt by Deal and the new game commands, played beside a copy that
// keeps a hand history: the history changes nothing, and every hand it keeps
// adds up and shows only what the table showed. A stud game begins with the
// hold'em hand of start-up abandoned.
TEST(RandomPlay, AHandHistoryChangesNothingAndEveryRecordedHandAddsUp) {
    constexpr int kHandsPerVariant = 1500;
    for (Variant variant : {Variant::TexasHoldem, Variant::SevenCardStud}) {
        RecordedPlay<RandomPlay> play(variant == Variant::TexasHoldem ? 7031u : 1113u, variant);
        play.both([](RandomPlay& p) { p.startGame(); });
        while (play.play().hands() < kHandsPerVariant && play.faults().empty()) {
            play.both([](RandomPlay& p) { p.step(); });
        }
        EXPECT_TRUE(play.faults().empty()) << play.faults().front();
        const int abandonedAtStart = variant == Variant::SevenCardStud ? 1 : 0;
        EXPECT_EQ(static_cast<int>(play.history().hands().size()),
                  play.play().hands() + abandonedAtStart);
    }
}

// Whole games with every menu command, refused writes and new games in the
// middle of hands, beside a copy that keeps a hand history.
TEST(RandomPlay, AHandHistoryChangesNothingInWholeGames) {
    constexpr long kActions = 8'000;
    RecordedPlay<WholeGamesPlay> play(29u);
    play.both([](WholeGamesPlay& p) { p.startGame(); });
    while (play.play().actions() < kActions && play.faults().empty()) {
        play.both([](WholeGamesPlay& p) { p.act(); });
    }
    EXPECT_TRUE(play.faults().empty()) << play.faults().front();
    EXPECT_EQ(static_cast<int>(play.history().hands().size()), play.play().hands());
    EXPECT_GE(play.play().newGames(), 3);
}

} // namespace
} // namespace trelvane
