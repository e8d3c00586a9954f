// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "match_table.h"

#include "hand_counter.h"
#include "headless_table.h"
#include "history/hand_history.h"
#include "log_writer.h"
#include "table/card_layout.h"
#include "table/game.h"
#include "table/stakes.h"
#include "table/thinkers.h"
#include "timed_thinkers.h"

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

std::vector<std::string> legalWords(const TableState& s, bool answering) {
    if (answering) {
        return {"call", "fold"};
    }
    // A Raise with less than a small bet in hand does nothing at all.
    if (s.cash[Seat::You] < 2) {
        return {"check", "fold"};
    }
    return {"check", "bet", "fold"};
}

bool raiseOpen(const TableState& s) {
    return std::any_of(kOpponents.begin(), kOpponents.end(),
                       [&](Seat seat) { return s.raised[seat]; });
}

double at(std::vector<double> values, double q) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(q * static_cast<double>(values.size() - 1))];
}

class Match {
public:
    Match(const MatchOptions& o, MatchPlayer& player, const std::vector<DealtCards>* deals,
          std::ostream* log)
        : options_(o), player_(player), deals_(deals), random_(o.seed),
          history_(log ? std::make_unique<HandHistory>() : nullptr),
          writer_(log ? std::make_unique<LogWriter>(*log) : nullptr), counter_(history_.get()) {
        if (history_) {
            history_->addListener(writer_.get());
        }
    }

    MatchSummary play() {
        Game game(view_, sounds_, settings_, random_);
        game.startUp();
        game.chooseAiLevel(options_.aiLevel);
        game.chooseStakes(kStakes[static_cast<std::size_t>(options_.limit - 1)]);
        for (Seat seat : kOpponents) {
            game.chooseOpponent(seat, options_.kinds[seat]);
        }
        auto timed = std::make_unique<TimedThinkers>(makeThinkingOpponents());
        thinkers_ = timed.get();
        game.useThinkers(std::move(timed));
        game.setRecorder(&counter_);
        game.state().initialCash = options_.cash;
        for (int hand = 1; hand <= options_.hands; ++hand) {
            deal(game, hand);
            playHand(game, hand);
        }
        return summary(game);
    }

private:
    void deal(Game& game, int hand) {
        TableState& s = game.state();
        const bool first = hand == 1;
        if (deals_) {
            Deck from = s.deck;
            if (first) {
                buildDeck(from);
            }
            random_.queue(
                shuffleDrawsTurning(from, deckDealing((*deals_)[static_cast<std::size_t>(hand - 1)],
                                                      options_.variant)));
        }
        if (first) {
            options_.variant == Variant::TexasHoldem ? game.Texasholdem1Click()
                                                     : game.N7cardstud1Click();
            game.seedThinking(options_.seed);
        } else {
            for (Seat seat : kAllSeats) {
                s.cash[seat] = options_.cash;
            }
            game.newgame();
        }
    }

    void playHand(Game& game, int hand) {
        const TableState& s = game.state();
        while (!view_.on(Button::btnnew)) {
            const bool answering = raiseOpen(s);
            ActRequest request{hand, game.seatView(Seat::You, answering), legalWords(s, answering)};
            const std::string word = player_.act(request);
            if (std::find(request.legal.begin(), request.legal.end(), word) ==
                request.legal.end()) {
                throw MatchError("hand " + std::to_string(hand) + ": the player answered \"" +
                                 word + "\", which is not one of " + wordsText(request.legal));
            }
            if (word == "bet") {
                game.playerbets();
            } else if (word == "fold") {
                game.playerpasses();
            } else {
                game.playerstays();
            }
        }
        HandEnd end{hand, {}, counter_.shown};
        for (Seat seat : kAllSeats) {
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

    void tally(Seat seat, int net, int bigBet) {
        Counts& c = counts_[seat];
        c.net += net;
        const double bb = static_cast<double>(net) / bigBet;
        c.bigBets += bb;
        c.squaredBigBets += bb * bb;
        c.money += counter_.money[seat];
        c.firstBets += counter_.firstBet[seat];
        c.bets += counter_.bets[seat];
        c.calls += counter_.calls[seat];
    }

    MatchSummary summary(const Game&) {
        MatchSummary m;
        m.hands = options_.hands;
        const double n = std::max(1, options_.hands);
        for (Seat seat : kAllSeats) {
            const Counts& c = counts_[seat];
            const double mean = c.bigBets / n;
            const double spread = std::max(0.0, c.squaredBigBets / n - mean * mean);
            m.net[seat] = c.net;
            m.bbPer100[seat] = 100 * mean;
            m.seBbPer100[seat] = n > 1 ? 100 * std::sqrt(spread / (n - 1)) : 0;
            m.vpip[seat] = c.money / n;
            m.pfr[seat] = c.firstBets / n;
            m.aggression[seat] = static_cast<double>(c.bets) / std::max(1, c.calls);
        }
        m.decisionMedian = at(thinkers_->micros, 0.5);
        m.decisionP99 = at(thinkers_->micros, 0.99);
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

    const MatchOptions& options_;
    MatchPlayer& player_;
    const std::vector<DealtCards>* deals_;
    MatchView view_;
    Silence sounds_;
    NoSettings settings_;
    MatchRandom random_;
    std::unique_ptr<HandHistory> history_;
    std::unique_ptr<LogWriter> writer_;
    HandCounter counter_;
    TimedThinkers* thinkers_ = nullptr;
    PerSeat<Counts> counts_{};
    PerSeat<std::vector<double>> bigBetsByHand_{};
};

} // namespace

MatchSummary playMatch(const MatchOptions& options, MatchPlayer& player,
                       const std::vector<DealtCards>* deals, std::ostream* log) {
    return Match(options, player, deals, log).play();
}

} // namespace trelvane::match
