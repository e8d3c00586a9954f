// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "rules/card.h"
#include "rules/seat.h"
#include "table/table_state.h"

#include <array>
#include <optional>
#include <vector>

namespace trelvane {

// One card the table shows, face up or as its back: the seat that holds it
// (none for a community card), its slot (the board's k-th card for the board).
struct CardOnView {
    std::optional<Seat> seat;
    int slot;
    Card card;
    bool faceUp;
};

// True when the human has folded and exactly one opponent is left in the hand:
// that opponent's cards are then never revealed.
bool noShowdownFor(const TableState& state);

// Every card the table shows for this state, in the order it must be drawn (a
// later card covers an earlier one where they overlap). Seats that folded or
// have no cash are left out. noShowdown is worked out from the state itself.
std::vector<CardOnView> cardsOnView(const TableState& state);

// The face-up cards of cardsOnView, told apart by the seat that holds them.
FaceUpCards faceUpCards(const TableState& state);

// One seat's cards as the table lays them out, in slot order: the face of a
// face-up card, and of a face-down one only that it lies there.
struct SeatCardsOnView {
    std::array<std::optional<Card>, 7> cards{};
    int count = 0;

    int faceDown() const;
};

// Every seat's cards as cardsOnView lays them out, face up or down; a seat
// that is not drawn has none.
PerSeat<SeatCardsOnView> seatCardsOnView(const TableState& state);

} // namespace trelvane
