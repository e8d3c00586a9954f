// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "card_text.h"
#include "eval/evaluator.h"
#include "fakes.h"
#include "ports/decider.h"
#include "random_play.h"
#include "seeded_random.h"
#include "strategy/thinking_opponents.h"
#include "table/deck.h"
#include "table/game.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace trelvane {
namespace {

using namespace trelvane::testing;

// Keeps every move the table makes, hand by hand.
class MoveLog final : public HandRecorder {
public:
    void newGame() override {}
    void handDealt(const HandDealt&, const FaceUpCards&) override { hands.emplace_back(); }
    void roundOpened(int, const FaceUpCards&) override {}
    void moved(const SeatMove& m) override {
        hands.back().push_back(
            std::tuple{static_cast<int>(m.seat), static_cast<int>(m.move), m.amount});
    }
    void shownDown(const ShowdownOutcome&, const FaceUpCards&) override {}
    void wonByFolds(int) override {}
    void cashSet(const PerSeat<int>&) override {}

    std::vector<std::vector<std::tuple<int, int, int>>> hands;
};

// Deck positions of the human's face-down cards, and of cards no seat is dealt.
struct HiddenCards {
    std::vector<int> yours;
    std::vector<int> nobodys;
};

HiddenCards hiddenCardsOf(Variant variant) {
    if (variant == Variant::TexasHoldem) {
        return {{dealtPosition(variant, Seat::You, 0), dealtPosition(variant, Seat::You, 1)},
                {12, 13}};
    }
    return {{dealtPosition(variant, Seat::You, 0), dealtPosition(variant, Seat::You, 1),
             dealtPosition(variant, Seat::You, 6)},
            {42, 43, 44}};
}

// Swapping the same positions twice puts the deck back, so that the next
// shuffle starts from the same order in both games.
void swapHidden(TableState& s, const HiddenCards& hidden) {
    for (std::size_t i = 0; i < hidden.yours.size(); ++i) {
        std::swap(s.deck[static_cast<std::size_t>(hidden.yours[i])],
                  s.deck[static_cast<std::size_t>(hidden.nobodys[i])]);
    }
    dealFromDeck(s);
}

// Hands of a human who checks, bets and calls at random but folds as soon as
// the last betting round comes, so that its cards are never shown.
std::vector<std::vector<std::tuple<int, int, int>>>
playFoldingBeforeShowdowns(Variant variant, OpponentKind kind, bool swapped) {
    constexpr int kHands = 40;
    FakeView view;
    FakeSounds sounds;
    FakeSettings settings;
    SeededRandom random(20261226u);
    ThinkingOpponents thinking;
    Game game(view, sounds, settings, random, thinking);
    MoveLog log;
    game.startUp();
    game.chooseAiLevel(20);
    game.chooseOpponents(kind);
    game.setRecorder(&log);
    variant == Variant::TexasHoldem ? game.Texasholdem1Click() : game.N7cardstud1Click();
    game.seedThinking(77);
    TableState& s = game.state();
    const HiddenCards hidden = hiddenCardsOf(variant);
    const int lastBettingRound = variant == Variant::TexasHoldem ? 4 : 5;
    std::mt19937 human(5);
    for (int hand = 0; hand < kHands; ++hand) {
        if (hand > 0) {
            s.cash.fill(300);
            game.newgame();
        }
        if (swapped) {
            swapHidden(s, hidden);
        }
        while (!view.buttonEnabled[Button::btnnew]) {
            const bool owes =
                std::any_of(s.raised.begin(), s.raised.end(), [](bool r) { return r; });
            if (s.bettingRound >= lastBettingRound) {
                game.playerpasses();
            } else if (!owes && human() % 3 == 0) {
                game.playerbets();
            } else {
                game.playerstays();
            }
        }
        if (swapped) {
            swapHidden(s, hidden);
        }
    }
    return log.hands;
}

// The thinking opponents play the same hands move for move whatever the
// human's face-down cards are, as long as the table never shows them. The
// classic opponents at Genius look at them, and play differently.
TEST(ThinkingOpponents, NeverReadTheHumansHiddenCards) {
    for (Variant variant : {Variant::TexasHoldem, Variant::SevenCardStud}) {
        SCOPED_TRACE(variant == Variant::TexasHoldem ? "hold'em" : "stud");
        const auto real = playFoldingBeforeShowdowns(variant, OpponentKind::Thinking, false);
        const auto other = playFoldingBeforeShowdowns(variant, OpponentKind::Thinking, true);
        ASSERT_EQ(real.size(), other.size());
        for (std::size_t hand = 0; hand < real.size(); ++hand) {
            EXPECT_EQ(real[hand], other[hand]) << "hand " << hand + 1;
        }
        EXPECT_NE(playFoldingBeforeShowdowns(variant, OpponentKind::Classic, false),
                  playFoldingBeforeShowdowns(variant, OpponentKind::Classic, true));
    }
}

// Stands between the game and the thinking opponents and checks every
// question the game asks them and every answer.
class CheckedThinkers final : public Decider {
public:
    CheckedThinkers(const TableState& s, std::vector<std::string>& faults, Decider& inner)
        : s_(s), faults_(faults), inner_(inner) {}
    void seed(std::uint64_t seed) override { inner_.seed(seed); }
    void newGame() override { inner_.newGame(); }
    void handOver(const HandSeen& seen) override { inner_.handOver(seen); }

