// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "display/card_art.h"
#include "display/card_layout.h"
#include "display/card_shape.h"
#include "display/picture_cache.h"
#include "display/table_tiles.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace trelvane {
namespace {

// A deck loader that counts how often the deck is read.
struct CountedDeck {
    // The loader carries its own copy of this pointer, so every copy of it counts into the same
    // number, and goes on doing so even after this struct is gone. The number is atomic, so a
    // loader running on another thread may count while the test reads.
    std::shared_ptr<std::atomic<int>> reads = std::make_shared<std::atomic<int>>(0);

    // Captures the pointer and not `this`. The count goes up before the standard loader is called,
    // so a read that fails is counted as well.
    DeckLoader loader() const {
        return [reads = reads](const QString& path) {
            ++*reads;
            return DeckRenderer::standardLoader()(path);
        };
    }
    int count() const { return reads->load(); }
};

// Makes a new cache object on each call, even for a directory used before. Two arts given the same
// directory therefore share the folder, not the object.
std::shared_ptr<const PictureCache> cacheIn(const QString& directory) {
    return std::make_shared<const PictureCache>(directory);
}

// The null path stands for no folder at all. Arts built on this are the reference that cached
// pictures are compared with.
std::shared_ptr<const PictureCache> noCache() {
    return cacheIn(QString());
}

// The first hold'em hand: the human's two faces and ten backs.
std::vector<PlacedCard> firstHand() {
    // Starts from zero and names only what the scene needs: betting round 1, cash of 100 at every
    // seat and the human's two cards.
    TableState state{};
    state.bettingRound = 1;
    for (Seat seat : kAllSeats) {
        state.cash[seat] = 100;
    }
    state.hand[Seat::You][0] = Card{3, 12};
    state.hand[Seat::You][1] = Card{1, 4};
    return cardsToPaint(state);
}

// Every picture the art has for every place a card can take on the table is
// the one the deck gives.
void expectEveryPictureAsDrawn(const CardArt& art, qreal ratio, const QString& deck) {
    // The reference has the same ratio and deck but no cache, and it loads the deck by itself, so
    // its reading never shows in a caller's CountedDeck.
    const CardArt drawn(ratio, deck, noCache());
    for (const CardShape& shape : cardShapesOnTable(ratio)) {
        for (int index = 0; index < CardArt::kPictureCount; ++index) {
            // The pixels are compared exactly, and the message carries the picture's index because
            // an image says little by itself. A mismatch marks the test as failed and leaves this
            // function, while the caller goes on with its next line.
            QVERIFY2(art.picture(index, shape) == drawn.picture(index, shape),
                     qPrintable(QStringLiteral("picture %1").arg(index)));
        }
    }
}

// Replaces the whole file: writing half of an entry over it leaves a file of half the length, with
// no tail of the old bytes. The file is closed on return, so the next reader sees what was
// written.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// A file that cannot be opened reads as empty. Callers that need an entry to exist therefore check
// that the bytes, or their size, are not empty before going on.
QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The ways a cache file can go bad between runs.
enum class Spoilt { Truncated, Emptied, PixelChanged, Foreign, OtherRatio, DeckChanged };

constexpr qreal kRatio = 1.5;
constexpr int kSpoiltPicture = cardBackImage;

} // namespace

// The tests share one temporary folder and one copy of the deck, and each gives its cache a
// subfolder of its own. The usual course is to let one CardArt or TableTiles fill a folder, call
// finishCaching(), then build another on the same folder and compare its pictures with freshly
// drawn ones. How often the deck was read tells where the pictures came from: 0 means the cache
// alone, 1 means a single batch.
class PictureCacheTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // Set by initTestCase(). It names a copy inside dir_, whose file time the "deck changed" row
    // moves on.
    QString deck_;

    // Names must differ from test to test, since a folder filled earlier would turn a cold start
    // into a warm one. Most callers pass the data tag, which is why the tags matter beyond the
    // test report.
    QString cacheDirectory(const char* name) const { return dir_.filePath(QLatin1String(name)); }

