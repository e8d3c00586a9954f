// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// evaluateCards over ten million random seven-card hands on one core, for a
// side-by-side race with other evaluators on the same hands (bench/README.md
// says how). Prints the hands' fingerprint, the hands valued per second of
// each pass and their median.
//   build/default/bench/eval_race [passes]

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
    std::vector<double> rates;
    for (int pass = 0; pass < passes; ++pass) {
        const auto start = std::chrono::steady_clock::now();
        std::int64_t total = 0;
        for (const bench::Hand& hand : hands) {
            const Evaluation e = evaluateCards(hand, 1);
            total += e.value + e.straightDraw + e.flushDraw + e.twoSuited;
        }
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        rates.push_back(static_cast<double>(hands.size()) / seconds);
        std::printf("pass %d: %.1f million hands/s (sum %lld)\n", pass + 1, rates.back() / 1e6,
                    static_cast<long long>(total));
    }
    std::sort(rates.begin(), rates.end());
    std::printf("median: %.1f million hands/s\n", rates[rates.size() / 2] / 1e6);
    return 0;
}
