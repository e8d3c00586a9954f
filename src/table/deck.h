// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ports/random_source.h"
#include "rules/card.h"
#include "table/table_state.h"

#include <array>
#include <span>
#include <vector>

namespace trelvane {

using Deck = std::array<Card, kDeckSize>;

// One swap more than a round number, as the game has always shuffled.
inline constexpr int kShuffleSwaps = 20001;

// Suit-major order: position k holds suit k / 13, rank k % 13.
void buildDeck(Deck& deck);

// Swaps two positions kShuffleSwaps times, drawing the first position before the second.
void shuffleDeck(Deck& deck, RandomSource& random);

// Copies fixed deck positions into the seats' hands (and the hold'em board).
// Every seat is dealt, broke or not. Hold'em leaves hand slots 2..6 alone.
void dealFromDeck(TableState& state);

// The deck position a seat's slot is dealt from, and a hold'em board slot's
// (2 to 6): what a deck must hold to deal given cards.
int dealtPosition(Variant variant, Seat seat, int slot);
int boardPosition(int boardSlot);

// A card at a deck position.
struct CardInDeck {
    int position;
    Card card;
};

// A deck holding the given cards at their positions and, at every other
// position in order, the cards left over in the order of a fresh deck.
Deck deckWith(std::span<const CardInDeck> placed);

// The draws that make shuffleDeck turn `from` into `to`: a swap into place for
// each position that needs one, the rest of the swaps leaving the deck alone.
// For dealing chosen cards through the game's own shuffle.
std::vector<int> shuffleDrawsTurning(Deck from, const Deck& to);

} // namespace trelvane
