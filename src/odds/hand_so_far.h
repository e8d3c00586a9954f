// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "rules/card.h"

#include <span>
#include <string>

namespace trelvane {

// The name of the best hand the cards make so far, in the game's own hand
// names ("One pair Kings", "Flush Ace High"). With fewer than five cards that
// is a pair, two pairs, three or four of a kind, or the high card; empty for
// no cards at all, or more than seven.
std::string handSoFar(std::span<const Card> cards);

} // namespace trelvane
