// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "eval/evaluator.h"
#include "eval/hand_names.h"
#include "fakes.h"
#include "forwarding_decider.h"
#include "ports/seat_controls.h"
#include "ports/seat_texts.h"
#include "rules/round_rules.h"
#include "seeded_random.h"
#include "strategy/thinking_opponents.h"
#include "table/game.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <numeric>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace trelvane::testing {

// Plays whole hands with a human who presses enabled buttons at random, and
// checks the table after every press: the deck, the money, the open raise, the
// buttons and the status lines. The same seed plays the same game.
class RandomPlay {
public:
    RandomPlay(std::uint32_t seed, Variant variant)
        : random(seed), variant_(variant), choices_(seed ^ 0x9e3779b9u) {}
    virtual ~RandomPlay() = default;

    FakeView view;
    FakeSounds sounds;
    FakeSettings settings;
    SeededRandom random;
    ThinkingOpponents thinkingOpponents;
    ForwardingDecider thinking{thinkingOpponents};
    Game game{view, sounds, settings, random, thinking};
    TableState& s = game.state();

    // Start-up deals Texas hold'em; a stud game then begins by its new game command.
    void startGame() {
        game.startUp();
        if (variant_ == Variant::SevenCardStud) {
            startNewGame();
        }
        handStarted();
    }

    // One press of the human. Between hands it deals the next one, and when a
    // game is over it starts a new one.
    void step() {
        view.events.clear();
        sounds.played.clear();
        if (enabled(Button::btnnew)) {
            nextHand();
            return;
        }
        std::vector<Button> choices;
        for (Button b : {Button::btnstay, Button::btnbet, Button::btnpass}) {
            if (enabled(b)) {
                // Folding ends the hand at once; let most hands run longer.
                const int weight = b == Button::btnpass ? 1 : b == Button::btnbet ? 3 : 5;
                choices.insert(choices.end(), weight, b);
            }
        }
        if (choices.empty()) {
            faults_.push_back(where() + "no button to press");
            nextHand();
            return;
        }
        press(choices[std::uniform_int_distribution<std::size_t>(0, choices.size() - 1)(choices_)]);
    }

    void press(Button b) {
        const bool ignoredRaise = b == Button::btnbet && s.cash[Seat::You] < 2;
        switch (b) {
        case Button::btnstay:
            game.playerstays();
            break;
        case Button::btnbet:
            game.playerbets();
            break;
        case Button::btnpass:
            game.playerpasses();
            break;
        case Button::btnnew:
            nextHand();
            return;
        }
        // A Fold leaves the Bet caption alone; only a Check, Call or Raise makes it "Raise".
        humanActed_ = humanActed_ || (b != Button::btnpass && !ignoredRaise);
        check();
    }

    const std::vector<std::string>& faults() const { return faults_; }
    int hands() const { return hands_; }

    bool enabled(Button b) const {
        const auto it = view.buttonEnabled.find(b);
        return it == view.buttonEnabled.end() ? b != Button::btnnew : it->second;
    }

protected:
    // The next hand, dealt by the Deal button.
    void dealHand() { game.newgame(); }

    // A game ends when the human or every opponent is broke; a new game of the
    // same variant follows. It keeps the Bet button's caption of the hand before.
    void startNextGame() {
        startNewGame();
        ++hands_;
        moneyAtStart_ = tableMoney();
        cashAtStart_ = s.cash;
    }

    void startNewGame() {
        view.answer = true;
        variant_ == Variant::TexasHoldem ? game.Texasholdem1Click() : game.N7cardstud1Click();
    }

    void nextHand() {
        const bool over =
            s.cash[Seat::You] <= 0 || std::all_of(kOpponents.begin(), kOpponents.end(),
                                                  [&](Seat seat) { return s.cash[seat] <= 0; });
        if (over) {
            startNextGame();
        } else {
            dealHand();
            handStarted();
        }
        check();
    }

    void handStarted() {
        ++hands_;
        humanActed_ = false;
        moneyAtStart_ = tableMoney();
        cashAtStart_ = s.cash;
    }

    int tableMoney() const { return std::accumulate(s.cash.begin(), s.cash.end(), 0) + s.pot; }

    void check() {
        checkDeck();
        checkMoney();
        checkEvenStakes();
        checkBettingRound();
        checkButtons();
        checkStatusTexts();
    }

    std::string where() const { return "hand " + std::to_string(hands_) + ": "; }

    // Between hands, or once a game is over.
    bool handOver() const { return enabled(Button::btnnew) || gameOver(); }
    // A driver that plays on through game over knows when it is there.
    virtual bool gameOver() const { return false; }

