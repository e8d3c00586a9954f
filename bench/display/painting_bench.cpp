// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "display/card_art.h"
#include "display/card_layout.h"
#include "display/card_shape.h"
#include "display/picture_cache.h"
#include "display/table_canvas.h"
#include "display/table_tiles.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <utility>
#include <vector>

#include <QApplication>
#include <QTemporaryDir>

namespace trelvane {
namespace {

// 7 card stud at the showdown with every seat in: 42 cards, the most the table shows.
TableState studShowdown() {
    TableState state{};
    state.variant = Variant::SevenCardStud;
    state.bettingRound = 6;
    state.backgroundIndex = 2;
    int next = 0;
    for (Seat seat : kAllSeats) {
        state.cash[seat] = 100;
        for (Card& card : state.hand[seat]) {
            card = cardOfPicture(next);
            ++next;
        }
    }
    return state;
}

// The device pixel ratio, given in hundredths.
qreal ratioOf(const benchmark::State& state) {
    return static_cast<qreal>(state.range(0)) / 100;
}

std::shared_ptr<const PictureCache> noCache() {
    return std::make_shared<const PictureCache>(QString());
}

// A picture cache in a folder of its own, filled at every ratio benchmarked.
std::shared_ptr<const PictureCache> filledCache() {
    static QTemporaryDir folder;
    static const auto cache = [] {
        auto filled = std::make_shared<const PictureCache>(folder.path());
        for (qreal ratio : {1.0, 1.5, 2.0}) {
            CardArt(ratio, CardArt::standardDeckPath(), filled).finishCaching();
            const TableTiles tiles(ratio, filled);
            benchmark::DoNotOptimize(tiles.casino().constBits());
            benchmark::DoNotOptimize(tiles.back(3).constBits());
            tiles.finishCaching();
        }
        return filled;
    }();
    return cache;
}

// The pictures of the first hold'em hand: two faces and the back, where the
// human's and Freak's cards lie.
std::vector<std::pair<int, CardShape>> firstHandPictures(qreal ratio) {
    return {{0, cardShapeAt(25, 275, ratio)},
            {51, cardShapeAt(100, 275, ratio)},
            {cardBackImage, cardShapeAt(15, 65, ratio)},
            {cardBackImage, cardShapeAt(90, 65, ratio)}};
}

// Reading the deck and rendering all 53 pictures.
void renderCardPictures(benchmark::State& state) {
    for (auto _ : state) {
        CardArt art(ratioOf(state), CardArt::standardDeckPath(), noCache());
        for (int picture = 0; picture < CardArt::kPictureCount; ++picture) {
            benchmark::DoNotOptimize(art.picture(picture).constBits());
        }
    }
}
BENCHMARK(renderCardPictures)->Arg(100)->Arg(150)->Arg(200)->Unit(benchmark::kMillisecond);

// What the first hold'em hand needs with a cold cache: the deck read, the back and two faces.
void renderFirstHandPictures(benchmark::State& state) {
    const qreal ratio = ratioOf(state);
    for (auto _ : state) {
        CardArt art(ratio, CardArt::standardDeckPath(), noCache());
        for (const auto& [picture, shape] : firstHandPictures(ratio)) {
            benchmark::DoNotOptimize(art.picture(picture, shape).constBits());
        }
    }
}
BENCHMARK(renderFirstHandPictures)->Arg(100)->Arg(150)->Arg(200)->Unit(benchmark::kMillisecond);

// The same with a warm cache: the pictures read back, the deck never read.
void readFirstHandPictures(benchmark::State& state) {
    const qreal ratio = ratioOf(state);
    const auto cache = filledCache();
    for (auto _ : state) {
        CardArt art(ratio, CardArt::standardDeckPath(), cache);
        for (const auto& [picture, shape] : firstHandPictures(ratio)) {
            benchmark::DoNotOptimize(art.picture(picture, shape).constBits());
        }
    }
}
BENCHMARK(readFirstHandPictures)->Arg(100)->Arg(150)->Arg(200)->Unit(benchmark::kMicrosecond);

// The default felt and one back tile, read back from a warm cache.
void readTiles(benchmark::State& state) {
    const qreal ratio = ratioOf(state);
    const auto cache = filledCache();
    for (auto _ : state) {
        const TableTiles tiles(ratio, cache);
        benchmark::DoNotOptimize(tiles.casino().constBits());
        benchmark::DoNotOptimize(tiles.back(3).constBits());
    }
}
BENCHMARK(readTiles)->Arg(100)->Arg(150)->Arg(200)->Unit(benchmark::kMicrosecond);

// All seven tiles: the six backs and the casino felt.
void renderTiles(benchmark::State& state) {
    for (auto _ : state) {
        TableTiles tiles(ratioOf(state), noCache());
        for (int back = 0; back < TableTiles::kBackCount; ++back) {
            benchmark::DoNotOptimize(tiles.back(back).constBits());
        }
        benchmark::DoNotOptimize(tiles.casino().constBits());
    }
}
BENCHMARK(renderTiles)->Arg(100)->Arg(150)->Arg(200)->Unit(benchmark::kMillisecond);

void redrawStudShowdown(benchmark::State& state) {
    const TableState table = studShowdown();
    TableCanvas canvas(nullptr, CardArt::standardDeckPath(), noCache());
    canvas.resize(790, 470);
    canvas.setDevicePixelRatioOverride(ratioOf(state));
    canvas.setTable(table);
    canvas.redraw(); // pictures and tiles are rendered once, before the clock runs
    if (cardsToPaint(table).size() != 42) {
        state.SkipWithError("the table does not show 42 cards");
    }
    for (auto _ : state) {
        canvas.redraw();
        benchmark::DoNotOptimize(canvas.image().constBits());
    }
}
BENCHMARK(redrawStudShowdown)->Arg(100)->Arg(150)->Arg(200)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace trelvane

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
