// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "history/hand_record.h"
#include "odds/odds_engine.h"

#include <string>

namespace trelvane {

// The hand in play as the Odds window reads it from the record of what the
// table has shown: nothing the table has not turned face up.
struct OddsSituation {
    // Set when you are not in a hand; then it is all there is to show.
    std::string notInHand;
    OddsQuestion question;
    std::string handSoFar; // the name of your best hand so far
    int toCall = 0;        // an opponent's bet or raise waiting for you; 0 for none
    int pot = 0;

    friend bool operator==(const OddsSituation&, const OddsSituation&) = default;
};

// `hand` is the newest hand of the run, or null before the first.
OddsSituation oddsSituation(const HandRecord* hand);

} // namespace trelvane
