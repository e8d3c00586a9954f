// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "table/seat.h"
#include "table/table_state.h"
#include "table/table_view.h"

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

namespace trelvane {

// Every card picture, face or back, is this size in table pixels.
inline constexpr int kCardWidth = 71;
inline constexpr int kCardHeight = 96;

// One card as it goes onto the table: which picture, its top-left corner, and
// whether it shows its face (a face-down card's picture is cardBackImage).
struct PlacedCard {
    int picture;
    int x;
    int y;
    bool faceUp;

    friend bool operator==(const PlacedCard&, const PlacedCard&) = default;
};

// A rectangle of the table in window pixels; right and bottom are exclusive.
struct TableRect {
    int left;
    int top;
    int right;
    int bottom;

    constexpr int width() const { return right - left; }
    constexpr int height() const { return bottom - top; }
    friend bool operator==(const TableRect&, const TableRect&) = default;
};

// The rectangles the game wipes back to the background, in Region order.
// Freak's and Geek's overlap by 10 pixels; Geek's, Master's and Champ's meet.
inline constexpr std::array<TableRect, 9> kRegionRects = {{
    {0, 0, 800, 600},     // tableArea
    {300, 200, 600, 430}, // boardArea
    {10, 65, 210, 165},   // freakArea
    {200, 65, 400, 165},  // geekArea
    {400, 65, 600, 165},  // masterArea
    {600, 65, 800, 165},  // champArea
    {600, 275, 800, 400}, // pinheadArea
    {10, 275, 280, 395},  // playerArea: the whole stud row
    {10, 275, 180, 395},  // playerHoleArea: the two hold'em cards
}};

constexpr TableRect regionRect(Region region) {
    return kRegionRects[static_cast<std::size_t>(region)];
}

// Up to a seat's seven cards, in slot order.
struct CardList {
    std::array<Card, 7> cards{};
    int count = 0;

    void add(const Card& card) { cards[static_cast<std::size_t>(count++)] = card; }
    const Card* begin() const { return cards.data(); }
    const Card* end() const { return cards.data() + count; }
};

// The cards whose faces the table shows: each seat's in slot order, and the
// community cards of Texas hold'em in the order they came.
struct FaceUpCards {
    PerSeat<CardList> seats{};
    CardList board{};
};

// One seat's cards as the table lays them out, in slot order: the face of a
// face-up card, and of a face-down one only that it lies there.
struct SeatCardsOnView {
    std::array<std::optional<Card>, 7> cards{};
    int count = 0;

    int faceDown() const;
};

// True when the human has folded and exactly one opponent is left in the hand:
// that opponent's cards are then never revealed.
bool noShowdownFor(const TableState& state);

// Every card the table shows for this state, in the order it must be drawn
// (a later card covers an earlier one where they overlap). Seats that folded or
// have no cash are left out. noShowdown is worked out from the state itself.
std::vector<PlacedCard> cardsToPaint(const TableState& state);

// The face-up cards of cardsToPaint, told apart by the seat that holds them.
FaceUpCards faceUpCards(const TableState& state);

// Every seat's cards as cardsToPaint lays them out, face up or down; a seat
// that is not drawn has none.
PerSeat<SeatCardsOnView> seatCardsOnView(const TableState& state);

} // namespace trelvane
