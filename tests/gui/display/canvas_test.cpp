// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "card_edges.h"
#include "display/card_art.h"
#include "display/card_layout.h"
#include "display/table_canvas.h"
#include "display/table_tiles.h"

#include <algorithm>
#include <cstdlib>
#include <set>

#include <QImage>
#include <QTemporaryDir>
#include <QTest>

namespace trelvane {
namespace {

// The client area of the game's window: regions reach beyond it and are clipped.
constexpr QSize kClientArea(790, 470);

// Builds the same table on each call, without shuffling. Hands take the deck in order, suit by
// suit: the card numbered 14 is suit 1, rank 1, as 14 / 13 = 1 and 14 % 13 = 1. The count wraps at
// the end of the deck.
TableState dealtTable(Variant variant, int bettingRound, int backgroundIndex) {
    TableState state{};
    state.variant = variant;
    state.bettingRound = bettingRound;
    state.backgroundIndex = backgroundIndex;
    int next = 0;
    for (Seat seat : kAllSeats) {
        state.cash[seat] = 100;
        for (Card& card : state.hand[seat]) {
            card = Card{next / kRanks % kSuits, next % kRanks};
            next = (next + 1) % kDeckSize;
        }
    }
    // The shared cards are set by formula in slots 2 to 6, whatever the hands hold. Slot 2 becomes
    // suit 3, rank 7 and slot 6 becomes suit 3, rank 11, so the rank stays below kRanks.
    for (int slot = 2; slot < 7; ++slot) {
        state.board[slot] = Card{(slot + 1) % kSuits, slot + 5};
    }
    return state;
}

// The device pixels of a table rectangle, clipped to the picture.
QRect devicePixels(const TableRect& r, const QImage& image) {
    // Each edge is scaled and rounded by itself, never the width, so rectangles that touch on the
    // table also touch on the screen. At ratio 1.5 the table columns 25 and 26 become device
    // column 38 and device columns 39 to 40. The 1 is taken off because a QRect made from two
    // points includes the second one.
    const qreal ratio = image.devicePixelRatio();
    return QRect(QPoint(qRound(r.left * ratio), qRound(r.top * ratio)),
                 QPoint(qRound(r.right * ratio) - 1, qRound(r.bottom * ratio) - 1)) &
           image.rect();
}

// The rectangle excludes its right and bottom edges. Through devicePixels it becomes a block of 2
// x 2 at ratio 2, and one or two pixels a side at a fractional ratio between 1 and 2.
TableRect tablePixel(int x, int y) {
    return {x, y, x + 1, y + 1};
}

// The mask drops the alpha byte, which is set in an opaque picture. An area clipped away entirely
// counts as not black, so a check on a place outside the picture fails instead of passing with
// nothing looked at.
bool isBlack(const QImage& image, const TableRect& area) {
    const QRect pixels = devicePixels(area, image);
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            if ((image.pixel(x, y) & 0xffffff) != 0) {
                return false;
            }
        }
    }
    return !pixels.isEmpty();
}

// The right and bottom edges are excluded, so a card placed exactly one card width further on does
// not cover its neighbour. The whole rectangle counts as covered, black corners included.
bool covers(const PlacedCard& card, int x, int y) {
    return x >= card.x && x < card.x + kCardWidth && y >= card.y && y < card.y + kCardHeight;
}

// Each corner is an L of three table pixels: for a card at (0, 0) the first is (0, 0), (1, 0) and
// (0, 1), while (1, 1) belongs to the card's face. That makes twelve points a card, in table
// pixels, which callers scale through devicePixels.
std::vector<QPoint> cornerPixels(const PlacedCard& c) {
    const int r = c.x + kCardWidth - 1;
    const int b = c.y + kCardHeight - 1;
    return {{c.x, c.y}, {c.x + 1, c.y}, {c.x, c.y + 1}, {r, c.y}, {r - 1, c.y}, {r, c.y + 1},
            {c.x, b},   {c.x + 1, b},   {c.x, b - 1},   {r, b},   {r - 1, b},   {r, b - 1}};
}

