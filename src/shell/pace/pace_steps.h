// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "shell/pace/table_update.h"

#include <cstddef>
#include <span>
#include <vector>

namespace trelvane {

// Where each step of a click's updates begins, when the table is shown at a
// pace: the first is 0. The player's own move is the first step; then each
// opponent's action is a step of its own (the cards a fold wipes, the yellow of
// a bet, its status text, its sound, its cash and the pot), and so are the
// cards of a new round or a new deal and the lines emptied once a round is
// settled. At a showdown the cards are turned up, each hand is named in turn
// and the winners are paid last; a hand that stays hidden (the player folded to
// the last opponent) must not show its name even for a moment, so that end is
// one step.
std::vector<std::size_t> paceStepStarts(std::span<const TableUpdate> updates);

} // namespace trelvane
