// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rule_player.h"

#include <algorithm>

namespace trelvane::match {

namespace {

// Plays by fixed rules: act reads the hand afresh from the view, then asks calls or bets,
// depending on which words are legal. Only the random stream changes from one decision to the
// next. When a call is legal the answer is call or fold, so this player never raises.
bool allows(const ActRequest& r, std::string_view word) {
    return std::find(r.legal.begin(), r.legal.end(), word) != r.legal.end();
}

bool isStrong(Made made) {
    return made >= Made::Strong && made != Made::Never;
}

} // namespace

std::string RulePlayer::act(const ActRequest& r) {
    const OwnHand hand = readOwnHand(r.view);
    if (allows(r, "call")) {
        return calls(hand) ? "call" : "fold";
    }
    return allows(r, "bet") && bets(hand) ? "bet" : "check";
}

bool RulePlayer::calls(const OwnHand& h) const {
    if (rules_.foldsLast && h.lastStreet) {
        return false;
    }
    if (rules_.slowPlays && isStrong(h.made)) {
        return true;
    }
    return h.made >= rules_.callWith || (rules_.callsDraws && h.draw && !h.lastStreet);
}

bool RulePlayer::bets(const OwnHand& h) {
    if (h.firstStreet) {
        return h.start >= rules_.openWith;
    }
    // Must come before the betWith test, which would otherwise bet a strong hand on every later
    // round.
    if (rules_.slowPlays && isStrong(h.made)) {
        return h.lastStreet;
    }
    if (h.made >= rules_.betWith && rules_.betWith != Made::Never) {
        return true;
    }
    if (h.betThisRound) {
        return false;
    }
    if (rules_.betsLastWhenChecked && h.lastStreet) {
        return true;
    }
    if (rules_.scareBluffs && h.scareCard) {
        return true;
    }
    // At 0 the draw is skipped and the random stream stays untouched.
    return rules_.bluffs > 0 && random_.unit() < rules_.bluffs;
}

} // namespace trelvane::match