// How many 2 x 2 blocks of a picture hold more than one colour: a picture
// merely scaled up from half the pixels has none.
int detailedBlocks(const QImage& image) {
    // Blocks start on even pixels, where doubling each pixel would put them. An odd last row or
    // column is left out.
    int detailed = 0;
    for (int y = 0; y + 1 < image.height(); y += 2) {
        for (int x = 0; x + 1 < image.width(); x += 2) {
            const QRgb p = image.pixel(x, y);
            if (image.pixel(x + 1, y) != p || image.pixel(x, y + 1) != p ||
                image.pixel(x + 1, y + 1) != p) {
                ++detailed;
            }
        }
    }
    return detailed;
}

// The sum over the three channels runs from 0 for equal colours to 765 between black and white.
// Alpha plays no part.
int channelDistance(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
           std::abs(qBlue(a) - qBlue(b));
}

// Mean colour step between two columns of a tile.
double columnStep(const QImage& tile, int a, int b) {
    double sum = 0;
    for (int y = 0; y < tile.height(); ++y) {
        sum += channelDistance(tile.pixel(a, y), tile.pixel(b, y));
    }
    return sum / tile.height();
}

// The counterpart of columnStep for rows, averaged over the width. The two rows need not be
// neighbours: the last and the first give the step at the seam.
double rowStep(const QImage& tile, int a, int b) {
    double sum = 0;
    for (int x = 0; x < tile.width(); ++x) {
        sum += channelDistance(tile.pixel(x, a), tile.pixel(x, b));
    }
    return sum / tile.width();
}

// One strongly red pixel is enough. White fails on its green and blue, and so do the pale pinks of
// smoothed edges, so only full ink counts.
bool hasRedInk(const QImage& picture) {
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb p = picture.pixel(x, y);
            if (qRed(p) > 150 && qGreen(p) < 90 && qBlue(p) < 90) {
                return true;
            }
        }
    }
    return false;
}

// Every picture of a deck is card-sized, opaque and unlike every other.
void expectOpaqueAndDistinctPictures(const CardArt& art) {
    // The set holds each picture's raw bytes and ignores repeats, so two equal pictures leave it
    // one short of kPictureCount. A failed check returns from this helper only, and the calling
    // test goes on, already marked as failed.
    std::set<QByteArray> distinct;
    for (int i = 0; i < CardArt::kPictureCount; ++i) {
        const QImage& picture = art.picture(i);
        QCOMPARE(picture.size(), QSize(kCardWidth, kCardHeight));
        QVERIFY(!picture.hasAlphaChannel());
        distinct.insert(QByteArray(reinterpret_cast<const char*>(picture.constBits()),
                                   static_cast<int>(picture.sizeInBytes())));
    }
    QCOMPARE(distinct.size(), size_t(CardArt::kPictureCount));
}

// Paints the table's background alone, then the cards over it; the table as
// it was before the cards comes back.
QImage bareThenDealt(TableCanvas& canvas, const TableState& state, qreal ratio) {
    // The ratio and the size are set before anything is painted, so the bare and the dealt table
    // have the same pixels and can be compared one by one. On return the canvas holds the dealt
    // table.
    canvas.resize(kClientArea);
    canvas.setDevicePixelRatioOverride(ratio);
    canvas.setTable(state);
    canvas.paintBackground();
    QImage bare = canvas.image().copy();
    canvas.paintCards();
    return bare;
}

// A path with no file behind it makes CardArt draw its plain deck, whether or not an SVG deck is
// installed.
const QString kMissingDeck = QStringLiteral("/nonexistent/carddecks/standard.svgz");

} // namespace

