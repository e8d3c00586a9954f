// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "table/card.h"

#include <array>

namespace trelvane {

// The showdown value of seven real cards, the same number evaluateCards gives,
// without the draw flags: a few bit operations, for the thousands of hands a
// thinking opponent values per decision.
int showdownValue(const std::array<Card, 7>& cards);

} // namespace trelvane
