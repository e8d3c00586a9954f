// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "rules/card.h"
#include "rules/seat.h"
#include "table/deck.h"
#include "table/table_state.h"

#include <cstddef>
#include <istream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace trelvane::match {

// What stops a match: a bad command line, a bad deals file, a player that
// breaks the protocol. The text says what and where.
struct MatchError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The cards of one hand: each seat's in the order dealt, and hold'em's board.
struct DealtCards {
    PerSeat<std::vector<Card>> seats{};
    std::vector<Card> board;
};

// A card as the hand text writes it: "Kd", "Ts" (or "10s").
std::optional<Card> cardOf(std::string_view text);

// A hand's line is a few hundred bytes; one far longer is not a hand.
inline constexpr std::size_t kLongestDealLine = 65536;

// Every line of the file, one hand a line; throws MatchError naming the first
// bad line.
std::vector<DealtCards> readDeals(std::istream& in, Variant variant);

// A line of a deals file for these cards.
std::string dealLine(const DealtCards& deal, Variant variant);

// The deck the table's deal turns into these cards: the dealt positions hold
// them, every other position the cards left over.
Deck deckDealing(const DealtCards& deal, Variant variant);

} // namespace trelvane::match