// Checks the table's painting through the picture the canvas keeps in memory, so no test has to
// show a window. Qt Test calls the slot ending in _data first and then runs the test of the same
// name once for each row; both must agree on the names and types of the columns, as QFETCH looks
// them up by name.
class CanvasTest : public QObject {
    Q_OBJECT

private slots:
    void everyVisibleCornerOfEveryCardIsBlack_data();
    void everyVisibleCornerOfEveryCardIsBlack();
    void aWipedRegionMatchesTheTableAroundIt_data();
    void aWipedRegionMatchesTheTableAroundIt();
    void theBackgroundRepeatsItsTileFromTheOrigin_data();
    void theBackgroundRepeatsItsTileFromTheOrigin();
    void paintCardsNeverErases();
    void thePaintEventRepaintsTheTableFromTheState();
    void atRatioTwoTheTableHasTwiceThePixels();
    void atFractionalRatiosCardEdgesLieOnDevicePixels_data();
    void atFractionalRatiosCardEdgesLieOnDevicePixels();
    void tilesAreFixedSizedAndSeamless_data();
    void tilesAreFixedSizedAndSeamless();
    void theSvgDeckGivesEveryPicture();
    void thePlainDeckStandsInWithoutAnSvgDeck_data();
    void thePlainDeckStandsInWithoutAnSvgDeck();
};

// The rows vary what can move a corner: the layout of the variant and round, the deck, and the
// ratio. Round 5 is the showdown in hold'em and round 6 in stud, where the cards are fanned and
// cover each other's corners.
void CanvasTest::everyVisibleCornerOfEveryCardIsBlack_data() {
    QTest::addColumn<int>("variant");
    QTest::addColumn<int>("bettingRound");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QString>("deck");
    const int holdem = static_cast<int>(Variant::TexasHoldem);
    const int stud = static_cast<int>(Variant::SevenCardStud);
    QTest::newRow("hold'em start") << holdem << 1 << 1.0 << CardArt::standardDeckPath();
    QTest::newRow("hold'em showdown") << holdem << 5 << 1.0 << CardArt::standardDeckPath();
    QTest::newRow("stud showdown, fanned") << stud << 6 << 1.0 << CardArt::standardDeckPath();
    QTest::newRow("stud at ratio 2") << stud << 5 << 2.0 << CardArt::standardDeckPath();
    QTest::newRow("hold'em at ratio 2") << holdem << 5 << 2.0 << CardArt::standardDeckPath();
    QTest::newRow("hold'em at ratio 1.5") << holdem << 5 << 1.5 << CardArt::standardDeckPath();
    QTest::newRow("stud at ratio 1.25") << stud << 6 << 1.25 << CardArt::standardDeckPath();
    QTest::newRow("stud at ratio 1.75") << stud << 5 << 1.75 << CardArt::standardDeckPath();
    QTest::newRow("plain deck at ratio 1.5") << stud << 6 << 1.5 << kMissingDeck;
    QTest::newRow("plain deck") << holdem << 5 << 1.0 << kMissingDeck;
}

void CanvasTest::everyVisibleCornerOfEveryCardIsBlack() {
    QFETCH(int, variant);
    QFETCH(int, bettingRound);
    QFETCH(qreal, ratio);
    QFETCH(QString, deck);
    const TableState state = dealtTable(static_cast<Variant>(variant), bettingRound, 1);
    TableCanvas canvas(nullptr, deck);
    canvas.resize(kClientArea);
    canvas.setDevicePixelRatioOverride(ratio);
    canvas.setTable(state);
    canvas.redraw();
    const QImage& table = canvas.image();

    // The list is in painting order, so a later card lies over an earlier one. Each corner is
    // checked only where no later card covers it, since the pixel there belongs to the upper card.
    const std::vector<PlacedCard> cards = cardsToPaint(state);
    QVERIFY(!cards.empty());
    for (size_t i = 0; i < cards.size(); ++i) {
        const PlacedCard& card = cards[i];
        for (const QPoint& corner : cornerPixels(card)) {
            const bool coveredLater = std::any_of(
                cards.begin() + static_cast<long>(i) + 1, cards.end(),
                [&](const PlacedCard& later) { return covers(later, corner.x(), corner.y()); });
            if (!coveredLater) {
                QVERIFY2(isBlack(table, tablePixel(corner.x(), corner.y())),
                         qPrintable(QStringLiteral("card %1 corner %2,%3")
                                        .arg(i)
                                        .arg(corner.x())
                                        .arg(corner.y())));
            }
        }
    }
    // The last card lies on top: the table shows its picture, pixel for pixel.
    const PlacedCard& top = cards.back();
    // The picture is asked for by place because rounding gives one card different sizes at
    // different places. At ratio 1.5 a span of 3 table pixels takes 5 device pixels from x = 0 (0
    // to 4.5, rounded to 5) but 4 from x = 1 (1.5, rounded to 2, to 6).
    const QImage& picture = canvas.cardArt().picture(top.picture, cardShapeAt(top.x, top.y, ratio));
    const QRect placed =
        devicePixels({top.x, top.y, top.x + kCardWidth, top.y + kCardHeight}, table);
    // The deck's picture does not have the black corners the table shows, so they are put into the
    // expected copy before comparing.
    QImage expected = picture.copy();
    for (const QPoint& corner : cornerPixels({0, 0, 0, false})) {
        // The block is worked out at the card's real place and only then moved to the picture's
        // origin. Doing it at the origin would round differently: at ratio 1.5 table column 0 is
        // two device pixels wide, while column 25 is one.
        const QRect block = devicePixels(tablePixel(top.x + corner.x(), top.y + corner.y()), table)
                                .translated(-placed.topLeft());
        for (int y = block.top(); y <= block.bottom(); ++y) {
            for (int x = block.left(); x <= block.right(); ++x) {
                expected.setPixel(x, y, qRgb(0, 0, 0));
            }
        }
    }
    QCOMPARE(table.copy(placed), expected);
}

