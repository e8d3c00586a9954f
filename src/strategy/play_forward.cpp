// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "strategy/play_forward.h"

#include "rules/round_rules.h"
#include "strategy/deal_sampler.h"
#include "strategy/hand_strength.h"

#include <algorithm>
#include <cstddef>

namespace trelvane {

namespace {

// Before the last cards nobody knows how its hand will end: a seat acts on
// its final score blurred by this much for each round still to come.
inline constexpr double kBlurPerRound = 0.14;
// Rounds a coin is drawn for: every betting round of either game.
inline constexpr std::size_t kRoundsOfCoins = 7;

// A bet for value needs a hand that beats the middle of the hands that call
// it; against several, the middle of the tightest caller's.
std::array<double, kStages> valueBetScores(const SeatView& v, const ForwardAsk& ask,
                                           const PerSeat<bool>& in) {
    std::array<double, kStages> from{};
    for (std::size_t s = 0; s < kStages; ++s) {
        double tightest = 0;
        double noise = 0;
        for (Seat seat : kAllSeats) {
            if (seat != v.seat && in[seat] && ask.seats[seat].callFrom[s] >= tightest) {
                tightest = ask.seats[seat].callFrom[s];
                noise = ask.seats[seat].noise;
            }
        }
        // A caller who calls whatever it holds pays any hand above the middle.
        from[s] = (1 - noise) * (1 + tightest) / 2 + noise * 0.5 + ask.own.betShift;
    }
    return from;
}

// The share of the pot `seat` takes at a showdown among the seats `in`:
// none if any holds more, else an equal part with those that hold as much.
double showdownShare(const SampledDeal& deal, const PerSeat<bool>& in, Seat seat) {
    if (!in[seat]) {
        return 0;
    }
    const int mine = deal.value[seat];
    int tied = 0;
    for (Seat other : kAllSeats) {
        if (!in[other]) {
            continue;
        }
        if (deal.value[other] > mine) {
            return 0;
        }
        tied += deal.value[other] == mine;
    }
    return 1.0 / tied;
}

// Everyone still in at the decision, the deciding seat among them.
PerSeat<bool> stillIn(const SeatView& v, const SampledDeal& deal) {
    PerSeat<bool> in{};
    for (Seat seat : kAllSeats) {
        in[seat] = seat == v.seat || deal.contender[seat];
    }
    return in;
}

// What chance decides in one deal beside the cards, the same for every
// choice played out on it: how each seat's hand will feel to it before the
// last cards (from -1 to 1), and a coin for each seat and round.
struct DealDraws {
    PerSeat<double> blur{};
    PerSeat<std::array<double, kRoundsOfCoins>> coin{};

    void draw(ThinkingRandom& random) {
        for (double& b : blur) {
            b = 2 * random.unit() - 1;
        }
        for (auto& seat : coin) {
            for (double& c : seat) {
                c = random.unit();
            }
        }
    }
};

// The round in which each seat last called a bet this hand, 0 if it has not:
// its own turn later in that round is a raise.
PerSeat<int> roundsLastCalled(const SeatView& v) {
    PerSeat<int> called{};
    for (const SeenMove& m : v.moves) {
        if (m.move == Move::Call) {
            called[m.seat] = m.roundOnView;
        }
    }
    return called;
}

// One deal played out from the decision on.
class Rollout {
public:
    Rollout(const SeatView& v, const ForwardAsk& ask, const SampledDeal& deal,
            const DealDraws& draws, const PerSeat<int>& calledIn)
        : v_(v), ask_(ask), deal_(deal), draws_(draws), last_(lastCardsRound(v.variant)),
          in_(stillIn(v, deal)), calledIn_(calledIn) {
        for (Seat seat : kAllSeats) {
            score_[seat] = showdownScore(deal.value[seat]);
        }
        pot_ = v.pot;
        round_ = v.roundOnView;
        valueBetFrom_ = valueBetScores(v, ask, in_);
    }

