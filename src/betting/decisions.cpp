// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "betting/decisions.h"

#include "betting/decision_tables.h"

namespace trelvane {

namespace {

DecisionInput decisionInputOf(const TableState& s) {
    return DecisionInput{
        .variant = s.variant,
        .bettingRound = s.bettingRound,
        .value = s.evalResult,
        .draw = s.straightDraw || s.flushDraw,
        .twoSuited = s.twoSuited,
        .playerAggressive = s.playerAggressive,
    };
}

} // namespace

void decideRaise(TableState& s, RandomSource& random) {
    s.aiRaiseAmount = 0;
    s.raiseChance = raiseChance(decisionInputOf(s));
    if (drawFires(random.next(), s.raiseChance)) {
        s.aiRaiseAmount = opponentBetSize(s);
    }
}

// The dearer the call, the likelier the fold: every dollar to call adds a percent.
void decideFold(TableState& s, RandomSource& random) {
    s.staysIn = true;
    s.raiseChance = foldChance(decisionInputOf(s)) - 20 + s.amountToCall;
    if (drawFires(random.next(), s.raiseChance)) {
        s.staysIn = false;
    }
}

} // namespace trelvane