private slots:
    void initTestCase();
    void aColdStartFillsTheCacheAndAWarmStartNeverReadsTheDeck_data();
    void aColdStartFillsTheCacheAndAWarmStartNeverReadsTheDeck();
    void aSpoiltEntryIsIgnoredAndMadeAgain_data();
    void aSpoiltEntryIsIgnoredAndMadeAgain();
    void anUnwritableCacheMeansNoCache_data();
    void anUnwritableCacheMeansNoCache();
    void twoProgramsFillingOneCacheLeaveItReadable();
    void aPictureMissingAfterTheBatchReadsTheDeckAgain();
    void aTileComesBackFromTheCacheAsDrawn_data();
    void aTileComesBackFromTheCacheAsDrawn();
};

// Once the batch is drawn the deck is let go and nothing is left drawing; a
// picture missing after that begins the drawing again, from a deck read again.
void PictureCacheTest::aPictureMissingAfterTheBatchReadsTheDeckAgain() {
    CountedDeck deck;
    const CardArt art(kRatio, deck_, cacheIn(cacheDirectory("missing later")), deck.loader());
    QVERIFY(!art.picture(0, cardShapeAt(25, 275, kRatio)).isNull());
    // The batch has to be over before the count is taken. One read then stands for all the
    // pictures in it, not for picture 0 alone.
    art.finishCaching();
    QCOMPARE(deck.count(), 1);

    // A shape taken from ratio 2 serves as one the batch at 1.5 did not draw. The search below
    // proves that it is not among them; if it were, the picture could come from the batch and the
    // count would stay at 1.
    const CardShape offTable = cardShapesOnTable(2.0).front();
    const std::vector<CardShape> onTable = cardShapesOnTable(kRatio);
    QVERIFY(std::find(onTable.begin(), onTable.end(), offTable) == onTable.end());
    const CardArt drawn(kRatio, deck_, noCache());
    QCOMPARE(art.picture(5, offTable), drawn.picture(5, offTable));
    // `drawn` reads the deck through its own loader, so the step from 1 to 2 belongs to `art`
    // alone.
    QCOMPARE(deck.count(), 2);
}

void PictureCacheTest::initTestCase() {
    const QString standard = CardArt::standardDeckPath();
    // A skip in initTestCase() skips all the tests of the class, so none of them has to ask again
    // whether there is a deck.
    if (standard.isEmpty()) {
        QSKIP("the standard SVG deck is not installed");
    }
    // A copy of its own, so that a test may change it.
    QVERIFY(dir_.isValid());
    deck_ = dir_.filePath(QStringLiteral("standard.svgz"));
    QVERIFY(QFile::copy(standard, deck_));
}

// The tags become folder names, so each ratio begins with an empty cache.
void PictureCacheTest::aColdStartFillsTheCacheAndAWarmStartNeverReadsTheDeck_data() {
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("ratio 1") << 1.0;
    QTest::newRow("ratio 1.5") << 1.5;
    QTest::newRow("ratio 2") << 2.0;
}

void PictureCacheTest::aColdStartFillsTheCacheAndAWarmStartNeverReadsTheDeck() {
    QFETCH(qreal, ratio);
    const QString directory = cacheDirectory(QTest::currentDataTag());
    CountedDeck cold;
    {
        // The block ends the first art before the second is built, so the warm start has only the
        // files to go by.
        const CardArt art(ratio, deck_, cacheIn(directory), cold.loader());
        for (const PlacedCard& card : firstHand()) {
            QVERIFY(!art.picture(card.picture, cardShapeAt(card.x, card.y, ratio)).isNull());
        }
        // The warm start must not read the deck at all, so the whole set has to be stored by now,
        // not just the pictures asked for above.
        art.finishCaching();
    }
    // Twelve cards were asked for and the whole batch was drawn, all from one read.
    QCOMPARE(cold.count(), 1);

    CountedDeck warm;
    const CardArt art(ratio, deck_, cacheIn(directory), warm.loader());
    for (const PlacedCard& card : firstHand()) {
        const QImage& picture = art.picture(card.picture, cardShapeAt(card.x, card.y, ratio));
        // Comparing two images does not look at their device pixel ratio, so a picture back from
        // the cache is checked for it separately.
        QCOMPARE(picture.devicePixelRatio(), ratio);
    }
    QVERIFY(art.fromSvgDeck());
    // Goes through every shape and picture, not only those of the first hand. The count is checked
    // after it, so one picture missing from the cache would show as a read.
    expectEveryPictureAsDrawn(art, ratio, deck_);
    QCOMPARE(warm.count(), 0);
}