    // Its own turn in the round on view, with a bet or a check.
    double ownTurn(bool bets) {
        const int round = v_.roundOnView;
        if (bets) {
            bet(v_.seat, opponentBet(round));
        }
        run(round, next(v_.seat));
        return showdownAfter(round);
    }

    // An answer to the bet open, with a call (a fold is worth nothing more).
    double call(Seat bettor) {
        const int round = v_.roundOnView;
        put(v_.seat, v_.amountToCall);
        answer(bettor, v_.amountToCall, next(v_.seat));
        if (bettor == Seat::You) {
            return showdownAfter(round);
        }
        run(round, next(bettor));
        return showdownAfter(round);
    }

private:
    static Seat next(Seat seat) { return static_cast<Seat>(indexOf(seat) + 1); }

    Stage stage(int round) const { return stageOf(v_.variant, round); }

    int opponentBet(int round) const {
        return opponentBetSize(v_.variant, round, v_.smallBet, v_.bigBet);
    }
    // Your Raise counts in the round it moves to.
    int humanBet(int round) const {
        return humanBetSize(v_.variant, round + 1, v_.smallBet, v_.bigBet);
    }

    void put(Seat seat, int amount) {
        pot_ += amount;
        if (seat == v_.seat) {
            mine_ += amount;
        }
    }

    bool putsIn(Seat seat, bool facing, int round, int amount = 0) const {
        const auto s = static_cast<std::size_t>(stage(round));
        const double blurred = score_[seat] + draws_.blur[seat] * kBlurPerRound * (last_ - round);
        if (seat == v_.seat) {
            return facing ? blurred >= ownCallFrom(s, amount)
                          : blurred >= valueBetFrom_[s] || foldsPay(s, opponentBet(round));
        }
        const Tendency& t = ask_.seats[seat];
        const double coin = draws_.coin[seat][static_cast<std::size_t>(round)];
        // Its own turn after a call in the same round: a bet now is a raise.
        const bool raising = !facing && calledIn_[seat] == round;
        if (coin < t.noise) {
            // Below the noise the coin is even again, and decides alone.
            const double even = coin / t.noise;
            if (raising) {
                return even >= t.raiseFrom[s];
            }
            return facing ? even >= t.callFrom[s] : even < 1 - t.betFrom[s] + t.bluffsBelow[s];
        }
        if (facing) {
            return blurred >= t.callFrom[s];
        }
        if (raising) {
            return blurred >= t.raiseFrom[s];
        }
        return blurred >= t.betFrom[s] || blurred < t.bluffsBelow[s];
    }

    // A bet that every seat still in folds to often enough pays whatever it holds.
    bool foldsPay(std::size_t s, int amount) const {
        double allFold = 1;
        for (Seat seat : kAllSeats) {
            if (seat != v_.seat && in_[seat]) {
                allFold *= std::clamp(ask_.seats[seat].callFrom[s], 0.0, 1.0);
            }
        }
        return allFold > static_cast<double>(amount) / (pot_ + amount);
    }

    double ownCallFrom(std::size_t s, int amount) const {
        const double potShare = static_cast<double>(amount) / (pot_ + amount);
        return breakEvenCall(ask_.seats[bettor_], s, potShare) + ask_.own.callShift;
    }

    void fold(Seat seat) {
        in_[seat] = false;
        // Your fold ends the betting: the showdown follows among the rest.
        over_ = over_ || seat == Seat::You || seatsIn() <= 1;
    }

    int seatsIn() const { return static_cast<int>(std::count(in_.begin(), in_.end(), true)); }

    void bet(Seat bettor, int amount) {
        put(bettor, amount);
        answer(bettor, amount, Seat::Freak);
    }

    // A call keeps the seat in and makes its own turn later in the round a raise.
    void answerBet(Seat seat, int amount) {
        if (putsIn(seat, true, round_, amount)) {
            put(seat, amount);
            calledIn_[seat] = round_;
        } else {
            fold(seat);
        }
    }

