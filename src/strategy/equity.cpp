// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "strategy/equity.h"

#include "strategy/deal_sampler.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace trelvane {

namespace {

inline constexpr int kFewestDeals = 24;
inline constexpr int kBatch = 32;

// The running sums of weighted shares, and how sure they are.
struct Tally {
    double weights = 0;
    double squaredWeights = 0;
    double shares = 0;
    double squaredShares = 0;
    int deals = 0;

    void add(double weight, double share) {
        weights += weight;
        squaredWeights += weight * weight;
        shares += weight * share;
        squaredShares += weight * share * share;
        ++deals;
    }
    double mean() const { return weights > 0 ? shares / weights : 0; }
    // Unequal weights make the deals worth fewer: weights 3 and 1 count as 16 / 10 = 1.6 deals,
    // four equal ones as 4. After 32 equal deals that all took the pot the variance is 0, but the
    // floor of 1/32 gives an error of 1/32. Without any weight the error is 1, large enough to
    // keep sampling going at the default pivot.
    double error() const {
        if (weights <= 0 || squaredWeights <= 0) {
            return 1;
        }
        const double m = mean();
        const double effective = weights * weights / squaredWeights;
        // However alike the deals so far, a few of them prove nothing for sure.
        const double spread =
            std::max(1.0 / std::max(1.0, effective), squaredShares / weights - m * m);
        return std::sqrt(spread / std::max(1.0, effective));
    }
};

// One deal's share of the pot for the seat: the best value takes it, equal
// values share it.
double shareOf(const SeatView& v, const SampledDeal& d) {
    // The seat counts itself first, so two others with its value leave it a third. One better hand
    // is enough for nothing.
    const int mine = d.value[v.seat];
    int tied = 1;
    for (Seat seat : kAllSeats) {
        if (!d.contender[seat]) {
            continue;
        }
        if (d.value[seat] > mine) {
            return 0;
        }
        tied += d.value[seat] == mine;
    }
    return 1.0 / tied;
}

} // namespace

Equity equityShare(const SeatView& view, const PerSeat<SeatRange>& ranges, const EquityAsk& ask,
                   ThinkingRandom& random) {
    const auto rivals =
        std::count_if(ranges.begin(), ranges.end(), [](const SeatRange& r) { return r.contender; });
    if (rivals == 0) {
        return Equity{1.0, 0, 1.0, 1.0};
    }
    // Each deal values a hand per rival and one for the seat: 1000 evaluations against 3 rivals
    // allow 250 deals. A small figure is raised to 24 deals, too few for the early stop below,
    // which needs 32.
    const int most = std::max(kFewestDeals, ask.evaluations / static_cast<int>(rivals + 1));
    DealSampler sampler(view, ranges);
    SampledDeal deal;
    Tally tally;
    Equity equity;
    while (tally.deals < most) {
        for (int i = 0; i < kBatch && tally.deals < most; ++i) {
            sampler.deal(random, true, deal);
            const double share = shareOf(view, deal);
            tally.add(deal.weight, share);
            // These two ignore the weights, so even a very unlikely deal moves them.
            equity.lowest = std::min(equity.lowest, share);
            equity.highest = std::max(equity.highest, share);
        }
        if (tally.deals >= kBatch &&
            std::abs(tally.mean() - ask.pivot) > ask.sureBy * tally.error()) {
            break;
        }
    }
    equity.share = tally.mean();
    equity.deals = tally.deals;
    return equity;
}

} // namespace trelvane
