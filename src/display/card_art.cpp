#include "display/card_art.h"

#include "table/card.h"
#include "table/card_layout.h"

#include <QFileInfo>
#include <QPainter>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QThread>

namespace trelvane {

namespace {

constexpr std::array<const char*, kSuits> kSuitNames = {"club", "diamond", "heart", "spade"};
// Rank 0 is the Two; the deck names the ace 1 and the court cards by name.
constexpr std::array<const char*, kRanks> kRankNames = {
    "2", "3", "4", "5", "6", "7", "8", "9", "10", "jack", "queen", "king", "1"};
constexpr std::array<const char*, kRanks> kRankLetters = {"2", "3",  "4", "5", "6", "7", "8",
                                                          "9", "10", "J", "Q", "K", "A"};
// Clubs, diamonds, hearts, spades.
constexpr std::array<char16_t, kSuits> kSuitSymbols = {u'\u2663', u'\u2666', u'\u2665', u'\u2660'};

constexpr QRgb kCardWhite = qRgb(255, 255, 255);
constexpr QRgb kEdgeGrey = qRgb(150, 150, 150);
constexpr QRgb kSuitRed = qRgb(200, 20, 30);
constexpr QRgb kSuitBlack = qRgb(20, 20, 20);
constexpr QRgb kBackBlue = qRgb(30, 60, 140);
constexpr QRgb kBackLight = qRgb(120, 150, 215);

QSize devicePixels(qreal ratio) {
    return QSize(qRound(kCardWidth * ratio), qRound(kCardHeight * ratio));
}

bool isRed(int suit) {
    return suit == 1 || suit == 2;
}

QFont indexFont(qreal pixelSize) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(qMax(1, qRound(pixelSize)));
    font.setBold(true);
    return font;
}

// A thin grey rim just inside the white corner pixel, like a printed card's edge.
void drawRim(QPainter& p) {
    p.setPen(QPen(QColor(kEdgeGrey), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(0.5, 0.5, kCardWidth - 1.0, kCardHeight - 1.0), 4, 4);
}

void drawPlainFace(QPainter& p, int suit, int rank) {
    p.setPen(QColor(isRed(suit) ? kSuitRed : kSuitBlack));
    const QString letter = QString::fromLatin1(kRankLetters[static_cast<size_t>(rank)]);
    const QString symbol = QString(QChar(kSuitSymbols[static_cast<size_t>(suit)]));
    // The index strip at the left: what stays visible of a fanned stud card.
    p.setFont(indexFont(13));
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
    p.setClipRect(field);
    p.setPen(QPen(QColor(kBackLight), 1.2));
    for (int d = -kCardHeight; d < kCardWidth + kCardHeight; d += 6) {
        p.drawLine(QPointF(d, 0), QPointF(d + kCardHeight, kCardHeight));
        p.drawLine(QPointF(d, kCardHeight), QPointF(d + kCardHeight, 0));
    }
    p.restore();
}

} // namespace

QString CardArt::standardDeckPath() {
    return QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                  QStringLiteral("carddecks/svg-standard/standard.svgz"));
}

QString CardArt::elementId(int index) {
    if (index == cardBackImage) {
        return QStringLiteral("back");
    }
    return QStringLiteral("%1_%2").arg(
        QLatin1String(kRankNames[static_cast<size_t>(index % kRanks)]),
        QLatin1String(kSuitNames[static_cast<size_t>(index / kRanks)]));
}

namespace {

// Only complete decks are used, so that a table never mixes two styles of card.
// The deck is handed to `owner`, the thread that draws with it.
std::unique_ptr<QSvgRenderer> openDeck(const QString& deckPath, QThread* owner) {
    if (deckPath.isEmpty() || !QFileInfo::exists(deckPath)) {
        return nullptr;
    }
    auto deck = std::make_unique<QSvgRenderer>(deckPath);
    if (!deck->isValid()) {
        return nullptr;
    }
    for (int index = 0; index < CardArt::kPictureCount; ++index) {
        if (!deck->elementExists(CardArt::elementId(index))) {
            return nullptr;
        }
    }
    deck->moveToThread(owner);
    return deck;
}

} // namespace

CardArt::CardArt(qreal devicePixelRatio, const QString& deckPath)
    : ratio_(devicePixelRatio),
      reading_(std::async(std::launch::async, openDeck, deckPath, QThread::currentThread())) {}

CardArt::~CardArt() = default;
CardArt::CardArt(CardArt&&) noexcept = default;
CardArt& CardArt::operator=(CardArt&&) noexcept = default;

void CardArt::setDevicePixelRatio(qreal ratio) {
    if (ratio != ratio_) {
        ratio_ = ratio;
        pictures_ = {};
    }
}

QSvgRenderer* CardArt::deck() const {
    if (reading_.valid()) {
        deck_ = reading_.get();
    }
    return deck_.get();
}

const QImage& CardArt::picture(int index) const {
    QImage& image = pictures_.at(static_cast<size_t>(index));
    if (image.isNull()) {
        image = render(index);
    }
    return image;
}

QImage CardArt::blankPicture() const {
    QImage image(devicePixels(ratio_), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio_);
    image.fill(kCardWhite);
    return image;
}

QImage CardArt::render(int index) const {
    QImage image = blankPicture();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    if (QSvgRenderer* svg = deck()) {
        // The deck's cards have rounded corners; the white underneath keeps the
        // picture opaque and gives it the white corner pixel the table expects.
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        svg->render(&p, elementId(index), QRectF(0, 0, kCardWidth, kCardHeight));
    } else {
        p.setRenderHint(QPainter::TextAntialiasing);
        if (index == cardBackImage) {
            drawPlainBack(p);
        } else {
            drawPlainFace(p, index / kRanks, index % kRanks);
        }
        drawRim(p);
    }
    return image;
}

} // namespace trelvane
