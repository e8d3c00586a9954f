#pragma once

#include <array>
#include <future>
#include <memory>

#include <QImage>
#include <QString>

class QSvgRenderer;

namespace trelvane {

// The 53 card pictures (52 faces in suit-major order, then the back), each
// 71 x 96 table pixels, rendered at one device pixel ratio so that they are
// blitted without scaling. Opaque: the table never shows through a card.
// The deck is read on a thread of its own while the window is being built, and
// each picture is rendered the first time it is drawn: the first hand on the
// table costs three renders rather than 53.
class CardArt {
public:
    static constexpr int kPictureCount = 53;

    // The "standard" SVG deck in the XDG data directories, or an empty string.
    static QString standardDeckPath();

    // Takes its pictures from the SVG deck at deckPath; when it is missing or
    // lacks a card, the plainly drawn deck stands in.
    explicit CardArt(qreal devicePixelRatio, const QString& deckPath = standardDeckPath());
    ~CardArt();
    CardArt(CardArt&&) noexcept;
    CardArt& operator=(CardArt&&) noexcept;

    const QImage& picture(int index) const;
    qreal devicePixelRatio() const { return ratio_; }
    // Pictures are rendered afresh at the new ratio; the deck is not read again.
    void setDevicePixelRatio(qreal ratio);
    bool fromSvgDeck() const { return deck() != nullptr; }

    // The SVG element that holds a picture: "1_club" (the ace) ... "king_spade", "back".
    static QString elementId(int index);

private:
    // The SVG deck, waiting for it to be read; null when the plain deck stands in.
    QSvgRenderer* deck() const;
    QImage render(int index) const;
    QImage blankPicture() const;

    qreal ratio_;
    mutable std::future<std::unique_ptr<QSvgRenderer>> reading_;
    mutable std::unique_ptr<QSvgRenderer> deck_;
    mutable std::array<QImage, kPictureCount> pictures_;
};

} // namespace trelvane
