// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "rules/variant.h"

namespace trelvane {

// What an opponent knows of its own cards when it decides.
struct DecisionInput {
    Variant variant;
    int bettingRound;
    int value; // its own hand value, 0 when it holds nothing the others cannot see
    bool draw; // a straight or flush draw
    bool twoSuited;
    bool playerAggressive;
};

// The chance in percent that an opponent bets or raises on its own turn.
int raiseChance(const DecisionInput& in);

// The chance in percent, before the amount to call is added, that an opponent
// folds when it answers a bet or raise.
int foldChance(const DecisionInput& in);

// Every decision draws once: it fires when r % 100 is above 100 less the chance,
// so a chance of 100 still misses on a remainder of 0 and a chance of 0 never fires.
constexpr bool drawFires(int r, int chance) {
    return r % 100 > 100 - chance;
}

} // namespace trelvane
