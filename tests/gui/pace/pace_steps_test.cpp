// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/pace/pace_steps.h"

#include <cstddef>
#include <gtest/gtest.h>
#include <vector>

using namespace trelvane;

namespace {

// Feeds hand-written lists of table updates to paceStepStarts and compares the indices it returns
// with the expected ones. Small builders make the text and card updates, and the rest are written
// in place. The cases share no changing state, so their order does not matter.
TableUpdate text(Label label, const char* shown) {
    return update::Text{label, shown};
}

// Everything but the round and the flag keeps its default, so only these two can tell a flop (2)
// from a showdown (5) or a hidden hand (5, true).
TableUpdate cardsAt(int round, bool noShowdown = false) {
    TableState table{};
    table.bettingRound = round;
    table.noShowdown = noShowdown;
    return update::Cards{table};
}

struct StepCase {
    const char* name;
    std::vector<TableUpdate> updates;
    // Index of the first update in each step, ascending from 0; a step runs up to the next start
    // or the end. {0, 2, 4} over seven updates means 0-1, 2-3 and 4-6.
    std::vector<std::size_t> starts;
};

const TableUpdate kWhite = update::Colour{Label::freakstatus, LabelColour::White};

// Where a click's updates break into the steps the player watches, without
// any timer.
TEST(PaceSteps, StepsFollowTheActions) {
    // The same kind of update can begin a step or join one, depending on its neighbours. A wipe at
    // 2 opens the fold's step in the first case, but stays with the bet in the last, where another
    // seat's call follows. Emptied lines begin a step after the checks, at 4, yet none in the
    // deal, where no action came before. A second cards update in a row joins the first.
    const std::vector<StepCase> cases = {
        {"a raise answered by a fold and a call",
         {text(Label::cash, "297"), text(Label::betsize, "8"), update::Clear{Region::freakArea},
          text(Label::freakstatus, "freak folds"), text(Label::geekstatus, "geek calls"),
          text(Label::lblgcash, "297"), text(Label::betsize, "10")},
         {0, 2, 4}},
        {"a check, the flop, a check and a bet",
         {kWhite, cardsAt(2), update::Play{Sound::cardflip, false},
          text(Label::freakstatus, "freak checks"),
          update::Colour{Label::geekstatus, LabelColour::Yellow},
          text(Label::geekstatus, "geek bets"), update::Play{Sound::raise, false},
          text(Label::lblgcash, "295"), text(Label::betsize, "10"),
          update::Clear{Region::masterArea}, text(Label::masterstatus, "master folds")},
         {0, 1, 3, 4, 9}},
        {"a deal wipes, shuffles and empties the lines before its cards",
         {update::Clear{Region::boardArea}, update::Clear{Region::freakArea},
          update::Clear{Region::geekArea}, text(Label::playerstatus, ""),
          update::Play{Sound::shuffle, true}, text(Label::freakstatus, ""),
          text(Label::geekstatus, ""), text(Label::betsize, "6"), cardsAt(1)},
         {0, 8}},
        {"the lines are emptied after the last check of a settled round",
         {update::Play{Sound::button, false}, text(Label::cash, "290"),
          text(Label::champstatus, "champ checks"), text(Label::pinheadstatus, "pinhead checks"),
          text(Label::freakstatus, ""), text(Label::geekstatus, "")},
         {0, 2, 3, 4}},
        {"a showdown: the cards, each hand named in turn, then the pot",
         {kWhite, cardsAt(5), cardsAt(5), text(Label::freakstatus, "Two pairs Kings"),
          text(Label::geekstatus, "Flush"), text(Label::playerstatus, "One pair Sixes"),
          text(Label::theresult, "geek wins"), text(Label::lblgcash, "310"),
          text(Label::cash, "280")},
         {0, 1, 3, 4, 5, 6}},
        {"a fold to the last opponent: its hand stays hidden, named nowhere",
         {kWhite, text(Label::playerstatus, "you fold"), cardsAt(5, true), cardsAt(5, true),
          text(Label::freakstatus, "Two pairs Kings"), text(Label::freakstatus, ""),
          text(Label::playerstatus, ""), text(Label::theresult, "freak wins"),
          text(Label::lblfcash, "310")},
         {0, 2}},
        {"a bet answered by a fold that wipes no other seat",
         {update::Colour{Label::champstatus, LabelColour::Yellow},
          text(Label::champstatus, "champ bets"), update::Clear{Region::freakArea},
          text(Label::geekstatus, "geek calls")},
         {0, 3}},
    };
    for (const StepCase& c : cases) {
        // Comparing whole vectors also catches a missing or extra step, and EXPECT lets the
        // remaining cases run after a failure, with the name telling which one broke.
        EXPECT_EQ(paceStepStarts(c.updates), c.starts) << c.name;
    }
}

} // namespace
