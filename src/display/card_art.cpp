// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "display/card_art.h"

#include "display/card_layout.h"
#include "display/card_outline.h"
#include "rules/card.h"

#include <chrono>
#include <utility>

#include <QDateTime>
#include <QFileInfo>
#include <QPainter>
#include <QStandardPaths>

namespace trelvane {

namespace {

// Supplies the table's card pictures, trying memory first, then the picture cache, then the SVG
// deck, and last a plain drawing made here with QPainter. Cached entries are matched by a name and
// a key; the key also carries the deck file's state, so a changed deck no longer matches. Once
// plain_ is set it stays set, and both cache and deck are passed over from then on. Filling the
// cache takes two steps: prepareCaching notes that a fill is wanted at the current ratio, and a
// later fillCache hands the work to the renderer.
constexpr std::array<const char*, kRanks> kRankLetters = {"2", "3",  "4", "5", "6", "7", "8",
                                                          "9", "10", "J", "Q", "K", "A"};
// Clubs, diamonds, hearts, spades.
constexpr std::array<char16_t, kSuits> kSuitSymbols = {u'\u2663', u'\u2666', u'\u2665', u'\u2660'};

constexpr QRgb kEdgeGrey = qRgb(150, 150, 150);
constexpr QRgb kSuitRed = qRgb(200, 20, 30);
constexpr QRgb kSuitBlack = qRgb(20, 20, 20);
constexpr QRgb kBackBlue = qRgb(30, 60, 140);
constexpr QRgb kBackLight = qRgb(120, 150, 215);

bool isRed(int suit) {
    return suit == 1 || suit == 2;
}

// At least one pixel, since QFont does not accept a pixel size of zero or less.
QFont indexFont(qreal pixelSize) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(qMax(1, qRound(pixelSize)));
    font.setBold(true);
    return font;
}

void drawPlainFace(QPainter& p, int suit, int rank) {
    p.setPen(QColor(isRed(suit) ? kSuitRed : kSuitBlack));
    const QString letter = QString::fromLatin1(kRankLetters[static_cast<size_t>(rank)]);
    const QString symbol = QString(QChar(kSuitSymbols[static_cast<size_t>(suit)]));
    // The index strip at the left: what stays visible of a fanned stud card.
    p.setFont(indexFont(13));
    // The strip runs from x = 1 to 15, which just fits the 15 by which the opponents' stud rows
    // shift each further card.
    p.drawText(QRectF(1, 2, 14, 16), Qt::AlignHCenter | Qt::AlignTop, letter);
    p.drawText(QRectF(1, 16, 14, 16), Qt::AlignHCenter | Qt::AlignTop, symbol);
    p.setFont(indexFont(34));
    p.drawText(QRectF(10, 22, kCardWidth - 14, 52), Qt::AlignCenter, symbol);
    p.setFont(indexFont(15));
    p.drawText(QRectF(10, 66, kCardWidth - 14, 26), Qt::AlignCenter, letter);
}

void drawPlainBack(QPainter& p) {
    const QRectF field(5, 5, kCardWidth - 10, kCardHeight - 10);
    p.fillRect(field, QColor(kBackBlue));
    p.save();
    // Keeps the stripes off the 5-unit margin; the save and restore around it stop the clip from
    // reaching later drawing.
    p.setClipRect(field);
    p.setPen(QPen(QColor(kBackLight), 1.2));
    // Each line runs as far across as down, so it slants at 45 degrees. Starting a card height
    // left of the edge lets the falling lines reach the bottom left corner too; what overshoots is
    // clipped.
    for (int d = -kCardHeight; d < kCardWidth + kCardHeight; d += 6) {
        p.drawLine(QPointF(d, 0), QPointF(d + kCardHeight, kCardHeight));
        p.drawLine(QPointF(d, kCardHeight), QPointF(d + kCardHeight, 0));
    }
    p.restore();
}

// The table has been up this long before the cache is filled: long enough for
// the window to settle on the screen, and for a program that only looks in to
// be gone without waiting for the disk.
constexpr std::chrono::milliseconds kCachingDelay{250};

QString ratioText(qreal ratio) {
    // Six significant digits and always a decimal point, whatever the locale: 1.25 gives "1.25"
    // and 2.0 gives "2". The text goes into names and keys, so it must come out the same on every
    // run.
    return QString::number(ratio, 'g', 6);
}

QString shapeText(const CardShape& s) {
    return QStringLiteral("%1x%2-%3-%4-%5-%6")
        .arg(s.width)
        .arg(s.height)
        .arg(s.left)
        .arg(s.right)
        .arg(s.top)
        .arg(s.bottom);
}

// The deck file as it is now and the program drawing from it; a change to
// either makes every cached card picture stale.
QByteArray deckKeyOf(const QString& deckPath) {
    const QFileInfo deck(deckPath);
    if (deckPath.isEmpty() || !deck.isFile()) {
        // An empty key means there is no deck; the constructor turns it into plain_.
        return {};
    }
    return QStringLiteral("card picture\ndeck %1\nsize %2\nmodified %3\nprogram %4\n")
        .arg(deck.absoluteFilePath())
        .arg(deck.size())
        .arg(deck.lastModified().toMSecsSinceEpoch())
        .arg(PictureCache::programStamp())
        .toUtf8();
}

// Leaves the deck out, so pictures from a changed deck take over the old names instead of piling
// up beside them; entryKey tells the two apart.
QString entryName(const CardPicture& picture) {
    return QStringLiteral("card-%1-%2-%3")
        .arg(ratioText(picture.ratio))
        .arg(picture.index)
        .arg(shapeText(picture.shape));
}

QByteArray entryKey(const QByteArray& deckKey, const CardPicture& picture) {
    return deckKey + QStringLiteral("ratio %1\npicture %2\nshape %3\n")
                         .arg(ratioText(picture.ratio))
                         .arg(picture.index)
                         .arg(shapeText(picture.shape))
                         .toUtf8();
}

// The note that says every picture at a ratio is in the cache.
QString noteName(qreal ratio) {
    return QStringLiteral("cards-%1-complete").arg(ratioText(ratio));
}

QByteArray noteKey(const QByteArray& deckKey, qreal ratio) {
    return deckKey + QStringLiteral("ratio %1\nevery picture\n").arg(ratioText(ratio)).toUtf8();
}

} // namespace