void CanvasTest::aWipedRegionMatchesTheTableAroundIt_data() {
    QTest::addColumn<int>("region");
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("freak") << static_cast<int>(Region::freakArea) << 1.0;
    QTest::newRow("geek, overlapping freak's") << static_cast<int>(Region::geekArea) << 1.0;
    QTest::newRow("board") << static_cast<int>(Region::boardArea) << 1.0;
    QTest::newRow("pinhead") << static_cast<int>(Region::pinheadArea) << 1.0;
    QTest::newRow("player hole cards") << static_cast<int>(Region::playerHoleArea) << 1.0;
    QTest::newRow("champ, clipped at ratio 2") << static_cast<int>(Region::champArea) << 2.0;
    QTest::newRow("board at ratio 2") << static_cast<int>(Region::boardArea) << 2.0;
    QTest::newRow("board at ratio 1.5") << static_cast<int>(Region::boardArea) << 1.5;
    QTest::newRow("geek at ratio 1.25") << static_cast<int>(Region::geekArea) << 1.25;
    QTest::newRow("pinhead at ratio 1.75") << static_cast<int>(Region::pinheadArea) << 1.75;
}

void CanvasTest::aWipedRegionMatchesTheTableAroundIt() {
    QFETCH(int, region);
    QFETCH(qreal, ratio);
    // Navy's tile does not line up with any region, so a fill anchored at the
    // region instead of the window would show.
    const TableState state = dealtTable(Variant::TexasHoldem, 5, 3);
    TableCanvas canvas;
    // Both pictures come from the same canvas, so the bare one is an exact measure of what a wiped
    // region must look like.
    const QImage bare = bareThenDealt(canvas, state, ratio);
    const QImage dealt = canvas.image().copy();

    canvas.clearRegion(static_cast<Region>(region));

    const QImage& wiped = canvas.image();
    const QRect area = devicePixels(regionRect(static_cast<Region>(region)), wiped);
    QVERIFY(dealt.copy(area) != bare.copy(area)); // there were cards to wipe
    QCOMPARE(wiped.copy(area), bare.copy(area));
    // Outside the region nothing changed.
    QImage outside = wiped.copy();
    QImage dealtOutside = dealt.copy();
    // Both copies get the same value inside the region, so comparing the whole pictures then tells
    // only about the pixels outside it.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            outside.setPixel(x, y, 0);
            dealtOutside.setPixel(x, y, 0);
        }
    }
    QCOMPARE(outside, dealtOutside);
}

