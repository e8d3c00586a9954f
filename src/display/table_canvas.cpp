// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "display/table_canvas.h"

#include <cstring>

#include <QPaintEvent>
#include <QPainter>
#include <QScopedValueRollback>

namespace trelvane {

namespace {

// The window behind the table is black, and so are the card corners.
constexpr QRgb kWindowColour = qRgb(0, 0, 0);

int toDevice(int logical, qreal ratio) {
    return devicePixel(logical, ratio);
}

} // namespace

TableCanvas::TableCanvas(QWidget* parent, const QString& deckPath,
                         std::shared_ptr<const PictureCache> cache)
    : QWidget(parent), cache_(cache), art_(devicePixelRatioF(), deckPath, std::move(cache)) {
    // Every paint covers the whole widget, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TableCanvas::setTable(const TableState& state) {
    state_ = &state;
    emit shownChanged();
}

void TableCanvas::setDevicePixelRatioOverride(qreal ratio) {
    ratioOverride_ = ratio;
    prepareTable();
}

qreal TableCanvas::tableDevicePixelRatio() const {
    return ratioOverride_ > 0 ? ratioOverride_ : devicePixelRatioF();
}

const CardArt& TableCanvas::cardArt() {
    art_.setDevicePixelRatio(tableDevicePixelRatio());
    return art_;
}

const TableTiles& TableCanvas::tiles() {
    const qreal ratio = tableDevicePixelRatio();
    if (!tiles_ || tiles_->devicePixelRatio() != ratio) {
        tiles_.emplace(ratio, cache_);
    }
    return *tiles_;
}

// Keeps the picture of the table as large as the widget at the current ratio.
// A new picture starts black, like the window before its first paint.
void TableCanvas::prepareTable() {
    const qreal ratio = tableDevicePixelRatio();
    const QSize pixels(toDevice(width(), ratio), toDevice(height(), ratio));
    if (table_.size() == pixels && table_.devicePixelRatio() == ratio) {
        return;
    }
    table_ = QImage(pixels, QImage::Format_RGB32);
    table_.setDevicePixelRatio(ratio);
    table_.fill(kWindowColour);
    if (!brush_.isNull() && brush_.devicePixelRatio() != ratio) {
        brush_ = QImage();
    }
}

void TableCanvas::redraw() {
    paintBackground();
    paintCards();
}

void TableCanvas::paintBackground() {
    prepareTable();
    brush_ = tiles().forBackground(state_ ? state_->backgroundIndex : 0);
    fillWithBrush(regionRect(Region::tableArea));
    showTable();
}

void TableCanvas::paintCards() {
    if (!waitingForFirstPaint_) {
        prepareTable();
        if (state_) {
            for (const PlacedCard& card : cardsToPaint(*state_)) {
                drawCard(card.picture, card.x, card.y);
            }
        }
        showTable();
    }
    emit shownChanged();
}

void TableCanvas::clearRegion(Region region) {
    if (!waitingForFirstPaint_) {
        prepareTable();
        fillWithBrush(regionRect(region));
        showTable();
    }
    emit shownChanged();
}

void TableCanvas::drawCard(int picture, int x, int y) {
    prepareTable();
    const qreal ratio = table_.devicePixelRatio();
    // The picture covers exactly the device pixels of the card's place, so
    // its outline lies on them and the table around it is left alone.
    const QImage& art = cardArt().picture(picture, cardShapeAt(x, y, ratio));
    const QRect target =
        QRect(QPoint(toDevice(x, ratio), toDevice(y, ratio)), art.size()) & table_.rect();
    const int fromX = target.left() - toDevice(x, ratio);
    const int fromY = target.top() - toDevice(y, ratio);
    for (int row = 0; row < target.height(); ++row) {
        const auto* from = reinterpret_cast<const QRgb*>(art.constScanLine(fromY + row)) + fromX;
        auto* to = reinterpret_cast<QRgb*>(table_.scanLine(target.top() + row)) + target.left();
        std::memcpy(to, from, static_cast<size_t>(target.width()) * sizeof(QRgb));
    }
    roundCardCorners(x, y);
}

void TableCanvas::roundCardCorners(int x, int y) {
    const int right = x + kCardWidth - 1;
    const int bottom = y + kCardHeight - 1;
    // Each corner and its neighbours along both edges.
    const QPoint pixels[] = {
        {x, y},          {x + 1, y},          {x, y + 1},          // top left
        {right, y},      {right - 1, y},      {right, y + 1},      // top right
        {x, bottom},     {x + 1, bottom},     {x, bottom - 1},     // bottom left
        {right, bottom}, {right - 1, bottom}, {right, bottom - 1}, // bottom right
    };
    for (const QPoint& p : pixels) {
        setBlack(p.x(), p.y());
    }
}

// One table pixel, which is ratio x ratio pixels of the picture.
void TableCanvas::setBlack(int x, int y) {
    const qreal ratio = table_.devicePixelRatio();
    const QRect block = QRect(QPoint(toDevice(x, ratio), toDevice(y, ratio)),
                              QPoint(toDevice(x + 1, ratio) - 1, toDevice(y + 1, ratio) - 1)) &
                        table_.rect();
    for (int row = block.top(); row <= block.bottom(); ++row) {
        auto* line = reinterpret_cast<QRgb*>(table_.scanLine(row));
        for (int col = block.left(); col <= block.right(); ++col) {
            line[col] = kWindowColour;
        }
    }
}

// Fills with the brush tile repeated from the window's origin; the part of the
// rectangle outside the window is dropped.
void TableCanvas::fillWithBrush(const TableRect& rect) {
    if (brush_.isNull()) {
        return; // nothing has been painted yet; the first paint event fills the table
    }
    const qreal ratio = table_.devicePixelRatio();
    const QRect target =
        QRect(QPoint(toDevice(rect.left, ratio), toDevice(rect.top, ratio)),
              QPoint(toDevice(rect.right, ratio) - 1, toDevice(rect.bottom, ratio) - 1)) &
        table_.rect();
    const int tileWidth = brush_.width();
    const int tileHeight = brush_.height();
    for (int row = target.top(); row <= target.bottom(); ++row) {
        const auto* tile = reinterpret_cast<const QRgb*>(brush_.constScanLine(row % tileHeight));
        auto* line = reinterpret_cast<QRgb*>(table_.scanLine(row));
        int col = target.left();
        while (col <= target.right()) {
            const int inTile = col % tileWidth;
            const int run = qMin(tileWidth - inTile, target.right() + 1 - col);
            std::memcpy(line + col, tile + inTile, static_cast<size_t>(run) * sizeof(QRgb));
            col += run;
        }
    }
}

// Shows the table after a game step drew on it. Inside the paint event the
// picture is shown anyway, and asking again would paint for ever.
void TableCanvas::showTable() {
    if (!painting_) {
        update();
    }
}

void TableCanvas::paintEvent(QPaintEvent* event) {
    waitingForFirstPaint_ = false;
    if (!held_ || table_.isNull()) {
        const QScopedValueRollback painting(painting_, true);
        redraw();
    }
    // The whole picture, one of its pixels to one device pixel; the painter
    // keeps to the exposed area. Copying only the exposed rectangle would start
    // it half a device pixel off at a fractional ratio and blur it.
    QPainter painter(this);
    painter.setClipRegion(event->region());
    painter.drawImage(QPointF(0, 0), table_);
    // The table is up: what the cache lacks may be drawn now.
    art_.fillCache();
}

} // namespace trelvane
