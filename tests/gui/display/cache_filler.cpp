// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One copy of the game's card pictures on a picture cache, as a process of its
// own, so that a test can start two at once on the same cache.
//   cache_filler fill CACHE_DIR RATIO DECK    fills the cache and ends
//   cache_filler check CACHE_DIR RATIO DECK   ends with 0 when every picture at
//       every place on the table comes from the cache, never from the deck, and
//       is the picture the deck gives

#include "display/card_art.h"
#include "display/card_shape.h"
#include "display/picture_cache.h"

#include <atomic>
#include <cstdio>
#include <cstring>
#include <memory>

#include <QGuiApplication>

using namespace trelvane;

namespace {

int fill(const QString& directory, qreal ratio, const QString& deck) {
    const CardArt art(ratio, deck, std::make_shared<const PictureCache>(directory));
    art.finishCaching();
    return art.fromSvgDeck() ? 0 : 1;
}

int check(const QString& directory, qreal ratio, const QString& deck) {
    std::atomic<int> reads = 0;
    const DeckLoader counting = [&reads](const QString& path) {
        ++reads;
        return DeckRenderer::standardLoader()(path);
    };
    const CardArt cached(ratio, deck, std::make_shared<const PictureCache>(directory), counting);
    const CardArt drawn(ratio, deck, std::make_shared<const PictureCache>(QString()));
    for (const CardShape& shape : cardShapesOnTable(ratio)) {
        for (int index = 0; index < CardArt::kPictureCount; ++index) {
            if (cached.picture(index, shape) != drawn.picture(index, shape)) {
                std::fprintf(stderr, "picture %d differs from the deck's\n", index);
                return 1;
            }
        }
    }
    if (reads != 0) {
        std::fprintf(stderr, "the deck was read %d times\n", reads.load());
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    if (argc != 5) {
        return 2;
    }
    const QString directory = QString::fromLocal8Bit(argv[2]);
    const qreal ratio = QString::fromLocal8Bit(argv[3]).toDouble();
    const QString deck = QString::fromLocal8Bit(argv[4]);
    return std::strcmp(argv[1], "fill") == 0 ? fill(directory, ratio, deck)
                                             : check(directory, ratio, deck);
}
