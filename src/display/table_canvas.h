// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "display/card_art.h"
#include "display/card_layout.h"
#include "display/table_tiles.h"
#include "ports/table_view.h"
#include "table/table_state.h"

#include <memory>
#include <optional>

#include <QImage>
#include <QString>
#include <QWidget>

namespace trelvane {

// The table the cards are dealt onto. It keeps its own picture of the table (in
// table pixels, at the screen's device pixel ratio) that the game draws into
// whenever it likes, as onto a canvas that nothing clears behind its back; a
// paint event repaints the whole table from the state and shows it.
class TableCanvas : public QWidget {
    Q_OBJECT

public:
    // deckPath names the SVG card deck; an empty or missing one gives the plain
    // deck. Pictures and tiles are kept in `cache` between runs.
    explicit TableCanvas(QWidget* parent = nullptr,
                         const QString& deckPath = CardArt::standardDeckPath(),
                         std::shared_ptr<const PictureCache> cache = PictureCache::forUser());

    // The state painted from; it must outlive the canvas and is never changed here.
    void setTable(const TableState& state);
    const TableState* table() const { return state_; }

    // An assistive technology reads the table: what it shows is worth saying.
    void setListenedTo(bool listened) { listenedTo_ = listened; }
    bool listenedTo() const { return listenedTo_; }

    // A fixed device pixel ratio instead of the screen's (0 follows the screen again).
    void setDevicePixelRatioOverride(qreal ratio);

    // The paint event: background, then every card.
    void redraw();
    // Covers the whole table with the chosen tile, which becomes the canvas brush.
    void paintBackground();
    // Draws every visible card over whatever the table shows; never erases.
    void paintCards();
    // Wipes one region back to the tile of the last paintBackground.
    void clearRegion(Region region);
    // Draws one card picture with its top-left corner at (x, y), then rounds its corners.
    void drawCard(int picture, int x, int y);
    // Blacks the corner pixel and its two edge neighbours at each corner of the
    // card at (x, y), so that the table's black shows through as rounded corners.
    void roundCardCorners(int x, int y);

    // While the game waits for a sound (the shuffle of a Deal), a paint event
    // shows the table as the game last drew it, with the last hand wiped,
    // instead of redrawing it from a hand that is only half dealt.
    void holdPicture(bool held) { held_ = held; }
    bool pictureHeld() const { return held_; }

    // Until its first paint event the canvas draws nothing: that paint draws the
    // whole table from the state anyway, so a window that deals before it is
    // shown need not draw the deal twice, nor hold the picture before it shows.
    void drawFromFirstPaint() { waitingForFirstPaint_ = true; }

    // The picture of the table as last drawn.
    const QImage& image() const { return table_; }
    qreal tableDevicePixelRatio() const;
    const CardArt& cardArt();
    const TableTiles& tiles();

signals:
    // What the table shows may have changed: its cards were painted or wiped,
    // it paints from another state, or the labels on it were written.
    void shownChanged();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void prepareTable();
    void fillWithBrush(const TableRect& rect);
    void setBlack(int x, int y);
    void showTable();

    const TableState* state_ = nullptr;
    qreal ratioOverride_ = 0;
    std::shared_ptr<const PictureCache> cache_;
    CardArt art_;
    std::optional<TableTiles> tiles_;
    QImage table_;
    // The canvas brush: the tile of the last paintBackground, anchored at the
    // window's origin so that a wiped region lines up with the table around it.
    QImage brush_;
    bool painting_ = false;
    bool held_ = false;
    bool waitingForFirstPaint_ = false;
    bool listenedTo_ = false;
};

} // namespace trelvane
