// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "history/hand_record.h"
#include "history/seat_play.h"
#include "rules/stakes.h"

#include <cstdint>
#include <optional>

namespace trelvane {

// What one hand counts for in the player's statistics against one opponent.
// Its own part (SeatPlay) is how the opponent itself played the hand,
// whoever it played against.
struct OpponentFigures : SeatPlay {
    bool played = false;          // both were dealt in
    bool facedYourBet = false;    // had to answer a bet or raise of the human's
    bool foldedToYourBet = false; // and folded to it
    bool showdownWithYou = false; // both showed their cards at the showdown
    bool youWon = false;          // of that showdown: the human alone was paid
    bool itWon = false;           // the opponent alone was paid
    bool split = false;           // both were paid

    bool operator==(const OpponentFigures&) const = default;
};

// What one hand counts for in the player's statistics.
struct HandFigures {
    bool wonAtShowdown = false; // a share of a split pot counts
    bool wonByFolds = false;
    bool folded = false;
    bool putMoneyIn = false;              // a bet, raise or call: more than the ante
    bool raisedFirstRound = false;        // a bet or raise in the first betting round
    int net = 0;                          // abandoned: minus what was put in
    int potWon = 0;                       // the whole pot of a hand won or shared, else 0
    PerSeat<OpponentFigures> opponents{}; // the human's own entry stays empty

    bool operator==(const HandFigures&) const = default;
};

HandFigures handFigures(const HandRecord& hand);

// The hands a figure is taken over: any variant, limit, AI level and kind of
// opponents, or one.
struct HandSelection {
    std::optional<Variant> variant;
    std::optional<Stakes> stakes;
    std::optional<int> aiLevel; // 0 picks the hands whose level is not known
    std::optional<TableOpponents> opponents = std::nullopt;

    bool matches(const HandRecord& hand) const;
    bool operator==(const HandSelection&) const = default;
};

} // namespace trelvane
