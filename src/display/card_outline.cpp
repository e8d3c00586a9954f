// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "display/card_outline.h"

#include "display/card_layout.h"

#include <cmath>

#include <QPainter>
#include <QPainterPath>

namespace trelvane {

namespace {

// The corner radius of the card's outer edge, in table pixels: the deck's
// rounded rectangle of radius 3 with its outline half a pixel outside it.
constexpr qreal kCornerRadius = 3.5;

// How far a rectangle's edges lie inside the picture's, in device pixels.
struct Inset {
    qreal left;
    qreal right;
    qreal top;
    qreal bottom;
};

// A rounded rectangle inset from the picture's edges, each corner concentric
// with the picture's own rounded corner, so that the ring between the two is
// as thick as the insets on every side.
QPainterPath insetRoundedRect(QSizeF picture, QSizeF radius, const Inset& in) {
    const qreal left = in.left;
    const qreal top = in.top;
    const qreal right = picture.width() - in.right;
    const qreal bottom = picture.height() - in.bottom;
    auto corner = [&](qreal inX, qreal inY) {
        return QSizeF(qMax<qreal>(0, radius.width() - inX), qMax<qreal>(0, radius.height() - inY));
    };
    const QSizeF topLeft = corner(in.left, in.top);
    const QSizeF topRight = corner(in.right, in.top);
    const QSizeF bottomRight = corner(in.right, in.bottom);
    const QSizeF bottomLeft = corner(in.left, in.bottom);
    QPainterPath path;
    path.moveTo(left + topLeft.width(), top);
    path.lineTo(right - topRight.width(), top);
    path.arcTo(
        QRectF(right - 2 * topRight.width(), top, 2 * topRight.width(), 2 * topRight.height()), 90,
        -90);
    path.lineTo(right, bottom - bottomRight.height());
    path.arcTo(QRectF(right - 2 * bottomRight.width(), bottom - 2 * bottomRight.height(),
                      2 * bottomRight.width(), 2 * bottomRight.height()),
               0, -90);
    path.lineTo(left + bottomLeft.width(), bottom);
    path.arcTo(QRectF(left, bottom - 2 * bottomLeft.height(), 2 * bottomLeft.width(),
                      2 * bottomLeft.height()),
               270, -90);
    path.lineTo(left, top + topLeft.height());
    path.arcTo(QRectF(left, top, 2 * topLeft.width(), 2 * topLeft.height()), 180, -90);
    path.closeSubpath();
    return path;
}

// The area between the outer path and an inner one.
QPainterPath ring(QPainterPath outer, const QPainterPath& inner) {
    outer.addPath(inner);
    outer.setFillRule(Qt::OddEvenFill);
    return outer;
}

} // namespace

void drawCardOutline(QImage& picture, const CardShape& shape, QColor ink) {
    const QSizeF size(shape.width, shape.height);
    const qreal scaleX = shape.width / qreal(kCardWidth);
    const qreal scaleY = shape.height / qreal(kCardHeight);
    const QSizeF radius(kCornerRadius * scaleX, kCornerRadius * scaleY);
    // The deck's own outline is one table pixel, scaleX device pixels, wide;
    // every device pixel it touched is painted over.
    const qreal touchedX = std::ceil(scaleX - 1e-9);
    const qreal touchedY = std::ceil(scaleY - 1e-9);
    const Inset paper{qMax<qreal>(shape.left, touchedX), qMax<qreal>(shape.right, touchedX),
                      qMax<qreal>(shape.top, touchedY), qMax<qreal>(shape.bottom, touchedY)};
    const Inset outline{qreal(shape.left), qreal(shape.right), qreal(shape.top),
                        qreal(shape.bottom)};

    // One picture pixel is one device pixel while the edge is drawn.
    const qreal ratio = picture.devicePixelRatio();
    picture.setDevicePixelRatio(1);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath whole;
    whole.addRect(QRectF(QPointF(0, 0), size));
    p.fillPath(ring(whole, insetRoundedRect(size, radius, paper)), QColor(kCardPaper));
    p.fillPath(ring(insetRoundedRect(size, radius, Inset{0, 0, 0, 0}),
                    insetRoundedRect(size, radius, outline)),
               ink);
    p.end();
    picture.setDevicePixelRatio(ratio);
}

} // namespace trelvane

namespace trelvane {

QImage drawCardPicture(const CardShape& shape, qreal ratio, QColor ink,
                       const std::function<void(QPainter&)>& draw) {
    QImage image(shape.width, shape.height, QImage::Format_RGB32);
    image.fill(kCardPaper);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.scale(shape.width / qreal(kCardWidth), shape.height / qreal(kCardHeight));
        draw(p);
    }
    drawCardOutline(image, shape, ink);
    image.setDevicePixelRatio(ratio);
    return image;
}

} // namespace trelvane
