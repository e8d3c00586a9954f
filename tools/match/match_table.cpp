// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "match_table.h"

#include "hand_counter.h"
#include "headless_table.h"
#include "history/hand_history.h"
#include "log_writer.h"
#include "rules/stakes.h"
#include "strategy/thinking_opponents.h"
#include "table/game.h"
#include "timed_decider.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <deque>
#include <memory>
#include <random>

namespace trelvane::match {

namespace {

// The words of the protocol, in the order of Move.
inline constexpr std::array<const char*, 4> kMoveWords = {"check", "call", "fold", "bet"};

const char* wordOf(Move move) {
    return kMoveWords[static_cast<std::size_t>(move)];
}

std::vector<std::string> legalWords(const std::vector<Move>& moves) {
    std::vector<std::string> words;
    for (Move move : moves) {
        words.emplace_back(wordOf(move));
    }
    return words;
}

// Takes the sorted value at the rounded-down position, with nothing in between worked out. Of five
// values, 0.5 gives index 2, the middle one, and 0.99 gives 3.96 and so index 3, not the largest.
// The list comes by value, so sorting leaves the caller's order alone; an empty one gives 0.
double at(std::vector<double> values, double q) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(q * static_cast<double>(values.size() - 1))];
}

// Holds everything one match needs, and serves for one match only: play() uses up the random
// numbers, adds to the running counts and at the end moves the hand-by-hand results out.
class Match {
public:
    Match(const MatchOptions& o, MatchPlayer& player, const std::vector<DealtCards>* deals,
          std::ostream* log)
        : options_(o), player_(player), deals_(deals), random_(o.seed),
          thinking_(makeThinkingOpponents()),
          history_(log ? std::make_unique<HandHistory>() : nullptr),
          writer_(log ? std::make_unique<LogWriter>(*log) : nullptr), counter_(history_.get()) {
        // A history is kept only when there is a log. Otherwise history_ and writer_ stay null and
        // the counter is built with a null history.
        if (history_) {
            history_->addListener(writer_.get());
        }
    }

    MatchSummary play() {
        Game game(view_, sounds_, settings_, random_, thinking_);
        game.startUp();
        game.chooseAiLevel(options_.aiLevel);
        game.chooseStakes(kStakes[static_cast<std::size_t>(options_.limit - 1)]);
        for (Seat seat : kOpponents) {
            game.chooseOpponent(seat, options_.kinds[seat]);
        }
        game.setRecorder(&counter_);
        for (int hand = 1; hand <= options_.hands; ++hand) {
            deal(game, hand);
            playHand(game, hand);
        }
        return summary(game);
    }

private:
    void deal(Game& game, int hand) {
        const bool first = hand == 1;
        if (deals_) {
            // The draws that bring the wanted cards depend on the order the deck is in before the
            // shuffle, so they are worked out afresh for each hand. This is a copy; buildDeck on
            // the first hand does not touch the game's own deck.
            Deck from = game.state().deck;
            if (first) {
                buildDeck(from);
            }
            // Must come before the game is told to deal below, as the shuffle takes its draws from
            // random_.
            random_.queue(
                shuffleDrawsTurning(from, deckDealing((*deals_)[static_cast<std::size_t>(hand - 1)],
                                                      options_.variant)));
        }
        // Every hand starts from the same stacks, so a seat's result is simply its cash at the end
        // less options_.cash, as playHand works it out.
        game.setStacks(options_.cash);
        if (first) {
            options_.variant == Variant::TexasHoldem ? game.Texasholdem1Click()
                                                     : game.N7cardstud1Click();
            game.seedThinking(options_.seed);
        } else {
            game.newgame();
        }
    }