void PictureCacheTest::aSpoiltEntryIsIgnoredAndMadeAgain_data() {
    QTest::addColumn<Spoilt>("spoilt");
    QTest::newRow("truncated") << Spoilt::Truncated;
    QTest::newRow("emptied") << Spoilt::Emptied;
    QTest::newRow("one pixel changed") << Spoilt::PixelChanged;
    QTest::newRow("another program's picture") << Spoilt::Foreign;
    QTest::newRow("the picture at another ratio") << Spoilt::OtherRatio;
    QTest::newRow("the deck changed since") << Spoilt::DeckChanged;
}

// Fills a cache, spoils one entry in the way the row says, and expects the next art to give the
// right picture all the same, at the cost of one deck read. A third art then has to manage without
// the deck, which proves that the entry was replaced on disk and not just passed over.
void PictureCacheTest::aSpoiltEntryIsIgnoredAndMadeAgain() {
    QFETCH(Spoilt, spoilt);
    const QString directory = cacheDirectory(QTest::currentDataTag());
    const CardShape shape = cardShapeAt(25, 275, kRatio);
    // No picture is asked for here: finishCaching() on a fresh art is enough to have the batch
    // drawn and stored.
    CardArt(kRatio, deck_, cacheIn(directory)).finishCaching();
    const QString entry =
        QDir(directory).filePath(CardArt::cacheEntryName(kSpoiltPicture, shape, kRatio));
    const QByteArray stored = readFile(entry);
    // Proves that the name built above is that of a stored entry. Otherwise the cases below would
    // spoil a file that nobody reads.
    QVERIFY(!stored.isEmpty());

    switch (spoilt) {
    case Spoilt::Truncated:
        writeFile(entry, stored.left(stored.size() / 2));
        break;
    case Spoilt::Emptied:
        writeFile(entry, QByteArray());
        break;
    case Spoilt::PixelChanged: {
        QByteArray changed = stored;
        // Flips one bit of the fifth byte from the end, so 0x00 would become 0x40 and 0xff would
        // become 0xbf. The length stays the same, and only a look at the contents can tell.
        changed[changed.size() - 5] = char(changed[changed.size() - 5] ^ 0x40);
        writeFile(entry, changed);
        break;
    }
    case Spoilt::Foreign: {
        // A sound PNG of the very width and height expected: neither a decoding error nor the size
        // gives it away.
        QImage other(shape.width, shape.height, QImage::Format_RGB32);
        other.fill(Qt::red);
        QVERIFY(other.save(entry, "PNG"));
        break;
    }
    case Spoilt::OtherRatio: {
        // An entry that is whole in itself but was made for ratio 2 is put under the name of the
        // one for 1.5. It comes from a folder of its own, whose name differs from the "ratio 2"
        // tag used by the cold start test.
        const QString twice = cacheDirectory("ratio 2 beside");
        CardArt(2.0, deck_, cacheIn(twice)).finishCaching();
        const CardShape twiceShape = cardShapeAt(25, 275, 2.0);
        writeFile(entry, readFile(QDir(twice).filePath(
                             CardArt::cacheEntryName(kSpoiltPicture, twiceShape, 2.0))));
        break;
    }
    case Spoilt::DeckChanged: {
        // The entry is left alone and so are the deck's bytes; only the deck's modification time
        // moves on by 60 seconds. The file has to be open for its time to be set.
        QFile deck(deck_);
        QVERIFY(deck.open(QIODevice::ReadWrite));
        QVERIFY(deck.setFileTime(deck.fileTime(QFileDevice::FileModificationTime).addSecs(60),
                                 QFileDevice::FileModificationTime));
        break;
    }
    }

    CountedDeck afterwards;
    {
        const CardArt art(kRatio, deck_, cacheIn(directory), afterwards.loader());
        // Drawn after the spoiling, so the reference comes from the deck as it is now.
        const CardArt drawn(kRatio, deck_, noCache());
        QCOMPARE(art.picture(kSpoiltPicture, shape), drawn.picture(kSpoiltPicture, shape));
        art.finishCaching();
    }
    // One read is enough, whether a single entry was bad or the deck's new time put the whole set
    // out of date.
    QCOMPARE(afterwards.count(), 1);

    // Made again, the entry serves the next start.
    CountedDeck next;
    const CardArt art(kRatio, deck_, cacheIn(directory), next.loader());
    expectEveryPictureAsDrawn(art, kRatio, deck_);
    QCOMPARE(next.count(), 0);
}

