// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/hand_history.h"
#include "history/hand_text.h"
#include "quiet_table.h"
#include "strategy/thinking_opponents.h"
#include "table/deck.h"
#include "table/game.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include <random>

namespace trelvane {
namespace {

using bench::NoSettings;
using bench::QuietSounds;
using bench::QuietView;

struct Table {
    QuietView view;
    QuietSounds sounds;
    NoSettings settings;
    MersenneRandom random;
    ThinkingOpponents thinking;
    Game game{view, sounds, settings, random, thinking};
    std::mt19937 human{7};

    Table(Variant variant) {
        game.startUp();
        game.state().variant = variant;
    }

    // Presses Deal; when the human or Freak is broke the cash starts afresh
    // first, so that the game is never over and the hands go on for ever.
    void deal() {
        TableState& s = game.state();
        if (s.cash[Seat::You] <= 0 || s.cash[Seat::Freak] <= 0) {
            s.cash.fill(300);
        }
        game.newgame();
    }

    // Presses enabled buttons at random until the hand is over.
    void playOut() { bench::playOutAtRandom(game, view, human); }
};

// The shuffle every hand begins with: 20001 swaps, two draws each.
void shuffleAlone(benchmark::State& state) {
    Deck deck{};
    buildDeck(deck);
    MersenneRandom random;
    for (auto _ : state) {
        shuffleDeck(deck, random);
        benchmark::DoNotOptimize(deck.data());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(shuffleAlone)->Unit(benchmark::kMicrosecond);

// A whole hand: antes, shuffle and deal, then random presses to its end.
void wholeHand(benchmark::State& state) {
    Table table(state.range(0) == 0 ? Variant::TexasHoldem : Variant::SevenCardStud);
    for (auto _ : state) {
        table.deal();
        table.playOut();
    }
    state.SetItemsProcessed(state.iterations());
    state.SetLabel(state.range(0) == 0 ? "hold'em" : "7 card stud");
}
BENCHMARK(wholeHand)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The betting alone: the same hands with the deal taken out of the timing.
void bettingOnly(benchmark::State& state) {
    Table table(state.range(0) == 0 ? Variant::TexasHoldem : Variant::SevenCardStud);
    for (auto _ : state) {
        state.PauseTiming();
        table.deal();
        state.ResumeTiming();
        table.playOut();
    }
    state.SetItemsProcessed(state.iterations());
    state.SetLabel(state.range(0) == 0 ? "hold'em" : "7 card stud");
}
BENCHMARK(bettingOnly)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

inline constexpr std::int64_t kHandsPerRun = 2000;

// A hand history that also times itself: every call the game makes of it.
class TimedHistory final : public HandRecorder {
public:
    void newGame() override {
        timed([&] { history_->newGame(); });
    }
    void handDealt(const HandDealt& hand, const FaceUpCards& onView) override {
        timed([&] { history_->handDealt(hand, onView); });
    }
    void roundOpened(int round, const FaceUpCards& onView) override {
        timed([&] { history_->roundOpened(round, onView); });
    }
    void moved(const SeatMove& move) override {
        timed([&] { history_->moved(move); });
    }
    void shownDown(const ShowdownOutcome& outcome, const FaceUpCards& onView) override {
        timed([&] { history_->shownDown(outcome, onView); });
    }
    void wonByFolds(int pot) override {
        timed([&] { history_->wonByFolds(pot); });
    }
    void cashSet(const PerSeat<int>& cash) override {
        timed([&] { history_->cashSet(cash); });
    }

    // Formats the hand just played, timed with the rest.
    std::size_t formatLatest() {
        std::size_t size = 0;
        timed([&] { size = handText(history_->hands().back()).size(); });
        return size;
    }
    // Starts a fresh run now and then, so that memory stays as a game has it.
    void freshRunEvery(std::int64_t hands, std::int64_t played) {
        if (played % hands == 0) {
            history_ = std::make_unique<HandHistory>();
        }
    }
    double takeSeconds() { return std::exchange(seconds_, 0.0); }

private:
    template <typename Call>
    void timed(Call&& call) {
        const auto start = std::chrono::steady_clock::now();
        call();
        seconds_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

    std::unique_ptr<HandHistory> history_ = std::make_unique<HandHistory>();
    double seconds_ = 0.0;
};

// Whole hands again with the hand history listening, and each hand's text
// written at its end: beside wholeHand, the whole cost of keeping the history.
void recordedHand(benchmark::State& state) {
    Table table(state.range(0) == 0 ? Variant::TexasHoldem : Variant::SevenCardStud);
    auto history = std::make_unique<HandHistory>();
    table.game.setRecorder(history.get());
    std::int64_t played = 0;
    for (auto _ : state) {
        // A run of a player is some thousands of hands.
        if (++played % kHandsPerRun == 0) {
            history = std::make_unique<HandHistory>();
            table.game.setRecorder(history.get());
        }
        table.deal();
        table.playOut();
        benchmark::DoNotOptimize(handText(history->hands().back()).size());
    }
    state.SetItemsProcessed(state.iterations());
    state.SetLabel(state.range(0) == 0 ? "hold'em" : "7 card stud");
}
BENCHMARK(recordedHand)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The same, timing only what the history itself does in a hand: taking in the
// deal, every card shown, every action and the end, then writing the text.
void recordingAndText(benchmark::State& state) {
    Table table(state.range(0) == 0 ? Variant::TexasHoldem : Variant::SevenCardStud);
    TimedHistory history;
    table.game.setRecorder(&history);
    std::int64_t played = 0;
    for (auto _ : state) {
        history.freshRunEvery(kHandsPerRun, ++played);
        table.deal();
        table.playOut();
        benchmark::DoNotOptimize(history.formatLatest());
        state.SetIterationTime(history.takeSeconds());
    }
    state.SetItemsProcessed(state.iterations());
    state.SetLabel(state.range(0) == 0 ? "hold'em" : "7 card stud");
}
// Counted in hands, not time: the time it counts is a small part of each hand.
BENCHMARK(recordingAndText)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(4000)
    ->Unit(benchmark::kMicrosecond);

// The text alone: one recorded hand of each variant written again and again.
void handTextAlone(benchmark::State& state) {
    Table table(state.range(0) == 0 ? Variant::TexasHoldem : Variant::SevenCardStud);
    HandHistory history;
    table.game.setRecorder(&history);
    // A hand that reaches the showdown, the longest kind.
    do {
        table.deal();
        table.playOut();
    } while (history.hands().back().ending != HandEnding::Showdown);
    const HandRecord hand = history.hands().back();
    for (auto _ : state) {
        benchmark::DoNotOptimize(handText(hand).size());
    }
    state.SetItemsProcessed(state.iterations());
    state.SetLabel(state.range(0) == 0 ? "hold'em" : "7 card stud");
}
BENCHMARK(handTextAlone)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace trelvane

BENCHMARK_MAIN();
