// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "history/hand_record.h"

#include <string>
#include <vector>

namespace trelvane {

// How the human has done over the hands of this run.
struct PlayerStatistics {
    int handsDealt = 0;
    int wonAtShowdown = 0; // a share of a split pot counts
    int wonByFolds = 0;
    int folded = 0;
    int biggestPotWon = 0; // the most the human collected in one hand
    int sinceNewGame = 0;  // net result of the finished hands of the game in play
};

PlayerStatistics playerStatistics(const std::vector<HandRecord>& hands);

// One line for the top of the history, such as "Hands dealt 12 | won 3 (2 at the
// showdown, 1 by folds) | folded 5 | biggest pot won $48 | since the new game +$36".
std::string statisticsLine(const PlayerStatistics& statistics);

} // namespace trelvane
