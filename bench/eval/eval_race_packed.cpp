// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The value alone of the same ten million hands as eval_race, each hand folded
// into its CardCounts beforehand, as the odds add up a board and a seat's cards:
// the evaluator's own packed form, beside evaluators whose hands come packed
// (bench/README.md); then valueOfCards on the seven slots themselves. One core;
// the hands valued per second of each pass and the medians.
//   build/default/bench/eval_race_packed [passes]

#include "eval/card_counts.h"
#include "eval/evaluator.h"
#include "random_hands.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char** argv) {
    using namespace trelvane;
    constexpr std::size_t kHands = 10'000'000;
    const int passes = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const std::vector<bench::Hand> hands = bench::randomHands(kHands);
    std::printf("hands %zu fingerprint %016llx\n", hands.size(),
                static_cast<unsigned long long>(bench::fingerprint(hands)));
    std::vector<CardCounts> packed;
    packed.reserve(hands.size());
    for (const bench::Hand& hand : hands) {
        CardCounts counts;
        for (const Card& card : hand) {
            counts += CardCounts::of(card);
        }
        packed.push_back(counts);
    }
    const auto race = [&](const char* what, auto&& valueAll) {
        std::vector<double> rates;
        for (int pass = 0; pass < passes; ++pass) {
            const auto start = std::chrono::steady_clock::now();
            const std::int64_t total = valueAll();
            const double seconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            rates.push_back(static_cast<double>(hands.size()) / seconds);
            std::printf("%s pass %d: %.1f million hands/s (sum %lld)\n", what, pass + 1,
                        rates.back() / 1e6, static_cast<long long>(total));
        }
        std::sort(rates.begin(), rates.end());
        std::printf("%s median: %.1f million hands/s\n", what, rates[rates.size() / 2] / 1e6);
    };
    race("packed", [&] {
        std::int64_t total = 0;
        for (const CardCounts& hand : packed) {
            total += hand.value();
        }
        return total;
    });
    race("slots", [&] {
        std::int64_t total = 0;
        for (const bench::Hand& hand : hands) {
            total += valueOfCards(hand);
        }
        return total;
    });
    return 0;
}