QString CardArt::standardDeckPath() {
    return QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                  QStringLiteral("carddecks/svg-standard/standard.svgz"));
}

QString CardArt::cacheEntryName(int index, const CardShape& shape, qreal ratio) {
    return entryName(CardPicture{index, shape, ratio});
}

CardArt::CardArt(qreal devicePixelRatio, const QString& deckPath,
                 std::shared_ptr<const PictureCache> cache, DeckLoader loader)
    : ratio_(devicePixelRatio), deckPath_(deckPath), cache_(std::move(cache)),
      loader_(std::move(loader)), deckKey_(deckKeyOf(deckPath)) {
    // Must come before prepareCaching, which reads plain_ to decide whether the deck is needed at
    // all.
    plain_ = deckKey_.isEmpty();
    prepareCaching();
}

CardArt::~CardArt() = default;

void CardArt::setDevicePixelRatio(qreal ratio) {
    if (ratio != ratio_) {
        ratio_ = ratio;
        // Slot does not include the ratio, so pictures kept from the old one could be taken for
        // new ones. This ends every reference that picture() has returned.
        pictures_.clear();
        prepareCaching();
        fillCache();
    }
}

// Without a cache the deck is read at once, as every picture will come from
// it; with one, only when a picture is missing there.
void CardArt::prepareCaching() {
    fillWanted_ = false;
    if (plain_) {
        return;
    }
    if (!cache_->enabled()) {
        // Called only for its effect: creating the renderer now rather than at the first missing
        // picture.
        renderer();
    } else if (!cache_->hasNote(noteName(ratio_), noteKey(deckKey_, ratio_))) {
        renderer();
        fillWanted_ = true;
    }
}

void CardArt::fillCache() const {
    // Clears the wish as it reads it, so a second call at the same ratio does nothing.
    if (std::exchange(fillWanted_, false)) {
        renderer().fill(batchForRatio(), kCachingDelay);
    }
}

