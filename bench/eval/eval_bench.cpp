// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The evaluator's speed on one fixed million of random seven-card hands, the
// first million of the race's ten.

#include "eval/evaluator.h"
#include "random_hands.h"

#include <benchmark/benchmark.h>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace trelvane {
namespace {

using bench::Hand;

constexpr std::size_t kHandCount = 1'000'000;

void BM_EvaluateCards(benchmark::State& state) {
    const std::vector<Hand> hands = bench::randomHands(kHandCount);
    for (auto _ : state) {
        int total = 0;
        for (const Hand& hand : hands) {
            total += evaluateCards(hand, 1).value;
        }
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(hands.size()));
}
BENCHMARK(BM_EvaluateCards)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace trelvane
