// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "display/card_shape.h"

#include "display/card_layout.h"

#include <algorithm>

namespace trelvane {

namespace {

struct Span {
    int size;
    int first; // device pixels of the first table pixel
    int last;  // and of the last
};

Span spanAt(int start, int length, qreal ratio) {
    const int from = devicePixel(start, ratio);
    const int to = devicePixel(start + length, ratio);
    return Span{to - from, devicePixel(start + 1, ratio) - from,
                to - devicePixel(start + length - 1, ratio)};
}

// A table with every seat in at the end of a hand shows a card at every place
// the variant ever uses.
std::vector<PlacedCard> everyPlace(Variant variant) {
    TableState state{};
    state.variant = variant;
    state.bettingRound = variant == Variant::TexasHoldem ? 5 : 6;
    for (Seat seat : kAllSeats) {
        state.cash[seat] = 1;
    }
    return cardsToPaint(state);
}

} // namespace

CardShape cardShapeAt(int x, int y, qreal ratio) {
    const Span across = spanAt(x, kCardWidth, ratio);
    const Span down = spanAt(y, kCardHeight, ratio);
    return CardShape{across.size, down.size, across.first, across.last, down.first, down.last};
}

std::vector<CardShape> cardShapesOnTable(qreal ratio) {
    std::vector<CardShape> shapes;
    for (Variant variant : {Variant::TexasHoldem, Variant::SevenCardStud}) {
        for (const PlacedCard& card : everyPlace(variant)) {
            const CardShape shape = cardShapeAt(card.x, card.y, ratio);
            if (std::find(shapes.begin(), shapes.end(), shape) == shapes.end()) {
                shapes.push_back(shape);
            }
        }
    }
    return shapes;
}

} // namespace trelvane
