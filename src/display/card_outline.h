// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "display/card_shape.h"

#include <functional>

#include <QColor>
#include <QImage>

class QPainter;

namespace trelvane {

// Redraws the edge of a card picture on whole device pixels. The deck draws its
// outline one table pixel wide, which at a fractional ratio falls across device
// pixels and shows as a grey seam; here the outline is laid exactly on the
// device pixels of the card's outermost table pixel on each side (the `shape`'s
// left, right, top and bottom), with rounded corners of the deck's own radius,
// and whatever the deck's outline blurred just inside it goes back to paper.
// `picture` holds the card scaled to fill `shape`, one picture pixel a device pixel.
void drawCardOutline(QImage& picture, const CardShape& shape, QColor ink);

// The card's paper, which shows in the rounded-off corners too.
inline constexpr QRgb kCardPaper = qRgb(255, 255, 255);

// A card picture of `shape` at `ratio`: `draw` paints the card onto paper with
// the painter's 71 x 96 table pixels stretched over the shape's device pixels,
// then the outline is settled onto whole device pixels in `ink`. The paper
// keeps the picture opaque and gives it the white corner pixel the table expects.
QImage drawCardPicture(const CardShape& shape, qreal ratio, QColor ink,
                       const std::function<void(QPainter&)>& draw);

} // namespace trelvane
