// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The evaluator's speed on one fixed million of random seven-card hands.

#include "eval/evaluator.h"

#include <array>
#include <benchmark/benchmark.h>
#include <numeric>
#include <random>
#include <utility>
#include <vector>

namespace trelvane {
namespace {

using Hand = std::array<Card, 7>;

constexpr std::size_t kHandCount = 1'000'000;

// Seven different cards per hand, drawn by a partial shuffle from a fixed seed so
// that every run times the same hands.
std::vector<Hand> randomHands() {
    std::mt19937 engine(20261222);
    std::array<int, kDeckSize> deck{};
    std::iota(deck.begin(), deck.end(), 0);
    std::vector<Hand> hands(kHandCount);
    for (Hand& hand : hands) {
        for (std::size_t k = 0; k < hand.size(); ++k) {
            std::uniform_int_distribution<std::size_t> pick(k, deck.size() - 1);
            std::swap(deck[k], deck[pick(engine)]);
            hand[k] = Card{deck[k] / kRanks, deck[k] % kRanks};
        }
    }
    return hands;
}

void BM_EvaluateCards(benchmark::State& state) {
    const std::vector<Hand> hands = randomHands();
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