    void playHand(Game& game, int hand) {
        const TableState& s = game.state();
        while (game.handInPlay()) {
            const std::vector<Move> legal = game.legalMoves();
            // Needs at least one legal move while a hand is in play, and counts on Call standing
            // first whenever there is a bet to answer.
            const bool answering = legal.front() == Move::Call;
            ActRequest request{hand, game.seatView(Seat::You, answering), legalWords(legal)};
            const std::string word = player_.act(request);
            // The word must match exactly, capitals included. legalWords keeps the order of
            // `legal`, so the position found here also picks the Move passed to the game.
            const auto chosen = std::find(request.legal.begin(), request.legal.end(), word);
            if (chosen == request.legal.end()) {
                throw MatchError("hand " + std::to_string(hand) + ": the player answered \"" +
                                 word + "\", which is not one of " + wordsText(request.legal));
            }
            game.act(legal[static_cast<std::size_t>(chosen - request.legal.begin())]);
        }
        HandEnd end{hand, {}, counter_.shown};
        for (Seat seat : kAllSeats) {
            // With stacks of 300, a seat ending on 345 has a net of 45; at a big bet of 10 it is
            // recorded as 4.5.
            end.net[seat] = s.cash[seat] - options_.cash;
            tally(seat, end.net[seat], s.bigBet);
            bigBetsByHand_[seat].push_back(static_cast<double>(end.net[seat]) / s.bigBet);
        }
        player_.handEnded(end);
    }

    static std::string wordsText(const std::vector<std::string>& words) {
        std::string text;
        for (std::size_t i = 0; i < words.size(); ++i) {
            text += (i ? ", " : "") + words[i];
        }
        return text;
    }

    // Keeps the sum and the sum of squares of the big bets, which is all summary() needs for the
    // mean and its error without going through the hands again.
    void tally(Seat seat, int net, int bigBet) {
        Counts& c = counts_[seat];
        c.net += net;
        const double bb = static_cast<double>(net) / bigBet;
        c.bigBets += bb;
        c.squaredBigBets += bb * bb;
        const SeatPlay& play = counter_.play[seat];
        c.money += play.putMoneyIn;
        c.firstBets += play.raisedFirstRound;
        c.bets += play.betsAndRaises;
        c.calls += play.calls;
    }

    MatchSummary summary(const Game&) {
        MatchSummary m;
        m.hands = options_.hands;
        const double n = std::max(1, options_.hands);
        for (Seat seat : kAllSeats) {
            const Counts& c = counts_[seat];
            const double mean = c.bigBets / n;
            // The mean of the squares less the square of the mean. Rounding can push this slightly
            // below zero when all results are nearly equal, and the square root below would then
            // not be a number.
            const double spread = std::max(0.0, c.squaredBigBets / n - mean * mean);
            m.net[seat] = c.net;
            m.bbPer100[seat] = 100 * mean;
            // The standard error of the mean, times 100. Dividing by n - 1 covers both the sample
            // correction and the division by n. Results of +1 and -1 give a spread of 1 and an
            // error of 100. One hand says nothing about spread, so it gives 0.
            m.seBbPer100[seat] = n > 1 ? 100 * std::sqrt(spread / (n - 1)) : 0;
            m.vpip[seat] = c.money / n;
            m.pfr[seat] = c.firstBets / n;
            // Counts no calls as one, to avoid dividing by zero: six bets give 6 with no calls and
            // 1.5 with four. The cast keeps the fraction.
            m.aggression[seat] = static_cast<double>(c.bets) / std::max(1, c.calls);
        }
        m.decisionMedian = at(thinking_.micros, 0.5);
        m.decisionP99 = at(thinking_.micros, 0.99);
        m.bigBetsByHand = std::move(bigBetsByHand_);
        return m;
    }

    struct Counts {
        std::int64_t net = 0;
        double bigBets = 0;
        double squaredBigBets = 0;
        int money = 0;
        int firstBets = 0;
        int bets = 0;
        int calls = 0;
    };

    // A reference, as are player_ and the pointer to the deals: the caller's objects must last as
    // long as the Match.
    const MatchOptions& options_;
    MatchPlayer& player_;
    const std::vector<DealtCards>* deals_;
    MatchView view_;
    Silence sounds_;
    NoSettings settings_;
    MatchRandom random_;
    TimedDecider thinking_;
    std::unique_ptr<HandHistory> history_;
    std::unique_ptr<LogWriter> writer_;
    // Members are built in the order they are declared, so this has to stay below history_, whose
    // pointer the constructor hands to it.
    HandCounter counter_;
    PerSeat<Counts> counts_{};
    PerSeat<std::vector<double>> bigBetsByHand_{};
};

} // namespace

MatchSummary playMatch(const MatchOptions& options, MatchPlayer& player,
                       const std::vector<DealtCards>* deals, std::ostream* log) {
    return Match(options, player, deals, log).play();
}

} // namespace trelvane::match