void PictureCacheTest::anUnwritableCacheMeansNoCache_data() {
    QTest::addColumn<QString>("blocker"); // a file where the cache folder or its parent would go
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("readOnly");
    // In this row the blocker is the cache folder's own path. In the next it is the parent, so the
    // folder cannot be made. In the last nothing blocks the path, but the folder refuses new
    // files.
    QTest::newRow("the folder is a file") << "blocked"
                                          << "blocked" << false;
    QTest::newRow("a file holds the folder's place") << "blocked"
                                                     << "blocked/cache" << false;
    QTest::newRow("a folder that may not be written") << ""
                                                      << "read-only" << true;
}

void PictureCacheTest::anUnwritableCacheMeansNoCache() {
    QFETCH(QString, blocker);
    QFETCH(QString, folder);
    QFETCH(bool, readOnly);
    // Permission bits do not hold root back, so the folder would be writable after all. Only this
    // row is skipped.
    if (readOnly && geteuid() == 0) {
        QSKIP("the superuser may write into any folder");
    }
    // A place of its own instead of dir_, because its contents are listed at the end and must hold
    // nothing from other tests.
    QTemporaryDir place;
    if (!blocker.isEmpty()) {
        writeFile(place.filePath(blocker), "not a folder");
    }
    const QString directory = place.filePath(folder);
    if (readOnly) {
        QVERIFY(QDir().mkpath(directory));
        // The owner may list and enter the folder but not create files in it. This comes after
        // mkpath(), which needs the folder's path to be free.
        QVERIFY(QFile::setPermissions(directory, QFile::ReadOwner | QFile::ExeOwner));
    }
    const auto cache = cacheIn(directory);
    // Known as soon as the cache is built, before any picture is asked for.
    QVERIFY(!cache->enabled());

    CountedDeck deck;
    const CardArt art(kRatio, deck_, cache, deck.loader());
    expectEveryPictureAsDrawn(art, kRatio, deck_);
    art.finishCaching();
    // Without a cache every picture still comes from a single read, kept in memory by the art.
    QCOMPARE(deck.count(), 1);
    // Nothing may be written beside the refused folder either. The filter leaves folders out, so
    // the read-only row expects an empty list and the others just the blocker.
    QCOMPARE(QDir(place.path()).entryList(QDir::Files | QDir::NoDotAndDotDot),
             blocker.isEmpty() ? QStringList() : QStringList{blocker});
    // This counts in the read-only row, where the folder exists. In the other two the path is no
    // folder and lists nothing.
    QVERIFY(QDir(directory).entryList(QDir::Files).isEmpty());
}

