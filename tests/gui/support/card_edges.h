// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Checks that a card's edges lie exactly on device pixels: shared by the
// canvas tests and the window test at a fractional scale.

#include "display/card_layout.h"
#include "display/card_shape.h"
#include "rules/card.h"

#include <algorithm>
#include <vector>

#include <QImage>
#include <QString>

namespace trelvane {

inline bool coversTablePixel(const PlacedCard& card, int x, int y) {
    return x >= card.x && x < card.x + kCardWidth && y >= card.y && y < card.y + kCardHeight;
}

// How a table pixel's device pixels are judged.
enum class Want { Black, Paper, Expected };

// The paper, or a light tint of the card's art where it comes close to the
// edge; a grey seam of the outline is darker in every channel.
inline bool isPaper(QRgb p) {
    return std::max({qRed(p), qGreen(p), qBlue(p)}) >= 0xf0;
}

// Where one table pixel's device pixels are not as wanted, or an empty string.
inline QString tablePixelFault(const QImage& image, int x, int y, const QImage& expected, Want want,
                               const char* what) {
    const qreal ratio = image.devicePixelRatio();
    for (int dy = devicePixel(y, ratio); dy < devicePixel(y + 1, ratio); ++dy) {
        for (int dx = devicePixel(x, ratio); dx < devicePixel(x + 1, ratio); ++dx) {
            const QRgb shown = image.pixel(dx, dy) & 0xffffff;
            const QRgb wanted = want == Want::Expected ? expected.pixel(dx, dy) & 0xffffff : 0;
            const bool right = want == Want::Paper ? isPaper(shown) : shown == wanted;
            if (!right) {
                return QStringLiteral("%1 at table pixel %2,%3 (device %4,%5) is %6, not %7")
                    .arg(QLatin1String(what))
                    .arg(x)
                    .arg(y)
                    .arg(dx)
                    .arg(dy)
                    .arg(shown, 6, 16, QLatin1Char('0'))
                    .arg(want == Want::Paper
                             ? QStringLiteral("paper")
                             : QStringLiteral("%1").arg(wanted, 6, 16, QLatin1Char('0')));
            }
        }
    }
    return {};
}

// What is wrong with the straight parts of the edges of cards[i], drawn on
// `shown` over `bare` (the table before any card), or an empty string: each
// side's outermost table pixel must be black on every one of its device
// pixels, the table pixel inside it paper (no grey seam) where the card has a margin,
// and the one outside
// it the table exactly. Pixels that another card lies on are not judged; the
// rounded corners, four table pixels each way, are left to the corner checks.
inline QString edgeFaults(const QImage& shown, const QImage& bare,
                          const std::vector<PlacedCard>& cards, std::size_t i) {
    constexpr int kCorner = 4;
    const PlacedCard& card = cards[i];
    // The court cards' pictures reach into the edge; the back and the number
    // cards keep a margin of paper.
    const bool paperInside = card.picture == cardBackImage || card.picture % kRanks < 9;
    auto coveredBy = [&](std::size_t from, std::size_t to, int x, int y) {
        for (std::size_t j = from; j < to; ++j) {
            if (j != i && coversTablePixel(cards[j], x, y)) {
                return true;
            }
        }
        return false;
    };
    auto coveredLater = [&](int x, int y) { return coveredBy(i + 1, cards.size(), x, y); };
    auto coveredByAny = [&](int x, int y) { return coveredBy(0, cards.size(), x, y); };
    const QRect tableArea(0, 0, qRound(shown.width() / shown.devicePixelRatio()),
                          qRound(shown.height() / shown.devicePixelRatio()));

    struct Step {
        int edgeX, edgeY, inwardX, inwardY;
    };
    std::vector<Step> steps;
    const int right = card.x + kCardWidth - 1;
    const int bottom = card.y + kCardHeight - 1;
    for (int y = card.y + kCorner; y <= bottom - kCorner; ++y) {
        steps.push_back({card.x, y, 1, 0});
        steps.push_back({right, y, -1, 0});
    }
    for (int x = card.x + kCorner; x <= right - kCorner; ++x) {
        steps.push_back({x, card.y, 0, 1});
        steps.push_back({x, bottom, 0, -1});
    }
    for (const Step& s : steps) {
        if (coveredLater(s.edgeX, s.edgeY)) {
            continue;
        }
        QString fault = tablePixelFault(shown, s.edgeX, s.edgeY, bare, Want::Black, "outline");
        const int inX = s.edgeX + s.inwardX;
        const int inY = s.edgeY + s.inwardY;
        if (fault.isEmpty() && paperInside && !coveredLater(inX, inY)) {
            fault = tablePixelFault(shown, inX, inY, bare, Want::Paper, "inside");
        }
        const int outX = s.edgeX - s.inwardX;
        const int outY = s.edgeY - s.inwardY;
        if (fault.isEmpty() && tableArea.contains(outX, outY) && !coveredByAny(outX, outY)) {
            fault = tablePixelFault(shown, outX, outY, bare, Want::Expected, "outside");
        }
        if (!fault.isEmpty()) {
            return QStringLiteral("card at %1,%2: ").arg(card.x).arg(card.y) + fault;
        }
    }
    return {};
}

} // namespace trelvane
