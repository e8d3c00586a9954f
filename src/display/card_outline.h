#pragma once

#include "display/card_shape.h"

#include <QColor>
#include <QImage>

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

} // namespace trelvane
