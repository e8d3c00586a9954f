// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "eval/evaluator.h"

#include <array>

namespace trelvane {

// The hand read step by step from its seven slots, as the rules of the game
// word it: the reference the fast evaluator is checked against, value for value
// and flag for flag, and the source of its tables. It takes any slots at all.
Evaluation evaluateSlotBySlot(const std::array<Card, 7>& cards, int bettingRound);

} // namespace trelvane
