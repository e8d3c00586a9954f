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

void renderCardPictures(benchmark::State& state) {
    for (auto _ : state) {
        CardArt art(ratioOf(state));
        benchmark::DoNotOptimize(art.picture(cardBackImage).constBits());
    }
}
BENCHMARK(renderCardPictures)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void renderTiles(benchmark::State& state) {
    for (auto _ : state) {
        TableTiles tiles(ratioOf(state));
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
