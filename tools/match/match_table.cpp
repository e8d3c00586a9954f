// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "match_table.h"

#include "history/hand_history.h"
#include "shell/main_menu.h"
#include "table/card_layout.h"
#include "table/game.h"
#include "table/thinkers.h"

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

// A table that shows nothing and remembers which buttons are on.
class MatchView final : public TableView {
public:
    void setLabelText(Label, const std::string&) override {}
    void setLabelColour(Label, LabelColour) override {}
    void setLabelLeft(Label, int) override {}
    void setButtonCaption(Button, const std::string&) override {}
    void setButtonEnabled(Button b, bool on) override {
        enabled_[static_cast<std::size_t>(b)] = on;
    }
    void setInitialCashEnabled(bool) override {}
    void clearRegion(Region) override {}
    void paintCards() override {}
    void repaintNow() override {}
    void showMessage(const std::string&, const std::string&) override {}
    bool askQuestion(const std::string&, const std::string&) override { return true; }
    bool on(Button b) const { return enabled_[static_cast<std::size_t>(b)]; }

private:
    std::array<bool, 4> enabled_{};
};

class Silence final : public SoundPlayer {
public:
    void play(Sound, bool) override {}
};

class NoSettings final : public SettingsStore {
public:
    Settings read() override { return {}; }
    void write(const Settings&) override {}
    void writeBackground(int) override {}
};

// The match's seed, never the clock; a deal from the file is the shuffle's
// draws that turn the deck into it.
class MatchRandom final : public RandomSource {
public:
    explicit MatchRandom(std::uint64_t seed) : engine_(static_cast<std::uint32_t>(seed)) {}
    int next() override {
        if (!queued_.empty()) {
            const int value = queued_.front();
            queued_.pop_front();
            return value;
        }
        return static_cast<int>(engine_() >> 1);
    }
    void seed(std::int64_t) override {}
    void queue(const std::vector<int>& draws) { queued_.assign(draws.begin(), draws.end()); }

private:
    std::mt19937 engine_;
    std::deque<int> queued_;
};

// Times every decision of the thinking opponents.
class TimedThinkers final : public Thinkers {
public:
    explicit TimedThinkers(std::unique_ptr<Thinkers> inner) : inner_(std::move(inner)) {}
    void seed(std::uint64_t seed) override { inner_->seed(seed); }
    void newGame() override { inner_->newGame(); }
    OpponentChoice decide(const SeatView& view) override {
        const auto start = std::chrono::steady_clock::now();
        const OpponentChoice choice = inner_->decide(view);
        const auto end = std::chrono::steady_clock::now();
        micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
        return choice;
    }
    void handOver(const HandSeen& seen) override { inner_->handOver(seen); }

    std::vector<double> micros;

private:
    std::unique_ptr<Thinkers> inner_;
};

// What the summary counts of one hand, and the cards its showdown showed.
class HandCounter final : public HandRecorder {
public:
    explicit HandCounter(HandRecorder* log) : log_(log) {}
    void newGame() override {
        forward([](HandRecorder& r) { r.newGame(); });
    }
    void handDealt(const HandDealt& hand, const FaceUpCards& onView) override {
        money = {};
        firstBet = {};
        bets = {};
        calls = {};
        shown = {};
        round_ = 1;
        forward([&](HandRecorder& r) { r.handDealt(hand, onView); });
    }
    void roundOpened(int bettingRound, const FaceUpCards& onView) override {
        round_ = bettingRound;
        forward([&](HandRecorder& r) { r.roundOpened(bettingRound, onView); });
    }
    void moved(const SeatMove& m) override {
        if (m.move == Move::Bet || m.move == Move::Call) {
            money[m.seat] = true;
        }
        if (m.move == Move::Bet) {
            ++bets[m.seat];
            // Your seat may bet before any card is turned, the opponents
            // only on their own turns, from the next round's cards on.
            firstBet[m.seat] = firstBet[m.seat] || round_ == (m.seat == Seat::You ? 1 : 2);
        }
        if (m.move == Move::Call) {
            ++calls[m.seat];
        }
        forward([&](HandRecorder& r) { r.moved(m); });
    }
    void shownDown(const ShowdownOutcome& outcome, const FaceUpCards& onView) override {
        for (Seat seat : kAllSeats) {
            if (outcome.inShowdown[seat]) {
                shown[seat] = onView.seats[seat];
            }
        }
        forward([&](HandRecorder& r) { r.shownDown(outcome, onView); });
    }
    void wonByFolds(int pot) override {
        forward([&](HandRecorder& r) { r.wonByFolds(pot); });
    }
    void cashSet(const PerSeat<int>& cash) override {
        forward([&](HandRecorder& r) { r.cashSet(cash); });
    }

    PerSeat<bool> money{};
    PerSeat<bool> firstBet{};
    PerSeat<int> bets{};
    PerSeat<int> calls{};
    PerSeat<CardList> shown{};

private:
    template <typename F>
    void forward(F f) {
        if (log_) {
            f(*log_);
        }
    }
    HandRecorder* log_;
    int round_ = 1;
};

// Writes each finished hand's text as the day files have it.
class LogWriter final : public HistoryListener {
public:
    explicit LogWriter(std::ostream& out) : out_(out) {}
    void handUpdated(const HandRecord&) override {}
    void handEnded(const HandRecord&, const std::string& text) override { out_ << text << "\n"; }

private:
    std::ostream& out_;
};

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
                drawsTurning(from, deckDealing((*deals_)[static_cast<std::size_t>(hand - 1)],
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

std::string numbers(const PerSeat<double>& values) {
    std::string text = "[";
    for (std::size_t i = 0; i < kSeatCount; ++i) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%.4g", values[i]);
        text += (i ? ", " : "") + std::string(buffer);
    }
    return text + "]";
}

} // namespace

MatchSummary playMatch(const MatchOptions& options, MatchPlayer& player,
                       const std::vector<DealtCards>* deals, std::ostream* log) {
    return Match(options, player, deals, log).play();
}

std::string summaryJson(const MatchSummary& m) {
    std::string net = "[";
    for (std::size_t i = 0; i < kSeatCount; ++i) {
        net += (i ? ", " : "") + std::to_string(m.net[i]);
    }
    net += "]";
    char decision[96];
    std::snprintf(decision, sizeof decision, "{\"median\": %.1f, \"p99\": %.1f}", m.decisionMedian,
                  m.decisionP99);
    return "{\"hands\": " + std::to_string(m.hands) + ", \"net\": " + net +
           ", \"bb_per_100\": " + numbers(m.bbPer100) +
           ", \"se_bb_per_100\": " + numbers(m.seBbPer100) + ", \"vpip\": " + numbers(m.vpip) +
           ", \"pfr\": " + numbers(m.pfr) + ", \"aggression\": " + numbers(m.aggression) +
           ", \"decision_us\": " + decision + "}";
}

} // namespace trelvane::match