// The tile width is given in table pixels and scaled in the test. Index 0 stands for the felt even
// though TableTiles also has a back 0; 1 to 5 pick the back of the same number, and anything
// outside that range falls back to the felt.
void CanvasTest::theBackgroundRepeatsItsTileFromTheOrigin_data() {
    QTest::addColumn<int>("backgroundIndex");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<int>("tileWidth");
    QTest::addColumn<int>("expectedBack"); // -1 for the casino felt
    QTest::newRow("green felt") << 0 << 1.0 << 60 << -1;
    QTest::newRow("navy") << 3 << 1.0 << 140 << 3;
    QTest::newRow("navy at ratio 2") << 3 << 2.0 << 140 << 3;
    QTest::newRow("navy at ratio 1.5") << 3 << 1.5 << 140 << 3;
    QTest::newRow("light wood at ratio 1.25") << 1 << 1.25 << 140 << 1;
    QTest::newRow("grey shingles") << 5 << 1.0 << 140 << 5;
    QTest::newRow("hand-edited 6 gives the felt") << 6 << 1.0 << 60 << -1;
    QTest::newRow("hand-edited -1 gives the felt") << -1 << 2.0 << 60 << -1;
}

void CanvasTest::theBackgroundRepeatsItsTileFromTheOrigin() {
    QFETCH(int, backgroundIndex);
    QFETCH(qreal, ratio);
    QFETCH(int, tileWidth);
    QFETCH(int, expectedBack);
    const TableState state = dealtTable(Variant::TexasHoldem, 1, backgroundIndex);
    TableCanvas canvas;
    canvas.resize(kClientArea);
    canvas.setDevicePixelRatioOverride(ratio);
    canvas.setTable(state);
    canvas.paintBackground();

    const TableTiles& tiles = canvas.tiles();
    const QImage& tile = expectedBack < 0 ? tiles.casino() : tiles.back(expectedBack);
    QCOMPARE(tile.width(), qRound(tileWidth * ratio));
    const QImage& table = canvas.image();
    QCOMPARE(table.size(),
             QSize(qRound(kClientArea.width() * ratio), qRound(kClientArea.height() * ratio)));
    // The remainder is taken in device pixels with the scaled tile. At ratio 1.5 navy's tile is
    // 210 wide, so table column 500 must show tile column 80. The scan covers the whole window,
    // since a tile placed slightly off shows only after some repeats.
    for (int y = 0; y < table.height(); ++y) {
        for (int x = 0; x < table.width(); ++x) {
            if (table.pixel(x, y) != tile.pixel(x % tile.width(), y % tile.height())) {
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2 is not the tile's").arg(x).arg(y)));
            }
        }
    }
}

void CanvasTest::paintCardsNeverErases() {
    TableState state = dealtTable(Variant::TexasHoldem, 5, 0);
    TableCanvas canvas;
    canvas.resize(kClientArea);
    canvas.setTable(state);
    canvas.redraw();
    const QImage showdown = canvas.image().copy();

    state.folded[Seat::Freak] = true; // a fold without a wipe leaves the cards lying
    canvas.paintCards();

    QCOMPARE(canvas.image(), showdown);
}

void CanvasTest::thePaintEventRepaintsTheTableFromTheState() {
    const TableState state = dealtTable(Variant::SevenCardStud, 3, 2);
    TableCanvas canvas;
    canvas.resize(kClientArea);
    canvas.setTable(state);
    canvas.redraw();
    const QImage expected = canvas.image().copy();
    // Spoils the kept picture on purpose. The next check proves the damage, so a paint event that
    // merely copied the old picture to the screen would be caught.
    canvas.clearRegion(Region::tableArea);
    QVERIFY(canvas.image() != expected);

    // grab() renders the widget through its paint event without showing it. The result is
    // converted because QImage counts pictures of different formats as unequal.
    const QImage shown = canvas.grab().toImage().convertToFormat(QImage::Format_RGB32);

    QCOMPARE(canvas.image(), expected);
    QCOMPARE(shown, expected);
}

