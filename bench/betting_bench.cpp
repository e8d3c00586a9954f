#include "table/deck.h"
#include "table/game.h"

#include <benchmark/benchmark.h>
#include <random>

namespace trelvane {
namespace {

// A window that shows nothing but remembers which buttons are enabled, so that
// the human below presses only what a player could.
class QuietView final : public TableView {
public:
    void setLabelText(Label, const std::string&) override {}
    void setLabelColour(Label, LabelColour) override {}
    void setLabelLeft(Label, int) override {}
    void setButtonCaption(Button, const std::string&) override {}
    void setButtonEnabled(Button b, bool on) override { enabled[static_cast<std::size_t>(b)] = on; }
    void setInitialCashEnabled(bool) override {}
    void clearRegion(Region) override {}
    void paintCards() override {}
    void repaintNow() override {}
    void showMessage(const std::string&, const std::string&) override {}
    bool askQuestion(const std::string&, const std::string&) override { return true; }

    std::array<bool, 4> enabled{false, true, true, true};
};

class QuietSounds final : public SoundPlayer {
public:
    void play(Sound, bool) override {}
};

class MemorySettings final : public SettingsStore {
public:
    Settings read() override { return {}; }
    void write(const Settings&) override {}
    void writeBackground(int) override {}
};

struct Table {
    QuietView view;
    QuietSounds sounds;
    MemorySettings settings;
    MersenneRandom random;
    Game game{view, sounds, settings, random};
    std::mt19937 human{7};

    Table(Variant variant) {
        game.startUp();
        game.state().variant = variant;
    }

    bool on(Button b) const { return view.enabled[static_cast<std::size_t>(b)]; }

    // Deals as the Deal button does; when the human or Freak is broke the
    // cash starts afresh, so that the hands go on for ever.
    void deal() {
        TableState& s = game.state();
        if (s.cash[Seat::You] <= 0 || s.cash[Seat::Freak] <= 0) {
            s.cash.fill(300);
        }
        s.noBetYet = true;
        ++s.handsDealt;
        s.folded = {};
        s.raised = {};
        s.seatsOut = 0;
        for (int cash : s.cash) {
            s.seatsOut += cash <= 0 ? 1 : 0;
        }
        view.enabled = {false, true, true, true};
        s.bettingRound = 1;
        game.collectAntes();
        game.shuffleAndDeal();
        game.paintCards();
    }

    // Presses enabled buttons at random until the hand is over.
    void playOut() {
        while (!on(Button::btnnew)) {
            const unsigned pick = human() % 9;
            if (pick == 0 && on(Button::btnpass)) {
                game.playerpasses();
            } else if (pick < 4 && on(Button::btnbet)) {
                game.playerbets();
            } else {
                game.playerstays();
            }
        }
    }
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

} // namespace
} // namespace trelvane

BENCHMARK_MAIN();
