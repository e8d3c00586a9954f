// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "display/delayed_writes.h"
#include "display/picture_cache.h"

#include <array>
#include <memory>

#include <QImage>

namespace trelvane {

// The table backgrounds, drawn procedurally: six 140 x 110 tiles (0 green felt,
// 1 light wood, 2 red bricks, 3 navy cloth, 4 dark wood, 5 grey shingles) and the
// 60 x 60 casino felt. Each is rendered at one device pixel ratio the first time
// it is asked for, so start-up pays only for the table's own, and kept in the
// picture cache for the next start; each is the same on every run and repeats
// without a visible seam.
class TableTiles {
public:
    static constexpr int kBackCount = 6;
    static constexpr int kBackWidth = 140;
    static constexpr int kBackHeight = 110;
    static constexpr int kCasinoSize = 60;

    explicit TableTiles(qreal devicePixelRatio,
                        std::shared_ptr<const PictureCache> cache = PictureCache::forUser());

    const QImage& back(int index) const;
    const QImage& casino() const;
    qreal devicePixelRatio() const { return ratio_; }

    // The tile a "Color" setting paints: 0 the casino felt, 1 to 5 that back,
    // and anything else (a hand-edited settings file) the casino felt too.
    const QImage& forBackground(int backgroundIndex) const;
    // Stores the tiles drawn so far in the cache now, and waits for it.
    void finishCaching() const { storing_.flush(); }

    // The name of the cache file that keeps a back (0 to 5) or, for 6, the casino felt.
    static QString cacheEntryName(int slot, qreal ratio);

private:
    // Slots 0 to 5 the backs, slot 6 the casino felt; null until first drawn.
    static constexpr int kCasinoSlot = kBackCount;
    const QImage& tile(int slot) const;

    qreal ratio_;
    std::shared_ptr<const PictureCache> cache_;
    mutable std::array<QImage, kBackCount + 1> tiles_;
    // Tiles on their way into the cache.
    mutable DelayedWrites storing_;
};

} // namespace trelvane