void CanvasTest::atRatioTwoTheTableHasTwiceThePixels() {
    const TableState state = dealtTable(Variant::TexasHoldem, 1, 4);
    TableCanvas canvas;
    canvas.resize(kClientArea);
    canvas.setDevicePixelRatioOverride(2.0);
    canvas.setTable(state);
    canvas.redraw();

    QCOMPARE(canvas.image().size(), kClientArea * 2);
    QCOMPARE(canvas.image().devicePixelRatio(), 2.0);
    // The first card, the ace of diamonds (25 = 1 * 13 + 12) and the back stand for the deck.
    for (int picture : {0, 25, cardBackImage}) {
        const QImage& art = canvas.cardArt().picture(picture);
        QCOMPARE(art.size(), QSize(2 * kCardWidth, 2 * kCardHeight));
        QVERIFY2(detailedBlocks(art) > 50, "the picture is only scaled up");
    }
    QVERIFY2(detailedBlocks(canvas.tiles().back(4)) > 50, "the tile is only scaled up");
    // A corner pixel is one table pixel, two by two on the screen.
    QVERIFY(isBlack(canvas.image(), tablePixel(25, 275)));
    // The first hole card has its corner at (25, 275), so this point lies two table pixels in,
    // past the black L. It shows that the corner is black by itself and not as part of a black
    // card.
    QVERIFY(!isBlack(canvas.image(), tablePixel(27, 277)));
}

void CanvasTest::atFractionalRatiosCardEdgesLieOnDevicePixels_data() {
    QTest::addColumn<int>("variant");
    QTest::addColumn<int>("bettingRound");
    QTest::addColumn<qreal>("ratio");
    const int holdem = static_cast<int>(Variant::TexasHoldem);
    const int stud = static_cast<int>(Variant::SevenCardStud);
    for (qreal ratio : {1.0, 1.25, 1.5, 1.75, 2.0}) {
        QTest::addRow("hold'em showdown at %g", ratio) << holdem << 5 << ratio;
        QTest::addRow("stud showdown, fanned, at %g", ratio) << stud << 6 << ratio;
    }
}

// No stray row or column, no gap between a card and the table, no blur.
void CanvasTest::atFractionalRatiosCardEdgesLieOnDevicePixels() {
    QFETCH(int, variant);
    QFETCH(int, bettingRound);
    QFETCH(qreal, ratio);
    if (CardArt::standardDeckPath().isEmpty()) {
        QSKIP("the standard SVG deck is not installed");
    }
    const TableState state = dealtTable(static_cast<Variant>(variant), bettingRound, 3);
    TableCanvas canvas;
    const QImage bare = bareThenDealt(canvas, state, ratio);

    const std::vector<PlacedCard> cards = cardsToPaint(state);
    for (std::size_t i = 0; i < cards.size(); ++i) {
        // edgeFaults returns a description of what is wrong around card i, or an empty string, so
        // its text doubles as the failure message. It needs the bare table for comparison and the
        // whole list, not just the one card.
        const QString fault = edgeFaults(canvas.image(), bare, cards, i);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }
}

void CanvasTest::tilesAreFixedSizedAndSeamless_data() {
    QTest::addColumn<int>("tile"); // 0 to 5 the backs, 6 the casino felt
    QTest::addColumn<qreal>("ratio");
    // The bound is inclusive because the number after the last back stands for the felt. Seven
    // tiles at five ratios make 35 rows.
    for (int tile = 0; tile <= TableTiles::kBackCount; ++tile) {
        for (qreal ratio : {1.0, 1.25, 1.5, 1.75, 2.0}) {
            QTest::addRow("tile %d at ratio %g", tile, ratio) << tile << ratio;
        }
    }
}

void CanvasTest::tilesAreFixedSizedAndSeamless() {
    QFETCH(int, tile);
    QFETCH(qreal, ratio);
    const TableTiles tiles(ratio);
    const bool casino = tile == TableTiles::kBackCount;
    const QImage& image = casino ? tiles.casino() : tiles.back(tile);
    const QSize size = casino ? QSize(60, 60) : QSize(140, 110);
    // Width and height are rounded separately: at ratio 1.25 a back of 140 x 110 becomes 175 x
    // 138, from 137.5.
    QCOMPARE(image.size(), QSize(qRound(size.width() * ratio), qRound(size.height() * ratio)));
    QCOMPARE(image.devicePixelRatio(), ratio);
    QVERIFY(!image.hasAlphaChannel());
    // A second set of tiles made from scratch must give the same picture, so nothing in the
    // drawing may vary from one set to the next.
    QCOMPARE(image, casino ? TableTiles(ratio).casino() : TableTiles(ratio).back(tile));

    // Where the tile meets its own copy the step is no worse than inside it.
    double steepestColumn = 0;
    for (int x = 0; x + 1 < image.width(); ++x) {
        steepestColumn = std::max(steepestColumn, columnStep(image, x, x + 1));
    }
    double steepestRow = 0;
    for (int y = 0; y + 1 < image.height(); ++y) {
        steepestRow = std::max(steepestRow, rowStep(image, y, y + 1));
    }
    // The last column and column 0 are neighbours once the tile repeats, and the loop above leaves
    // that pair out. Equality passes, so a tile of a single colour, with steps of 0 everywhere,
    // counts as seamless.
    QVERIFY(columnStep(image, image.width() - 1, 0) <= steepestColumn);
    QVERIFY(rowStep(image, image.height() - 1, 0) <= steepestRow);
}

