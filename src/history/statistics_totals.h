// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "history/hand_figures.h"

#include <cstdint>
#include <string>
#include <vector>

namespace trelvane {

struct OpponentTotals {
    std::int64_t hands = 0; // played against it
    std::int64_t facedYourBet = 0;
    std::int64_t foldedToYourBet = 0;
    std::int64_t showdowns = 0; // with the human
    std::int64_t youWon = 0;
    std::int64_t itWon = 0;
    std::int64_t split = 0;
    // How it played, over the hands it was dealt in.
    std::int64_t dealtIn = 0;
    std::int64_t putMoneyIn = 0;
    std::int64_t raisedFirstRound = 0;
    std::int64_t betsAndRaises = 0;
    std::int64_t calls = 0;
    std::int64_t wentToShowdown = 0;
    std::int64_t wonAtShowdown = 0;

    bool operator==(const OpponentTotals&) const = default;
};

// The player's figures summed over a set of hands.
struct StatisticsTotals {
    std::int64_t hands = 0; // every hand dealt, abandoned ones too
    std::int64_t wonAtShowdown = 0;
    std::int64_t wonByFolds = 0;
    std::int64_t folded = 0;
    std::int64_t putMoneyIn = 0;
    std::int64_t raisedFirstRound = 0;
    std::int64_t net = 0;
    // The net result counted in big bets of each hand's own limit, times 100:
    // whole hundredths, so that sums are exact.
    std::int64_t netBigBetHundredths = 0;
    std::int64_t biggestPotWon = 0;
    PerSeat<OpponentTotals> opponents{};

    void add(const HandRecord& hand, const HandFigures& figures);
    void add(const HandRecord& hand) { add(hand, handFigures(hand)); }
    bool operator==(const StatisticsTotals&) const = default;
};

// A hand's net in hundredths of its big bet, rounded to the nearest.
std::int64_t bigBetHundredths(int net, int bigBet);

// Finished hands only: a hand still in play counts once it ends.
StatisticsTotals totalsOf(const std::vector<HandRecord>& hands, const HandSelection& selection);

// One figure of the window as its line reads: a label and a value.
struct StatisticsLine {
    std::string label;
    std::string value;
};

// Every figure in order, the human's first, then a line per opponent.
std::vector<StatisticsLine> statisticsLines(const StatisticsTotals& totals);

// How one opponent plays, as the window's table of them reads: how often it
// put money in beyond the ante, raised in the first round, its bets and
// raises per call, how often it went to the showdown and won there.
struct OpponentStyle {
    std::string name;
    std::string hands;
    std::string putMoneyIn;
    std::string raisedFirstRound;
    std::string aggression;
    std::string wentToShowdown;
    std::string wonAtShowdown;
};

std::vector<OpponentStyle> opponentStyles(const StatisticsTotals& totals);

} // namespace trelvane