    OpponentChoice decide(const SeatView& v) override {
        checkQuestion(v);
        const OpponentChoice choice = inner_.decide(v);
        // Every seat is asked; one that cannot pay must fold.
        expect(!v.answering || s_.cash[v.seat] >= s_.amountToCall || choice == OpponentChoice::Fold,
               "called a bet it cannot pay");
        const bool legal = v.answering
                               ? choice == OpponentChoice::Call || choice == OpponentChoice::Fold
                               : choice == OpponentChoice::Check || choice == OpponentChoice::Bet;
        expect(legal, "an answer its buttons do not have");
        int rivals = 0;
        for (Seat seat : kAllSeats) {
            rivals += seat != v.seat && !s_.folded[seat] && s_.cash[seat] > 0;
        }
        situations.insert({static_cast<int>(s_.variant), s_.bettingRound, v.answering});
        headsUp = headsUp || rivals == 1;
        littleCash = littleCash || s_.cash[v.seat] < 2 * s_.bigBet;
        return choice;
    }

    std::set<std::tuple<int, int, bool>> situations;
    bool headsUp = false;
    bool littleCash = false;

private:
    void checkQuestion(const SeatView& v) {
        expect(v.seat != Seat::You && !s_.folded[v.seat] && s_.cash[v.seat] > 0,
               "a seat asked that is out of the hand");
        expect(v.answering == (s_.amountToCall > 0), "asked to answer with nothing to call");
        expect(v.pot == s_.pot && v.cash == s_.cash && v.bettingRound == s_.bettingRound,
               "the money or the round differ from the table's");
        expect(v.moves.size() < kMostMovesSeen, "the hand's moves fill all the room kept for them");
        // Only an answer to the human's bet comes before the round's cards.
        const auto lastBet = std::find_if(v.moves.rbegin(), v.moves.rend(),
                                          [](const SeenMove& m) { return m.move == Move::Bet; });
        const bool humansBet = lastBet != v.moves.rend() && lastBet->seat == Seat::You;
        expect(v.roundOnView == s_.bettingRound - (v.answering && humansBet ? 1 : 0),
               "the cards on view belong to another round");
        const bool holdem = s_.variant == Variant::TexasHoldem;
        const int ownCards = holdem ? 2 : std::min(7, v.roundOnView + 2);
        expect(v.own.count == ownCards, "it holds the wrong number of its own cards");
        for (int i = 0; i < v.own.count; ++i) {
            expect(v.own.cards[static_cast<std::size_t>(i)] ==
                       s_.hand[v.seat][static_cast<std::size_t>(i)],
                   "its own cards are not its own");
        }
        constexpr std::array<int, 6> kBoard = {0, 0, 3, 4, 5, 5};
        expect(v.board.count == (holdem ? kBoard[static_cast<std::size_t>(v.roundOnView)] : 0),
               "the board on view is wrong");
    }

    void expect(bool ok, const char* what) {
        if (!ok) {
            faults_.push_back("round " + std::to_string(s_.bettingRound) + ": " + what);
        }
    }

    const TableState& s_;
    std::vector<std::string>& faults_;
    Decider& inner_;
};

// Random presses against thinking opponents at every level, with some hands
// heads-up and some seats short of cash: every question is one the table can
// ask, every answer one it allows, and the table stays sound after each press.
TEST(ThinkingOpponents, AnswerLegallyInEveryBettingSituation) {
    constexpr int kHands = 700;
    for (Variant variant : {Variant::TexasHoldem, Variant::SevenCardStud}) {
        SCOPED_TRACE(variant == Variant::TexasHoldem ? "hold'em" : "stud");
        RandomPlay play(variant == Variant::TexasHoldem ? 4242u : 2424u, variant);
        std::vector<std::string> faults;
        CheckedThinkers thinkers(play.s, faults, play.thinkingOpponents);
        play.thinking.forwardTo(thinkers);
        play.game.chooseOpponents(OpponentKind::Thinking);
        play.startGame();
        std::mt19937 table(9);
        constexpr std::array kLevels = {100, 70, 50, 20};
        while (play.hands() < kHands && play.faults().empty() && faults.empty()) {
            if (play.enabled(Button::btnnew)) {
                play.game.chooseAiLevel(kLevels[table() % kLevels.size()]);
                const unsigned kind = table() % 4;
                for (Seat seat : kOpponents) {
                    // Heads-up: four opponents broke; short: a few dollars each.
                    play.s.cash[seat] = kind == 0   ? (seat == Seat::Champ ? 300 : 0)
                                        : kind == 1 ? static_cast<int>(1 + table() % 12)
                                                    : 300;
                }
                play.s.cash[Seat::You] = kind == 1 ? static_cast<int>(2 + table() % 10) : 300;
            }
            play.step();
        }
        EXPECT_TRUE(play.faults().empty()) << play.faults().front();
        EXPECT_TRUE(faults.empty()) << faults.front();
        const int finalRound = variant == Variant::TexasHoldem ? 5 : 6;
        for (int round = 2; round < finalRound; ++round) {
            EXPECT_TRUE(thinkers.situations.contains({static_cast<int>(variant), round, false}))
                << "never an own turn in round " << round;
        }
        for (int round = 2; round <= finalRound; ++round) {
            EXPECT_TRUE(thinkers.situations.contains({static_cast<int>(variant), round, true}))
                << "never an answer in round " << round;
        }
        EXPECT_TRUE(thinkers.headsUp);
        EXPECT_TRUE(thinkers.littleCash);
    }
}

} // namespace
} // namespace trelvane