void CanvasTest::theSvgDeckGivesEveryPicture() {
    const QString deck = CardArt::standardDeckPath();
    if (deck.isEmpty()) {
        QSKIP("the standard SVG deck is not installed");
    }
    // A picture's number is suit * 13 + rank, with the suits in the order clubs, diamonds, hearts,
    // spades, and rank 0 the two. So 37 = 2 * 13 + 11 is the king of hearts. The ace is the
    // highest rank, 12, but its element is named with a 1.
    QCOMPARE(CardArt::elementId(0), QStringLiteral("2_club"));
    QCOMPARE(CardArt::elementId(12), QStringLiteral("1_club"));
    QCOMPARE(CardArt::elementId(22), QStringLiteral("jack_diamond"));
    QCOMPARE(CardArt::elementId(37), QStringLiteral("king_heart"));
    QCOMPARE(CardArt::elementId(51), QStringLiteral("1_spade"));
    QCOMPARE(CardArt::elementId(cardBackImage), QStringLiteral("back"));

    const CardArt art(1.0, deck);
    QVERIFY(art.fromSvgDeck());
    expectOpaqueAndDistinctPictures(art);
    for (int i = 0; i < CardArt::kPictureCount; ++i) {
        const QImage& picture = art.picture(i);
        // The court cards' robes have red in every suit; the number cards not.
        if (i < cardBackImage && i % kRanks < 9) {
            // Ranks 0 to 8 are the two to the ten, so the ace is left out along with the court
            // cards. Suits 1 and 2 are the red ones: picture 30 = 2 * 13 + 4, the six of hearts,
            // must show red.
            const int suit = i / kRanks;
            QCOMPARE(hasRedInk(picture), suit == 1 || suit == 2);
        }
    }
}

void CanvasTest::thePlainDeckStandsInWithoutAnSvgDeck_data() {
    QTest::addColumn<bool>("brokenFile");
    QTest::newRow("no deck file") << false;
    QTest::newRow("a deck file that is no SVG") << true;
}

void CanvasTest::thePlainDeckStandsInWithoutAnSvgDeck() {
    QFETCH(bool, brokenFile);
    QTemporaryDir dir;
    QString deck = kMissingDeck;
    if (brokenFile) {
        deck = dir.filePath(QStringLiteral("standard.svgz"));
        // The file object ends with this block, which closes the file and writes its text out
        // before CardArt opens it. The directory object lives until the test returns and then
        // removes both.
        QFile file(deck);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a card deck");
    }
    const CardArt art(1.0, deck);
    QVERIFY(!art.fromSvgDeck());
    expectOpaqueAndDistinctPictures(art);
    for (int i = 0; i < CardArt::kPictureCount; ++i) {
        const QImage& picture = art.picture(i);
        if (i < cardBackImage) {
            // The plain cards are white right into the corner; the black corners seen on the table
            // are added when the canvas paints. Red is checked for all ranks here, court cards and
            // aces included.
            QCOMPARE(picture.pixel(0, 0), qRgb(255, 255, 255));
            const int suit = i / kRanks;
            QCOMPARE(hasRedInk(picture), suit == 1 || suit == 2);
        }
    }
}

} // namespace trelvane

// The canvas is a widget and needs the application object this macro creates. The moc output is
// included below because the class with Q_OBJECT is defined in a source file, not in a header.
QTEST_MAIN(trelvane::CanvasTest)
#include "canvas_test.moc"
