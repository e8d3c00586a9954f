// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "display/table_tiles.h"

#include <cmath>
#include <cstdint>
#include <numbers>

#include <QColor>

namespace trelvane {

namespace {

// Every texture is a function of the position inside the tile, (u, v) in
// [0, 1), built only from features that repeat a whole number of times across
// the tile, so the right edge runs on into the left one and the bottom into the top.
struct TilePoint {
    double u;
    double v;
    double width; // the tile's size in table pixels, to size features by
    double height;
};

using Texture = QRgb (*)(const TilePoint&);

std::uint32_t mix(std::uint32_t h) {
    h ^= h >> 16;
    h *= 0x7feb352dU;
    h ^= h >> 15;
    h *= 0x846ca68bU;
    h ^= h >> 16;
    return h;
}

// A fixed pseudo-random value in [0, 1) for a lattice point.
double hash(int x, int y, std::uint32_t seed) {
    const std::uint32_t h = mix(static_cast<std::uint32_t>(x) * 0x9e3779b1U ^
                                mix(static_cast<std::uint32_t>(y) + seed * 0x85ebca6bU));
    return (h & 0xffffffU) / double(0x1000000);
}

int wrap(int i, int n) {
    return ((i % n) + n) % n;
}

double smooth(double t) {
    return t * t * (3.0 - 2.0 * t);
}

// Value noise on a lattice of cellsX x cellsY cells that wraps around the tile.
double noise(double u, double v, int cellsX, int cellsY, std::uint32_t seed) {
    const double x = u * cellsX;
    const double y = v * cellsY;
    const int x0 = static_cast<int>(std::floor(x));
    const int y0 = static_cast<int>(std::floor(y));
    const double fx = smooth(x - x0);
    const double fy = smooth(y - y0);
    auto at = [&](int i, int j) { return hash(wrap(i, cellsX), wrap(j, cellsY), seed); };
    const double top = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * fx;
    const double bottom = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * fx;
    return top + (bottom - top) * fy;
}

// Several octaves of noise, each twice as fine and half as strong; about [0, 1).
double fractal(double u, double v, int cellsX, int cellsY, int octaves, std::uint32_t seed) {
    double sum = 0;
    double weight = 0.5;
    double total = 0;
    for (int o = 0; o < octaves; ++o) {
        sum += weight * noise(u, v, cellsX << o, cellsY << o, seed + static_cast<unsigned>(o));
        total += weight;
        weight *= 0.5;
    }
    return sum / total;
}

QRgb shade(int r, int g, int b, double factor) {
    auto channel = [factor](int c) { return qBound(0, static_cast<int>(c * factor + 0.5), 255); };
    return qRgb(channel(r), channel(g), channel(b));
}

QRgb felt(const TilePoint& p) {
    const int cx = qMax(1, static_cast<int>(p.width / 12));
    const int cy = qMax(1, static_cast<int>(p.height / 12));
    const double cloud = fractal(p.u, p.v, cx, cy, 3, 11);
    // Per-pixel fibre grain on a lattice of one table pixel.
    const double grain =
        hash(static_cast<int>(p.u * p.width), static_cast<int>(p.v * p.height), 12);
    return shade(28, 110, 52, 0.85 + 0.2 * cloud + 0.08 * grain);
}

// Wood: rings that run across the tile, warped by noise, with fine grain streaks.
QRgb wood(const TilePoint& p, QColor light, QColor dark, std::uint32_t seed) {
    const double warp = fractal(p.u, p.v, 2, 3, 3, seed);
    const double rings = 0.5 + 0.5 * std::sin(2 * std::numbers::pi * (6 * p.v + 1.5 * warp));
    const double streak = noise(p.u, p.v, 70, 2, seed + 7);
    const double t = qBound(0.0, 0.7 * rings + 0.3 * streak, 1.0);
    return qRgb(static_cast<int>(light.red() + (dark.red() - light.red()) * t),
                static_cast<int>(light.green() + (dark.green() - light.green()) * t),
                static_cast<int>(light.blue() + (dark.blue() - light.blue()) * t));
}

QRgb lightWood(const TilePoint& p) {
    return wood(p, QColor(222, 184, 135), QColor(170, 120, 70), 21);
}

QRgb darkWood(const TilePoint& p) {
    return wood(p, QColor(110, 62, 30), QColor(55, 28, 12), 41);
}

// Ten courses of four bricks in half bond, so the pattern closes on itself.
QRgb redBricks(const TilePoint& p) {
    constexpr int kCourses = 10;
    constexpr int kBricksPerCourse = 4;
    const double y = p.v * kCourses;
    const int course = static_cast<int>(y);
    const double x = p.u * kBricksPerCourse + (course % 2 ? 0.5 : 0.0);
    const int brick = static_cast<int>(std::floor(x));
    const double inX = (x - brick) * p.width / kBricksPerCourse; // table pixels into the brick
    const double inY = (y - course) * p.height / kCourses;
    const double mortar = 1.5;
    const double roughness = noise(p.u, p.v, 35, 22, 31);
    if (inX < mortar || inY < mortar) {
        return shade(190, 185, 175, 0.85 + 0.2 * roughness);
    }
    const double tone = hash(wrap(brick, kBricksPerCourse), course, 32);
    return shade(165, 55, 40, 0.8 + 0.3 * tone + 0.15 * roughness);
}

// A plain weave: warp and weft threads one table pixel wide, alternating over
// and under, each thread a little lighter or darker than its neighbours.
QRgb navyCloth(const TilePoint& p) {
    const int column = static_cast<int>(p.u * p.width);
    const int row = static_cast<int>(p.v * p.height);
    const bool warpOnTop = (column + row) % 2 == 0;
    const double thread = warpOnTop ? hash(column, 0, 51) : hash(0, row, 52);
    const double cloud = fractal(p.u, p.v, 7, 5, 2, 53);
    return shade(28, 38, 92, 0.8 + 0.25 * thread + 0.2 * cloud + (warpOnTop ? 0.06 : 0.0));
}

// Five staggered rows of slate shingles, each its own grey, shaded towards
// its lower edge where the next row overlaps it.
QRgb greyShingles(const TilePoint& p) {
    constexpr int kRows = 5;
    constexpr int kPerRow = 5;
    const double y = p.v * kRows;
    const int row = static_cast<int>(y);
    // Offsets of 0, 2/5, 4/5, 1/5, 3/5 of a shingle: five rows bring it back to 0.
    const double offset = std::fmod(row * 2.0 / kPerRow, 1.0);
    const double x = p.u * kPerRow + offset;
    const int shingle = static_cast<int>(std::floor(x));
    const double inX = (x - shingle) * p.width / kPerRow;
    const double down = y - row; // 0 at the top of the row, 1 at its lower edge
    const double texture = noise(p.u, p.v, 28, 22, 61);
    if (inX < 1.2) {
        return shade(45, 45, 50, 1.0);
    }
    const double tone = hash(wrap(shingle, kPerRow), row, 62);
    return shade(128, 130, 136, 0.75 + 0.3 * tone + 0.12 * texture - 0.3 * down * down);
}

QImage renderTile(int width, int height, qreal ratio, Texture texture) {
    const int w = qRound(width * ratio);
    const int h = qRound(height * ratio);
    QImage image(w, h, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            line[x] =
                texture(TilePoint{(x + 0.5) / w, (y + 0.5) / h, double(width), double(height)});
        }
    }
    return image;
}

// A tile depends on nothing but its number, its ratio and the program drawing it.
QString tileName(int slot, qreal ratio) {
    return QStringLiteral("tile-%1-%2").arg(QString::number(ratio, 'g', 6)).arg(slot);
}

QByteArray tileKey(int slot, qreal ratio) {
    return QStringLiteral("table tile\nslot %1\nratio %2\nprogram %3\n")
        .arg(slot)
        .arg(QString::number(ratio, 'g', 6))
        .arg(PictureCache::programStamp())
        .toUtf8();
}

} // namespace

