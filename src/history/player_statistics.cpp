// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/player_statistics.h"

#include "history/hand_text.h"

#include <algorithm>

namespace trelvane {

namespace {

void countHand(const HandRecord& hand, PlayerStatistics& s) {
    const int won = hand.collected[Seat::You];
    // Reaching the showdown is not enough: the human must also have collected something, so a
    // showdown lost outright adds to neither win count.
    if (hand.ending == HandEnding::Showdown && won > 0) {
        ++s.wonAtShowdown;
    } else if (hand.ending == HandEnding::WonByFolds) {
        ++s.wonByFolds;
    }
    if (foldedOn(hand, Seat::You)) {
        ++s.folded;
    }
    // A running maximum that starts at zero, so a hand that collected nothing leaves it as it was.
    s.biggestPotWon = std::max(s.biggestPotWon, won);
}

} // namespace

PlayerStatistics playerStatistics(const std::vector<HandRecord>& hands) {
    PlayerStatistics s;
    s.handsDealt = static_cast<int>(hands.size());
    for (const HandRecord& hand : hands) {
        countHand(hand, s);
        // The reset must come before this hand's own result is added. With nets of +10 and +20
        // followed by a game's first hand at -5, the figure ends at -5, not +25 or 0.
        if (hand.firstOfGame) {
            s.sinceNewGame = 0;
        }
        // An abandoned hand's money went with its game; a hand in play has not
        // been settled yet.
        if (hand.ending == HandEnding::Showdown || hand.ending == HandEnding::WonByFolds) {
            s.sinceNewGame += netResult(hand, Seat::You);
        }
    }
    return s;
}

std::string statisticsLine(const PlayerStatistics& s) {
    // The two win counts can be added because a hand has a single ending and so raises at most one
    // of them.
    return "Hands dealt " + std::to_string(s.handsDealt) + " | won " +
           std::to_string(s.wonAtShowdown + s.wonByFolds) + " (" + std::to_string(s.wonAtShowdown) +
           " at the showdown, " + std::to_string(s.wonByFolds) + " by folds) | folded " +
           std::to_string(s.folded) + " | biggest pot won " + moneyText(s.biggestPotWon) +
           " | since the new game " + signedMoneyText(s.sinceNewGame);
}

} // namespace trelvane
