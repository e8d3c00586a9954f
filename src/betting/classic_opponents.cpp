// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "betting/classic_opponents.h"

#include "betting/decisions.h"
#include "betting/hand_reading.h"

namespace trelvane {

// Answering, the fold draw comes first and the peek second, whatever the cash:
// a seat that cannot pay still draws both, and the table folds it.
OpponentChoice ClassicOpponents::decide(const SeatView& seat) {
    TableState& s = view_.table;
    readOwnCards(s, seat.seat);
    if (seat.answering) {
        decideFold(s, view_.random);
        peekAtHuman(s, view_.random);
        return s.staysIn || s.beatsHuman ? OpponentChoice::Call : OpponentChoice::Fold;
    }
    decideRaise(s, view_.random);
    return s.aiRaiseAmount > 0 ? OpponentChoice::Bet : OpponentChoice::Check;
}

} // namespace trelvane
