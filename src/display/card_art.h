#pragma once

#include <array>

#include <QImage>
#include <QString>

namespace trelvane {

// The 53 card pictures (52 faces in suit-major order, then the back), each
// 71 x 96 table pixels, rendered once at one device pixel ratio so that they
// are blitted without scaling. Opaque: the table never shows through a card.
class CardArt {
public:
    static constexpr int kPictureCount = 53;

    // The "standard" SVG deck in the XDG data directories, or an empty string.
    static QString standardDeckPath();

    // Renders from the SVG deck at deckPath; when it is missing or lacks a
    // card, the plainly drawn deck stands in.
    explicit CardArt(qreal devicePixelRatio, const QString& deckPath = standardDeckPath());

    const QImage& picture(int index) const { return pictures_.at(static_cast<size_t>(index)); }
    qreal devicePixelRatio() const { return ratio_; }
    bool fromSvgDeck() const { return fromSvgDeck_; }

    // The SVG element that holds a picture: "1_club" (the ace) ... "king_spade", "back".
    static QString elementId(int index);

private:
    bool renderSvgDeck(const QString& deckPath);
    void drawPlainDeck();
    QImage blankPicture() const;

    qreal ratio_;
    bool fromSvgDeck_ = false;
    std::array<QImage, kPictureCount> pictures_;
};

} // namespace trelvane