DeckRenderer& CardArt::renderer() const {
    if (!renderer_) {
        renderer_ = std::make_unique<DeckRenderer>(deckPath_, loader_);
        if (cache_->enabled()) {
            // Pictures drawn because they were missing go to the cache too.
            PictureBatch keepEveryPicture = batchForRatio();
            // With the list emptied, the batch asks for no drawing and only brings the callbacks
            // that store pictures.
            keepEveryPicture.pictures.clear();
            renderer_->fill(std::move(keepEveryPicture), kCachingDelay);
        }
    }
    return *renderer_;
}

// Every picture in every shape the table shows at this ratio.
PictureBatch CardArt::batchForRatio() const {
    PictureBatch batch;
    for (const CardShape& shape : cardShapesOnTable(ratio_)) {
        for (int index = 0; index < kPictureCount; ++index) {
            batch.pictures.push_back(CardPicture{index, shape, ratio_});
        }
    }
    // The callbacks hold copies and never this object, so a later change of ratio cannot alter the
    // names and keys of a batch already handed over.
    const auto cache = cache_;
    const QByteArray deckKey = deckKey_;
    const qreal ratio = ratio_;
    batch.stored = [cache, deckKey](const CardPicture& picture) {
        return cache->holds(entryName(picture), entryKey(deckKey, picture),
                            QSize(picture.shape.width, picture.shape.height));
    };
    batch.store = [cache, deckKey](const CardPicture& picture, const QImage& image) {
        return cache->write(entryName(picture), entryKey(deckKey, picture), image);
    };
    batch.complete = [cache, deckKey, ratio] {
        cache->writeNote(noteName(ratio), noteKey(deckKey, ratio));
    };
    return batch;
}

bool CardArt::fromSvgDeck() const {
    // Without a renderer the answer rests on the deck file's presence alone; asking does not cause
    // the deck to be read.
    if (!plain_ && renderer_ && !renderer_->usable()) {
        plain_ = true;
    }
    return !plain_;
}

void CardArt::finishCaching() const {
    // Any fill still wanted has to be handed over first, or the wait would not cover it.
    fillCache();
    if (renderer_) {
        renderer_->finishBatch();
    }
}

const QImage& CardArt::picture(int index) const {
    return picture(index, cardShapeAt(0, 0, ratio_));
}

const QImage& CardArt::picture(int index, const CardShape& shape) const {
    const Slot slot{index,       shape.width, shape.height, shape.left,
                    shape.right, shape.top,   shape.bottom};
    const auto found = pictures_.find(slot);
    if (found != pictures_.end()) {
        // Map entries do not move when others are added, so the reference stays good until the
        // ratio changes.
        return found->second;
    }
    const CardPicture wanted{index, shape, ratio_};
    QImage image;
    if (!plain_) {
        image = cache_->read(entryName(wanted), entryKey(deckKey_, wanted),
                             QSize(shape.width, shape.height), ratio_);
        if (image.isNull()) {
            image = fromDeck(wanted);
        }
    }
    // Also reached when a usable deck yields no image for this one picture; plain_ then stays
    // false and the others still come from the deck.
    if (image.isNull()) {
        image = plainPicture(wanted);
    }
    return pictures_.emplace(slot, std::move(image)).first->second;
}

QImage CardArt::fromDeck(const CardPicture& picture) const {
    DeckRenderer& deck = renderer();
    if (!deck.usable()) {
        // Spares every later picture the cache and the deck.
        plain_ = true;
        return {};
    }
    return deck.render(picture);
}

QImage CardArt::plainPicture(const CardPicture& picture) const {
    return drawCardPicture(picture.shape, picture.ratio, QColor(kEdgeGrey), [&](QPainter& p) {
        // The back is tested first because it has no suit or rank. Faces split by division: with
        // 13 ranks, picture 25 is suit 1, rank 12, the ace of diamonds.
        if (picture.index == cardBackImage) {
            drawPlainBack(p);
        } else {
            drawPlainFace(p, picture.index / kRanks, picture.index % kRanks);
        }
    });
}

} // namespace trelvane
