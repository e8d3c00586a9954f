// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ports/random_source.h"
#include "rules/seat.h"
#include "table/table_state.h"

namespace trelvane {

// How the classic opponents read the table. Each works in the table's own
// scratch fields (evalCards, evalResult, the draw flags, boardValue,
// studThreshold, beatsHuman), as the rules have them read it.

// Values evalCards into evalResult and the three draw flags.
void evaluateHand(TableState& s);
// What the board alone is worth to everybody: boardValue.
void readBoard(TableState& s);
// A seat's own cards as it sees them in the round in play: evalResult.
void readOwnCards(TableState& s, Seat seat);
// 7 card stud: what the human shows face up, the value to beat: studThreshold.
void readHumanUpCards(TableState& s);
// The AI level says how often an opponent may look at the human's real cards:
// beatsHuman. Draws once.
void peekAtHuman(TableState& s, RandomSource& random);
// After each of the human's moves: whether the human plays aggressively.
void updateAggression(TableState& s);

} // namespace trelvane
