// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

#include <QtGlobal>

namespace trelvane {

// The first device pixel of a table coordinate: table pixel x covers the device
// pixels from devicePixel(x) up to (not including) devicePixel(x + 1). At a
// fractional ratio some table pixels are one device pixel wide and some two.
inline int devicePixel(int logical, qreal ratio) {
    return qRound(logical * ratio);
}

// The device pixels a 71 x 96 card covers where it lies on the table. At a
// fractional ratio this depends on where the card starts: at 1.5 a card at an
// even x is 107 device pixels wide, at an odd x 106. The outline is the card's
// outermost table pixel on each side, one or two device pixels thick.
struct CardShape {
    int width;
    int height;
    int left;
    int right;
    int top;
    int bottom;

    friend bool operator==(const CardShape&, const CardShape&) = default;
};

// The shape of a card whose top-left corner is at table pixel (x, y).
CardShape cardShapeAt(int x, int y, qreal ratio);

// Every shape a card takes at the places the game ever puts one, in both
// variants: the pictures a cache must hold so that no card is ever missing.
std::vector<CardShape> cardShapesOnTable(qreal ratio);

} // namespace trelvane
