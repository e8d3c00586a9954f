// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "display/card_layout.h"

#include "rules/round_rules.h"
#include "table/cards_on_view.h"

namespace trelvane {

namespace {

// Where a seat's first card goes and how far each further card moves right.
struct CardRow {
    int x;
    int y;
    int step;
};

// Hold'em: two hole cards side by side with a gap.
inline constexpr PerSeat<CardRow> kHoldemRows = {{{
    {25, 275, 75},  // You
    {15, 65, 75},   // Freak
    {220, 65, 75},  // Geek
    {425, 65, 75},  // Master
    {625, 65, 75},  // Champ
    {625, 275, 75}, // Pinhead
}}};

// Stud: the human's row overlaps loosely; the opponents' rows are fanned so that
// only each card's index strip stays visible under the next.
inline constexpr PerSeat<CardRow> kStudRows = {{{
    {25, 275, 30},  // You
    {10, 65, 15},   // Freak
    {215, 65, 15},  // Geek
    {420, 65, 15},  // Master
    {620, 65, 15},  // Champ
    {620, 275, 15}, // Pinhead
}}};

inline constexpr int kBoardX = 310;
inline constexpr int kBoardY = 250;
inline constexpr int kBoardStep = 40;

PlacedCard placed(const CardOnView& c, const PerSeat<CardRow>& rows) {
    const int picture = c.faceUp ? pictureOf(c.card) : cardBackImage;
    if (!c.seat) {
        return PlacedCard{picture, kBoardX + kBoardStep * c.slot, kBoardY, c.faceUp};
    }
    const CardRow& row = rows[*c.seat];
    return PlacedCard{picture, row.x + row.step * c.slot, row.y, c.faceUp};
}

} // namespace

std::vector<PlacedCard> cardsToPaint(const TableState& state) {
    const PerSeat<CardRow>& rows = state.variant == Variant::TexasHoldem ? kHoldemRows : kStudRows;
    std::vector<PlacedCard> cards;
    cards.reserve(kSeatCount * kStudSlots);
    for (const CardOnView& c : cardsOnView(state)) {
        cards.push_back(placed(c, rows));
    }
    return cards;
}

} // namespace trelvane