    // The opponents from `from` on answer, then you.
    void answer(Seat bettor, int amount, Seat from) {
        bettor_ = bettor;
        for (Seat seat : kOpponents) {
            if (seat < from || seat == bettor || !in_[seat] || over_) {
                continue;
            }
            answerBet(seat, amount);
        }
        if (bettor != Seat::You && in_[Seat::You] && !over_) {
            answerBet(Seat::You, amount);
        }
    }

    // The opponents' own turns from `from` on, then your Check or Raise.
    void run(int round, Seat from) {
        round_ = round;
        for (Seat seat : kOpponents) {
            if (seat >= from && in_[seat] && !over_ && putsIn(seat, false, round)) {
                bet(seat, opponentBet(round));
            }
        }
        if (in_[Seat::You] && !over_ && putsIn(Seat::You, false, round)) {
            bet(Seat::You, humanBet(round));
        }
    }

    double showdownAfter(int round) {
        for (int r = round + 1; r <= last_ && !over_; ++r) {
            run(r, Seat::Freak);
        }
        return in_[v_.seat] ? share() * pot_ - mine_ : -mine_;
    }

    double share() const { return showdownShare(deal_, in_, v_.seat); }

    const SeatView& v_;
    const ForwardAsk& ask_;
    const SampledDeal& deal_;
    const DealDraws& draws_;
    // The round that shows the last cards.
    int last_;
    PerSeat<bool> in_{};
    // The round in which each seat last called a bet: its own turn after is a raise.
    PerSeat<int> calledIn_{};
    PerSeat<double> score_{};
    int pot_ = 0;
    int mine_ = 0;
    int round_ = 1;
    bool over_ = false;
    Seat bettor_ = Seat::You;
    std::array<double, kStages> valueBetFrom_{};
};

} // namespace

double breakEvenCall(const Tendency& bettor, std::size_t stage, double potShare) {
    const double bluffs = bettor.bluffsBelow[stage];
    const double from = std::max(bettor.betFrom[stage], bluffs);
    const double needed = potShare * (1 - from + bluffs);
    const double againstItsRange = needed <= bluffs ? needed : from + needed - bluffs;
    // Against a bet made whatever it holds, the pot's share of all hands.
    return (1 - bettor.noise) * againstItsRange + bettor.noise * potShare;
}

ForwardValues playForward(const SeatView& view, const PerSeat<SeatRange>& ranges,
                          const ForwardAsk& ask, ThinkingRandom& random) {
    // Whether the seats still to answer stay in is the rollout's to play.
    PerSeat<SeatRange> held = ranges;
    for (SeatRange& range : held) {
        range.stays = 1;
        range.ifStays = 0;
    }
    DealSampler sampler(view, held);
    SampledDeal deal;
    DealDraws draws;
    ForwardValues values;
    double weights = 0;
    const Seat bettor = bettorOf(view);
    const PerSeat<int> calledIn = roundsLastCalled(view);
    for (int d = 0; d < ask.deals; ++d) {
        sampler.deal(random, false, deal);
        draws.draw(random);
        if (view.answering) {
            Rollout calling(view, ask, deal, draws, calledIn);
            values.money += deal.weight * calling.call(bettor);
        } else {
            Rollout betting(view, ask, deal, draws, calledIn);
            Rollout checking(view, ask, deal, draws, calledIn);
            values.money += deal.weight * betting.ownTurn(true);
            values.pass += deal.weight * checking.ownTurn(false);
        }
        const double showdown = showdownShare(deal, stillIn(view, deal), view.seat);
        values.lowestShare = std::min(values.lowestShare, showdown);
        values.highestShare = std::max(values.highestShare, showdown);
        weights += deal.weight;
    }
    if (weights > 0) {
        values.money /= weights;
        values.pass /= weights;
    }
    values.deals = ask.deals;
    return values;
}

} // namespace trelvane
