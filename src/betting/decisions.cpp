// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "betting/betting_rounds.h"
#include "betting/decision_tables.h"
#include "table/game.h"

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

void Game::decideRaise() {
    state_.aiRaiseAmount = 0;
    state_.raiseChance = raiseChance(decisionInputOf(state_));
    if (drawFires(random_.next(), state_.raiseChance)) {
        state_.aiRaiseAmount = opponentBetSize(state_);
    }
}

// The dearer the call, the likelier the fold: every dollar to call adds a percent.
void Game::decideFold() {
    state_.staysIn = true;
    state_.raiseChance = foldChance(decisionInputOf(state_)) - 20 + state_.amountToCall;
    if (drawFires(random_.next(), state_.raiseChance)) {
        state_.staysIn = false;
    }
}

} // namespace trelvane