    void checkDeck() {
        std::set<int> seen;
        for (const Card& c : s.deck) {
            if (c.suit < 0 || c.suit >= kSuits || c.rank < 0 || c.rank >= kRanks) {
                faults_.push_back(where() + "a card outside the deck");
                return;
            }
            seen.insert(pictureOf(c));
        }
        if (seen.size() != static_cast<std::size_t>(kDeckSize)) {
            faults_.push_back(where() + "the deck is no longer a permutation");
        }
    }

    // While a hand runs, cash and pot together stay what they were after the
    // antes. Once it is paid, the pot is spent and only the remainder that an
    // even split of a showdown leaves is gone.
    void checkMoney() {
        if (gameOver()) {
            return; // nobody plays; only a new game or the Initial cash items set cash
        }
        const int cash = std::accumulate(s.cash.begin(), s.cash.end(), 0);
        if (!handOver()) {
            if (cash + s.pot != moneyAtStart_) {
                faults_.push_back(where() + "money appeared or vanished during the hand");
            }
            return;
        }
        int lost = 0;
        if (view.text(Label::theresult) != kYouWin || s.seatsOut < kOpponentCount) {
            const int best = *std::max_element(s.handValue.begin(), s.handValue.end());
            const auto winners = std::count(s.handValue.begin(), s.handValue.end(), best);
            lost = s.pot % static_cast<int>(winners);
        }
        if (cash != moneyAtStart_ - lost) {
            faults_.push_back(
                where() + "the pot was not paid out exactly: " + std::to_string(cash) +
                " in cash, " + std::to_string(moneyAtStart_) + " at the start, a pot of " +
                std::to_string(s.pot) + ", " + view.text(Label::theresult));
        }
    }

    // Fixed limit: whenever the human is to act, every opponent still playing
    // has put in as much as the human has, plus whatever the human now owes.
    void checkEvenStakes() {
        if (handOver()) {
            return;
        }
        const bool raiseOpen =
            std::any_of(s.raised.begin(), s.raised.end(), [](bool r) { return r; });
        const int target =
            cashAtStart_[Seat::You] - s.cash[Seat::You] + (raiseOpen ? s.amountToCall : 0);
        for (Seat seat : kOpponents) {
            if (!s.folded[seat] && s.cash[seat] > 0 &&
                cashAtStart_[seat] - s.cash[seat] != target) {
                faults_.push_back(where() + "the stakes are uneven");
                return;
            }
        }
    }

    void checkBettingRound() {
        if (s.bettingRound < 1 || s.bettingRound > finalRound(s)) {
            faults_.push_back(where() + "betting round " + std::to_string(s.bettingRound));
        }
    }

    void checkButtons() {
        const auto raisers = std::count(s.raised.begin(), s.raised.end(), true);
        if (raisers > 1) {
            faults_.push_back(where() + "more than one open raise");
        }
        const auto expect = [&](bool ok, const char* what) {
            if (!ok) {
                faults_.push_back(where() + what);
            }
        };
        const std::string stay = caption(Button::btnstay, "Check");
        const std::string bet = caption(Button::btnbet, "Bet");
        if (handOver()) {
            expect(!enabled(Button::btnstay) && !enabled(Button::btnbet) &&
                       !enabled(Button::btnpass),
                   "a betting button is enabled after the hand");
        } else if (raisers == 1) {
            expect(enabled(Button::btnstay) && stay == "Call", "an open raise without Call");
            expect(!enabled(Button::btnbet), "Raise enabled while a raise is open");
            expect(enabled(Button::btnpass), "Fold disabled while a raise is open");
        } else {
            expect(enabled(Button::btnstay) && stay == "Check", "no Check with nothing to call");
            expect(enabled(Button::btnbet) && bet == (humanActed_ ? "Raise" : "Bet"),
                   "the Bet button reads wrong");
            expect(enabled(Button::btnpass), "Fold disabled");
        }
    }

    std::string caption(Button b, const char* designed) const {
        const auto it = view.captions.find(b);
        return it == view.captions.end() ? designed : it->second;
    }

    void checkStatusTexts() {
        static const std::set<std::string> handNames = [] {
            std::set<std::string> names{""};
            for (int v = 0; v <= kStraightFlush; ++v) {
                names.insert(handName(v));
            }
            return names;
        }();
        for (Seat seat : kAllSeats) {
            const std::string text = view.text(kSeatControls[seat].status);
            const SeatTexts& t = kSeatTexts[seat];
            const bool own = seat == Seat::You
                                 ? text == kYouFold
                                 : (text == t.fold || text == t.call || text == t.check ||
                                    text == t.bet || text == t.raise);
            if (!own && !handNames.contains(text)) {
                faults_.push_back(where() + "a status line reads \"" + text + "\"");
            }
        }
    }

    Variant variant_;
    std::mt19937 choices_;
    std::vector<std::string> faults_;
    int hands_ = 0;
    int moneyAtStart_ = 0;
    PerSeat<int> cashAtStart_{};
    bool humanActed_ = false;
};

} // namespace trelvane::testing