void PictureCacheTest::twoProgramsFillingOneCacheLeaveItReadable() {
    const QString directory = cacheDirectory("shared");
    const QStringList arguments{directory, QString::number(kRatio), deck_};
    QProcess first;
    QProcess second;
    // Both are started before either is waited for, so that their writes to the folder can
    // overlap. CACHE_FILLER comes from the build and names the helper program.
    first.start(QStringLiteral(CACHE_FILLER), QStringList{QStringLiteral("fill")} + arguments);
    second.start(QStringLiteral(CACHE_FILLER), QStringList{QStringLiteral("fill")} + arguments);
    for (QProcess* filler : {&first, &second}) {
        QVERIFY(filler->waitForFinished(60000));
        // The exit code means something only after a normal exit, so a crash is ruled out first.
        QCOMPARE(filler->exitStatus(), QProcess::NormalExit);
        QCOMPARE(filler->exitCode(), 0);
    }
    // Nothing half-written is left lying about.
    for (const QString& name : QDir(directory).entryList(QDir::Files)) {
        // Only these two kinds of name may remain; a temporary file under any other name fails the
        // test.
        QVERIFY2(name.startsWith(QLatin1String("card-")) ||
                     name.endsWith(QLatin1String("complete")),
                 qPrintable(name));
    }

    QProcess checker;
    // Passes the checker's output through to the test's own, so its messages can be read when the
    // exit code is not 0.
    checker.setProcessChannelMode(QProcess::ForwardedChannels);
    checker.start(QStringLiteral(CACHE_FILLER), QStringList{QStringLiteral("check")} + arguments);
    QVERIFY(checker.waitForFinished(60000));
    QCOMPARE(checker.exitCode(), 0);
}

void PictureCacheTest::aTileComesBackFromTheCacheAsDrawn_data() {
    QTest::addColumn<int>("slot");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<int>("keptBytes"); // how much of the file is left; -1 all of it
    QTest::newRow("navy at 1.5") << 3 << 1.5 << -1;
    // kBackCount is one past the last back, and tileOf() below takes it to mean the casino tile.
    QTest::newRow("casino felt at 1") << TableTiles::kBackCount << 1.0 << -1;
    // The number must be smaller than the entry: left() returns everything when asked for more
    // than there is, and nothing would be cut.
    QTest::newRow("navy at 1.5, truncated") << 3 << 1.5 << 4000;
    QTest::newRow("shingles at 2, no more than a header") << 5 << 2.0 << 40;
}

// Draws a tile into an empty folder, cuts the stored file short if the row says so, and asks a
// second TableTiles for the same tile. The result must be the same whether it was read back or
// drawn again.
void PictureCacheTest::aTileComesBackFromTheCacheAsDrawn() {
    QFETCH(int, slot);
    QFETCH(qreal, ratio);
    QFETCH(int, keptBytes);
    const QString directory = cacheDirectory(QTest::currentDataTag());
    const auto tileOf = [slot](const TableTiles& tiles) {
        return slot == TableTiles::kBackCount ? tiles.casino() : tiles.back(slot);
    };
    QImage drawn;
    {
        const TableTiles tiles(ratio, cacheIn(directory));
        drawn = tileOf(tiles);
        tiles.finishCaching();
    }
    const QString entry = QDir(directory).filePath(TableTiles::cacheEntryName(slot, ratio));
    // Taken before the cut, as the measure for the last check.
    const qint64 whole = readFile(entry).size();
    QVERIFY(whole > 0);
    if (keptBytes >= 0) {
        writeFile(entry, readFile(entry).left(keptBytes));
    }

    QImage cached;
    {
        const TableTiles tiles(ratio, cacheIn(directory));
        cached = tileOf(tiles);
        tiles.finishCaching();
    }

    QCOMPARE(cached, drawn);
    QCOMPARE(cached.devicePixelRatio(), ratio);
    // For the cut rows this shows that the file grew back, for instance from 4000 bytes to its
    // full length. For the others it shows that reading left the length alone.
    QCOMPARE(readFile(entry).size(), whole); // made again
}

} // namespace trelvane

QTEST_MAIN(trelvane::PictureCacheTest)
#include "picture_cache_test.moc"
