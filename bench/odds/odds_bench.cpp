// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Time to the final figures of the Odds window for the heaviest situations,
// on one thread and on every core, and for a few lighter ones. Each counts
// the hands valued per second (a deal values every seat still in once). The
// Busy/ ones time one thread and every core again while spinning threads keep
// half the cores busy, as a build or a video beside the game would.
//   build/default/bench/odds_bench [--benchmark_filter=Busy]

#include "odds/odds_engine.h"

#include <algorithm>
#include <atomic>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace trelvane {
namespace {

OddsQuestion holdemBeforeTheFlop() {
    OddsQuestion q;
    q.own = {Card{3, 12}, Card{2, 11}}; // Ace of spades, King of hearts
    q.opponents.assign(5, {});
    return q;
}

OddsQuestion studThirdStreet() {
    OddsQuestion q;
    q.variant = Variant::SevenCardStud;
    q.own = {Card{0, 10}, Card{1, 10}, Card{2, 4}}; // a pair of Queens and a Six
    q.opponents = {{Card{3, 12}}, {Card{0, 2}}, {Card{1, 7}}, {Card{2, 9}}, {Card{3, 5}}};
    return q;
}

OddsQuestion holdemTurnHeadsUp() {
    OddsQuestion q;
    q.own = {Card{2, 12}, Card{2, 3}};
    q.board = {Card{2, 11}, Card{2, 7}, Card{0, 0}, Card{1, 1}};
    q.opponents.assign(1, {});
    return q;
}

OddsQuestion holdemFlopHeadsUp() {
    OddsQuestion q;
    q.own = {Card{2, 12}, Card{2, 3}};               // Ace and Five of hearts
    q.board = {Card{2, 11}, Card{2, 7}, Card{0, 0}}; // Kh 9h 2c
    q.opponents.assign(1, {});
    return q;
}

OddsQuestion holdemRiverAgainstThree() {
    OddsQuestion q;
    q.own = {Card{2, 8}, Card{1, 9}}; // a straight, Queen high
    q.board = {Card{0, 7}, Card{3, 6}, Card{2, 0}, Card{0, 1}, Card{1, 10}};
    q.opponents.assign(3, {});
    return q;
}

// Every hand given, as public equity calculators take them, so that the same
// deals can be timed there.
OddsQuestion sixGivenHands(std::vector<Card> board) {
    OddsQuestion q;
    q.own = {Card{3, 12}, Card{2, 11}};       // As Kh
    q.opponents = {{Card{0, 0}, Card{1, 0}},  // 2c 2d
                   {Card{2, 5}, Card{2, 6}},  // 7h 8h
                   {Card{0, 10}, Card{1, 9}}, // Qc Jd
                   {Card{3, 7}, Card{0, 7}},  // 9s 9c
                   {Card{1, 3}, Card{0, 4}}}; // 5d 6c
    q.board = std::move(board);
    return q;
}

OddsQuestion acesAgainstKings() {
    OddsQuestion q;
    q.own = {Card{2, 12}, Card{3, 12}};
    q.opponents = {{Card{2, 11}, Card{3, 11}}};
    return q;
}

// Arg: the worker threads, 0 for every core.
void timeFigures(benchmark::State& state, const OddsQuestion& question) {
    const OddsOptions options{.seed = 1, .threads = static_cast<int>(state.range(0))};
    OddsFigures figures;
    for (auto _ : state) {
        figures = computeOdds(question, options);
        benchmark::DoNotOptimize(figures);
    }
    state.counters["win%"] = figures.win * 100;
    state.counters["exact"] = figures.exact ? 1 : 0;
    state.counters["winSE%"] = figures.winError * 100;
    state.counters["deals"] = static_cast<double>(figures.cases);
    const auto seats = static_cast<std::int64_t>(question.opponents.size()) + 1;
    state.SetItemsProcessed(state.iterations() * figures.cases * seats);
}

void BM_HoldemBeforeTheFlopAgainstFive(benchmark::State& state) {
    timeFigures(state, holdemBeforeTheFlop());
}
void BM_StudThirdStreetAgainstFive(benchmark::State& state) {
    timeFigures(state, studThirdStreet());
}
void BM_HoldemTurnHeadsUpCounted(benchmark::State& state) {
    timeFigures(state, holdemTurnHeadsUp());
}
void BM_HoldemFlopHeadsUp(benchmark::State& state) {
    timeFigures(state, holdemFlopHeadsUp());
}
void BM_HoldemRiverAgainstThree(benchmark::State& state) {
    timeFigures(state, holdemRiverAgainstThree());
}

void BM_SixGivenHandsBeforeTheFlop(benchmark::State& state) {
    timeFigures(state, sixGivenHands({}));
}
void BM_AcesAgainstKingsBeforeTheFlop(benchmark::State& state) {
    timeFigures(state, acesAgainstKings());
}
void BM_SixGivenHandsOnTheFlopCounted(benchmark::State& state) {
    timeFigures(state, sixGivenHands({Card{3, 1}, Card{2, 2}, Card{1, 8}})); // 3s 4h Td
}

// Threads on half the cores that only spin while they live.
class BusyMachine {
public:
    BusyMachine() {
        const unsigned spinners = std::max(1u, std::thread::hardware_concurrency() / 2);
        for (unsigned i = 0; i < spinners; ++i) {
            spinners_.emplace_back([this] {
                std::uint64_t turns = 0;
                while (!done_.load(std::memory_order_relaxed)) {
                    benchmark::DoNotOptimize(++turns);
                }
            });
        }
    }
    ~BusyMachine() { done_ = true; }
    BusyMachine(const BusyMachine&) = delete;
    BusyMachine& operator=(const BusyMachine&) = delete;

private:
    std::atomic<bool> done_ = false;
    std::vector<std::jthread> spinners_;
};

void timeFiguresBusy(benchmark::State& state, const OddsQuestion& question) {
    const BusyMachine busy;
    timeFigures(state, question);
}

// One thread, two (the cores of the machines the figures are quoted for), every core.
void oneAndEveryCore(benchmark::internal::Benchmark* b) {
    b->Arg(1)->Arg(2)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK(BM_HoldemBeforeTheFlopAgainstFive)->Apply(oneAndEveryCore);
BENCHMARK(BM_StudThirdStreetAgainstFive)->Apply(oneAndEveryCore);
BENCHMARK(BM_HoldemTurnHeadsUpCounted)->Apply(oneAndEveryCore);
BENCHMARK(BM_HoldemFlopHeadsUp)->Apply(oneAndEveryCore);
BENCHMARK(BM_HoldemRiverAgainstThree)->Apply(oneAndEveryCore);
BENCHMARK(BM_SixGivenHandsBeforeTheFlop)->Apply(oneAndEveryCore);
BENCHMARK(BM_AcesAgainstKingsBeforeTheFlop)->Apply(oneAndEveryCore);
BENCHMARK(BM_SixGivenHandsOnTheFlopCounted)->Apply(oneAndEveryCore);

// One thread against every core, beside threads spinning on half the cores.
[[maybe_unused]] const bool kBusyRegistered = [] {
    const std::vector<std::pair<std::string, OddsQuestion>> situations = {
        {"HoldemBeforeTheFlopAgainstFive", holdemBeforeTheFlop()},
        {"StudThirdStreetAgainstFive", studThirdStreet()},
        {"HoldemTurnHeadsUpCounted", holdemTurnHeadsUp()},
        {"HoldemFlopHeadsUp", holdemFlopHeadsUp()},
        {"HoldemRiverAgainstThree", holdemRiverAgainstThree()},
        {"SixGivenHandsBeforeTheFlop", sixGivenHands({})},
        {"AcesAgainstKingsBeforeTheFlop", acesAgainstKings()},
        {"SixGivenHandsOnTheFlopCounted", sixGivenHands({Card{3, 1}, Card{2, 2}, Card{1, 8}})},
    };
    for (const auto& [name, question] : situations) {
        benchmark::RegisterBenchmark(("Busy/" + name).c_str(), timeFiguresBusy, question)
            ->Arg(1)
            ->Arg(0)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
    return true;
}();

} // namespace
} // namespace trelvane
