// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "display/card_shape.h"
#include "display/deck_renderer.h"
#include "display/picture_cache.h"

#include <map>
#include <memory>
#include <tuple>

#include <QByteArray>
#include <QImage>
#include <QString>

namespace trelvane {

// The 53 card pictures (52 faces in suit-major order, then the back), each a
// 71 x 96 card drawn over exactly the device pixels it covers on the table at
// one device pixel ratio, so that it is blitted without scaling. At a
// fractional ratio a picture comes in a few shapes, one for each way a card's
// edges can fall on device pixels. Opaque: the table never shows through a card.
//
// Pictures drawn from the SVG deck are kept in the picture cache. A start that
// finds every picture there reads the few the first hand needs and never reads
// the deck; otherwise the deck is read on a thread of its own while the window
// is built, the pictures the table waits for are drawn first, and the rest are
// drawn for the cache in the background once the table is up (fillCache).
class CardArt {
public:
    static constexpr int kPictureCount = 53;

    // The "standard" SVG deck in the XDG data directories, or an empty string.
    static QString standardDeckPath();

    // Takes its pictures from the SVG deck at deckPath; when it is missing or
    // lacks a card, the plainly drawn deck stands in.
    explicit CardArt(qreal devicePixelRatio, const QString& deckPath = standardDeckPath(),
                     std::shared_ptr<const PictureCache> cache = PictureCache::forUser(),
                     DeckLoader loader = DeckRenderer::standardLoader());
    ~CardArt();
    CardArt(const CardArt&) = delete;
    CardArt& operator=(const CardArt&) = delete;

    // The picture of a card at the table's origin.
    const QImage& picture(int index) const;
    // The picture of a card of this shape.
    const QImage& picture(int index, const CardShape& shape) const;
    qreal devicePixelRatio() const { return ratio_; }
    // Pictures are taken afresh at the new ratio.
    void setDevicePixelRatio(qreal ratio);
    bool fromSvgDeck() const;

    // Starts drawing, in the background, whatever the cache lacks of the
    // pictures the table can show at this ratio; the window calls it once it
    // has shown the table, so that the first hand never waits for it.
    void fillCache() const;
    // Fills the cache and waits until every picture is in it.
    void finishCaching() const;

    static QString elementId(int index) { return DeckRenderer::elementId(index); }
    // The name of the cache file that keeps one picture.
    static QString cacheEntryName(int index, const CardShape& shape, qreal ratio);

private:
    using Slot = std::tuple<int, int, int, int, int, int, int>;

    void prepareCaching();
    DeckRenderer& renderer() const;
    PictureBatch batchForRatio() const;
    QImage fromDeck(const CardPicture& picture) const;
    QImage plainPicture(const CardPicture& picture) const;

    qreal ratio_;
    QString deckPath_;
    std::shared_ptr<const PictureCache> cache_;
    DeckLoader loader_;
    // What every cached picture depends on besides its own number, shape and
    // ratio: the deck file and the program that drew it. Empty without a deck.
    QByteArray deckKey_;
    mutable bool plain_ = false;
    mutable bool fillWanted_ = false;
    mutable std::unique_ptr<DeckRenderer> renderer_;
    mutable std::map<Slot, QImage> pictures_;
};

} // namespace trelvane
