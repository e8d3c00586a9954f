// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ports/random_source.h"
#include "table/table_state.h"

namespace trelvane {

// The classic opponents' two decisions on the hand just read (evalResult and
// the draw flags), each one random draw from the table's source.

// On an own turn: aiRaiseAmount is the bet, 0 for a check; raiseChance the chance.
void decideRaise(TableState& s, RandomSource& random);
// Answering a bet: staysIn unless the fold draw fires; the dearer the call, the
// likelier the fold.
void decideFold(TableState& s, RandomSource& random);

} // namespace trelvane