QString TableTiles::cacheEntryName(int slot, qreal ratio) {
    return tileName(slot, ratio);
}

TableTiles::TableTiles(qreal devicePixelRatio, std::shared_ptr<const PictureCache> cache)
    : ratio_(devicePixelRatio), cache_(cache), storing_(std::move(cache)) {}

const QImage& TableTiles::back(int index) const {
    return tile(index);
}

const QImage& TableTiles::casino() const {
    return tile(kCasinoSlot);
}

const QImage& TableTiles::tile(int slot) const {
    static constexpr std::array<Texture, kBackCount + 1> kTextures = {
        felt, lightWood, redBricks, navyCloth, darkWood, greyShingles, felt};
    QImage& image = tiles_.at(static_cast<size_t>(slot));
    if (image.isNull()) {
        const bool casinoFelt = slot == kCasinoSlot;
        const int width = casinoFelt ? kCasinoSize : kBackWidth;
        const int height = casinoFelt ? kCasinoSize : kBackHeight;
        const QString name = tileName(slot, ratio_);
        const QByteArray key = tileKey(slot, ratio_);
        image =
            cache_->read(name, key, QSize(qRound(width * ratio_), qRound(height * ratio_)), ratio_);
        if (image.isNull()) {
            image = renderTile(width, height, ratio_, kTextures[static_cast<size_t>(slot)]);
            storing_.write(name, key, image);
        }
    }
    return image;
}

const QImage& TableTiles::forBackground(int backgroundIndex) const {
    if (backgroundIndex >= 1 && backgroundIndex < kBackCount) {
        return back(backgroundIndex);
    }
    return casino();
}

} // namespace trelvane
