#include "display/card_art.h"
#include "display/table_canvas.h"
#include "display/table_tiles.h"
#include "table/card_layout.h"

#include <benchmark/benchmark.h>

#include <QApplication>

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
            card = Card{next / kRanks, next % kRanks};
            ++next;
        }
    }
    return state;
}

qreal ratioOf(const benchmark::State& state) {
    return static_cast<qreal>(state.range(0));
}

// Reading the deck and rendering all 53 pictures.
void renderCardPictures(benchmark::State& state) {
    for (auto _ : state) {
        CardArt art(ratioOf(state));
        for (int picture = 0; picture < CardArt::kPictureCount; ++picture) {
            benchmark::DoNotOptimize(art.picture(picture).constBits());
        }
    }
}
BENCHMARK(renderCardPictures)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// What the first hold'em hand needs: the deck read, the back and two faces.
void renderFirstHandPictures(benchmark::State& state) {
    for (auto _ : state) {
        CardArt art(ratioOf(state));
        for (int picture : {cardBackImage, 0, 51}) {
            benchmark::DoNotOptimize(art.picture(picture).constBits());
        }
    }
}
BENCHMARK(renderFirstHandPictures)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// All seven tiles: the six backs and the casino felt.
void renderTiles(benchmark::State& state) {
    for (auto _ : state) {
        TableTiles tiles(ratioOf(state));
        for (int back = 0; back < TableTiles::kBackCount; ++back) {
            benchmark::DoNotOptimize(tiles.back(back).constBits());
        }
        benchmark::DoNotOptimize(tiles.casino().constBits());
    }
}
BENCHMARK(renderTiles)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void redrawStudShowdown(benchmark::State& state) {
    const TableState table = studShowdown();
    TableCanvas canvas;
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
BENCHMARK(redrawStudShowdown)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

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
