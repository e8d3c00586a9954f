// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "builtin_players.h"

#include "population/population.h"
#include "strategy/equity.h"
#include "strategy/thinking_random.h"

#include <algorithm>

namespace trelvane::match {

namespace {

bool allows(const ActRequest& r, std::string_view word) {
    return std::find(r.legal.begin(), r.legal.end(), word) != r.legal.end();
}

// "check" is returned without a look at the legal words, so this relies on one of the two being
// allowed.
std::string checkOrCall(const ActRequest& r) {
    return allows(r, "call") ? "call" : "check";
}

class Caller final : public MatchPlayer {
public:
    std::string act(const ActRequest& r) override { return checkOrCall(r); }
    void handEnded(const HandEnd&) override {}
};

// Bets at every chance and otherwise stays in, so it never folds.
class Raiser final : public MatchPlayer {
public:
    std::string act(const ActRequest& r) override {
        return allows(r, "bet") ? "bet" : checkOrCall(r);
    }
    void handEnded(const HandEnd&) override {}
};

class RandomPlayer final : public MatchPlayer {
public:
    explicit RandomPlayer(std::uint64_t seed) : random_(seed) {}
    std::string act(const ActRequest& r) override {
        // Each legal word is equally likely, folding included; the list must not be empty.
        return r.legal[static_cast<std::size_t>(random_.below(static_cast<int>(r.legal.size())))];
    }
    void handEnded(const HandEnd&) override {}

private:
    ThinkingRandom random_;
};

// Every other seat still in holds any two (or any stud) cards alike.
class OddsPlayer final : public MatchPlayer {
public:
    explicit OddsPlayer(std::uint64_t seed) : random_(seed) {}
    std::string act(const ActRequest& r) override {
        const SeatView& v = r.view;
        PerSeat<SeatRange> ranges{};
        int rivals = 0;
        for (Seat seat : kAllSeats) {
            // A rival is another seat that was dealt in, has not folded and still has cash.
            ranges[seat].contender =
                seat != v.seat && v.dealtIn[seat] && !v.folded[seat] && v.cash[seat] > 0;
            rivals += ranges[seat].contender;
        }
        // The even share of the pot: 1/4 against three rivals.
        const double fair = 1.0 / (rivals + 1);
        if (allows(r, "call")) {
            // The share at which a call breaks even: 10 to call into a pot of 30 gives 10 / 40 =
            // 0.25. Facing a bet, this player only calls or folds.
            const double odds = static_cast<double>(v.amountToCall) / (v.pot + v.amountToCall);
            const double e = equityShare(v, ranges, EquityAsk{kEvaluations, odds}, random_).share;
            return e >= odds ? "call" : "fold";
        }
        // A bet needs clearly more than the even share: against three rivals 1.3 * 0.25 = 0.325,
        // against one 0.65.
        const double pivot = kBetShares * fair;
        const double e = equityShare(v, ranges, EquityAsk{kEvaluations, pivot}, random_).share;
        return e > pivot && allows(r, "bet") ? "bet" : "check";
    }
    void handEnded(const HandEnd&) override {}

private:
    // The evaluation count handed to each equity estimate.
    static constexpr int kEvaluations = 3000;
    static constexpr double kBetShares = 1.3;
    ThinkingRandom random_;
};

} // namespace

// The names here are matched first, and any other goes to the population with the same seed. The
// caller and the raiser draw nothing at random, so they take no seed.
std::unique_ptr<MatchPlayer> makeBuiltinPlayer(std::string_view name, std::uint64_t seed) {
    if (name == "caller") {
        return std::make_unique<Caller>();
    }
    if (name == "random") {
        return std::make_unique<RandomPlayer>(seed);
    }
    if (name == "raiser") {
        return std::make_unique<Raiser>();
    }
    if (name == "odds") {
        return std::make_unique<OddsPlayer>(seed);
    }
    return makePopulationPlayer(name, seed);
}

} // namespace trelvane::match
