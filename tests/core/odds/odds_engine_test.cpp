// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "card_text.h"
#include "eval/evaluator.h"
#include "odds/odds_engine.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <thread>
#include <vector>

namespace trelvane {
namespace {

using testing::cards;

// Each opponent starts as an empty list, meaning a player whose two cards are unknown. A test that
// knows an opponent's cards passes 0 here and pushes that hand on afterwards; passing 1 as well
// would add a second, hidden opponent.
OddsQuestion holdem(const std::string& own, const std::string& board, int opponents) {
    OddsQuestion q;
    q.own = cards(own);
    q.board = cards(board);
    q.opponents.assign(static_cast<std::size_t>(opponents), {});
    return q;
}

// One opponent per string in `upCards`, so the length of the list sets how many there are. `dead`
// holds cards seen but in nobody's hand; they shrink the pack the hidden cards come from.
OddsQuestion stud(const std::string& own, const std::vector<std::string>& upCards,
                  const std::string& dead = "") {
    OddsQuestion q;
    q.variant = Variant::SevenCardStud;
    q.own = cards(own);
    for (const std::string& up : upCards) {
        q.opponents.push_back(cards(up));
    }
    q.dead = cards(dead);
    return q;
}

// The seed is fixed at 1 unless a test gives another, so a sampled figure comes out the same on
// every run and a tolerance that holds once keeps holding.
OddsFigures odds(const OddsQuestion& q, OddsMethod method = OddsMethod::Best, int threads = 0,
                 std::uint64_t seed = 1) {
    return computeOdds(q, OddsOptions{.seed = seed, .threads = threads, .method = method});
}

// A brute force beside the engine: hold'em on the river, every pair of hole
// cards for each opponent from the cards not seen.
struct Counted {
    // The three fields are running sums while the deals are counted, and become shares of one only
    // after the division by `deals` at the end.
    double win = 0;
    double tie = 0;
    // The part of the pot won on average: a win adds 1, a tie adds only the share left after
    // splitting.
    double equity = 0;
};

// Needs two cards of your own, all five board cards, and one or two opponents: any count other
// than one goes through the loops for two. It scores each deal with the evaluator but leaves the
// counting to plain loops, so it checks the engine's dealing and adding up, not the ranking of
// hands.
Counted riverByHand(const OddsQuestion& q) {
    std::array<Card, 7> slots{};
    // Slots 0 and 1 stay free for the hole cards and the board fills 2 to 6, so one array serves
    // every player.
    std::copy(q.board.begin(), q.board.end(), slots.begin() + 2);
    std::vector<Card> unseen;
    for (int s = 0; s < kSuits; ++s) {
        for (int r = 0; r < kRanks; ++r) {
            const Card c{s, r};
            if (std::find(q.own.begin(), q.own.end(), c) == q.own.end() &&
                std::find(q.board.begin(), q.board.end(), c) == q.board.end()) {
                unseen.push_back(c);
            }
        }
    }
    // Works on a copy of the slots, so one player's hole cards are not left behind for the next.
    auto valueWith = [&slots](const Card& a, const Card& b) {
        std::array<Card, 7> hand = slots;
        hand[0] = a;
        hand[1] = b;
        return evaluateCards(hand, 0).value;
    };
    const int yours = valueWith(q.own[0], q.own[1]);
    const std::size_t n = unseen.size();
    double deals = 0;
    Counted c;
    // `best` is the highest value among the opponents and `sharing` how many of them hold it. Tied
    // with one opponent you get 1/2 of the pot, tied with two 1/3.
    auto count = [&](int best, int sharing) {
        deals += 1;
        if (yours > best) {
            c.win += 1;
            c.equity += 1;
        } else if (yours == best) {
            c.tie += 1;
            c.equity += 1.0 / (sharing + 1);
        }
    };
    for (std::size_t a = 0; a < n; ++a) {
        // Starting at a + 1 takes each pair once: the 45 unseen cards give 45 * 44 / 2 = 990
        // pairs.
        for (std::size_t b = a + 1; b < n; ++b) {
            const int first = valueWith(unseen[a], unseen[b]);
            if (q.opponents.size() == 1) {
                count(first, 1);
                continue;
            }
            // The second opponent's pair comes from all unseen cards, less the first one's two:
            // 990 * 903 = 893970 deals. Each split of four cards into two hands turns up twice,
            // with the opponents swapped, which changes no share because wins, ties and deals all
            // double.
            for (std::size_t x = 0; x < n; ++x) {
                for (std::size_t y = x + 1; y < n; ++y) {
                    if (x == a || x == b || y == a || y == b) {
                        continue;
                    }
                    const int second = valueWith(unseen[x], unseen[y]);
                    // When both opponents have the same value, two of them share the best hand, so
                    // a tie with you splits the pot three ways.
                    count(std::max(first, second), first == second ? 2 : 1);
                }
            }
        }
    }
    c.win /= deals;
    c.tie /= deals;
    c.equity /= deals;
    return c;
}

TEST(OddsEngine, RiverCountedAsByHand) {
    struct Case {
        const char* own;
        const char* board;
        int opponents;
    };
    const Case cases[] = {
        {"Ah Kd", "Qs Jh 2c 7d 9s", 1},  // Ace high against every pair
        {"7c 7d", "Ks Qh 2c 3d 9h", 1},  // a small pair
        {"5h 6h", "7h 8h 2c Kd Ac", 1},  // nothing, with four hearts out
        {"Qc Qd", "Qs 4h 4c 9d 2s", 1},  // a full house; only four Fours beat it
        {"2c 3d", "Ac Ad Kh Ks Qc", 1},  // the board plays: ties everywhere
        {"Jh 10d", "9c 8s 2h 3c Kd", 2}, // a straight against two
        {"Ac 2d", "As Kd 7h 7s 3c", 2},  // two pairs Aces, many shared
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.own) + " on " + c.board);
        const OddsQuestion q = holdem(c.own, c.board, c.opponents);
        const OddsFigures f = odds(q, OddsMethod::CountEvery);
        const Counted expected = riverByHand(q);
        ASSERT_EQ(f.error, OddsError::None);
        EXPECT_TRUE(f.exact);
        // Both sides are ratios of whole counts, so only rounding may part them; a single deal
        // miscounted among 893970 would already be off by about 1e-6.
        EXPECT_NEAR(f.win, expected.win, 1e-12);
        EXPECT_NEAR(f.tie, expected.tie, 1e-12);
        EXPECT_NEAR(f.equity, expected.equity, 1e-12);
        EXPECT_EQ(f.winError, 0);
    }
}

// Heads-up with the board still to come, every card of it and every pair for
// the opponent, for the situations where suits nothing tells apart let the
// engine count one deal of each family.
Counted headsUpByHand(const OddsQuestion& q) {
    // After the flop 47 cards are unseen, after the turn 46. The function always deals one
    // opponent two hidden cards and never looks at `q.opponents`.
    std::vector<Card> unseen;
    for (int s = 0; s < kSuits; ++s) {
        for (int r = 0; r < kRanks; ++r) {
            const Card c{s, r};
            if (std::find(q.own.begin(), q.own.end(), c) == q.own.end() &&
                std::find(q.board.begin(), q.board.end(), c) == q.board.end()) {
                unseen.push_back(c);
            }
        }
    }
    // The board may hold at most five cards; with more, this unsigned subtraction would wrap round
    // to a huge number.
    const std::size_t toCome = 5 - q.board.size();
    std::vector<std::size_t> pick(toCome);
    double deals = 0;
    Counted c;
    // Every set of board cards to come, as increasing indices into `unseen`.
    const auto countBoard = [&](const std::vector<std::size_t>& chosen) {
        std::array<Card, 7> slots{};
        std::copy(q.board.begin(), q.board.end(), slots.begin() + 2);
        for (std::size_t k = 0; k < chosen.size(); ++k) {
            // The cards to come go behind those already on the board: after a flop, slots 5 and 6.
            slots[2 + q.board.size() + k] = unseen[chosen[k]];
        }
        std::array<Card, 7> mine = slots;
        mine[0] = q.own[0];
        mine[1] = q.own[1];
        const int yours = evaluateCards(mine, 0).value;
        for (std::size_t a = 0; a < unseen.size(); ++a) {
            for (std::size_t b = a + 1; b < unseen.size(); ++b) {
                // A card dealt to the board cannot also be in the opponent's hand. Leaving those
                // out brings the pairs back to 990 for each board.
                if (std::find(chosen.begin(), chosen.end(), a) != chosen.end() ||
                    std::find(chosen.begin(), chosen.end(), b) != chosen.end()) {
                    continue;
                }
                std::array<Card, 7> theirs = slots;
                theirs[0] = unseen[a];
                theirs[1] = unseen[b];
                const int v = evaluateCards(theirs, 0).value;
                deals += 1;
                c.win += yours > v ? 1 : 0;
                c.tie += yours == v ? 1 : 0;
                c.equity += yours > v ? 1 : yours == v ? 0.5 : 0;
            }
        }
    };
    std::vector<std::size_t> chosen;
    // Picks the board cards by recursion, each index above the last, so that a set is visited once
    // and not in every order: 47 * 46 / 2 = 1081 boards after a flop, 46 after a turn. It is a
    // std::function because a lambda held in `auto` cannot call itself by name.
    const std::function<void(std::size_t)> choose = [&](std::size_t from) {
        if (chosen.size() == toCome) {
            countBoard(chosen);
            return;
        }
        for (std::size_t i = from; i < unseen.size(); ++i) {
            chosen.push_back(i);
            choose(i + 1);
            // Takes the card back before trying the next, so `chosen` is as it was when the loop
            // began.
            chosen.pop_back();
        }
    };
    choose(0);
    c.win /= deals;
    c.tie /= deals;
    c.equity /= deals;
    return c;
}

TEST(OddsEngine, DealsAlikeButForTheirSuitsAreCountedOnceAndRightly) {
    struct Case {
        const char* own;
        const char* board;
        // The full number of deals, boards to come times the opponent's pairs: 46 * 990 = 45540
        // after the turn, 1081 * 990 = 1070190 after the flop.
        std::int64_t deals;
    };
    const Case cases[] = {
        {"9h 9c", "Kh Qc 5h 5c", 46 * 990}, // diamonds and spades alike
        {"Ah Kd", "Qs Jh 2c 7d", 46 * 990}, // every suit told apart
        {"Ac Kc", "Qc 7c 2c", 1081 * 990},  // diamonds, hearts and spades alike
        {"8s 7s", "Ad 6h 5c", 1081 * 990},  // nothing alike
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.own) + " on " + c.board);
        const OddsQuestion q = holdem(c.own, c.board, 1);
        const OddsFigures f = odds(q, OddsMethod::CountEvery);
        const Counted expected = headsUpByHand(q);
        ASSERT_EQ(f.error, OddsError::None);
        EXPECT_TRUE(f.exact);
        // The figure is the same whether suits are alike or not, so a deal standing for its family
        // has to count with the size of that family.
        EXPECT_EQ(f.cases, c.deals);
        EXPECT_NEAR(f.win, expected.win, 1e-12);
        EXPECT_NEAR(f.tie, expected.tie, 1e-12);
        EXPECT_NEAR(f.equity, expected.equity, 1e-12);
    }
}

TEST(OddsEngine, TheRiverHeadsUpIsCountedUnasked) {
    // No method is named, so this pins what `Best` picks when few deals are left.
    const OddsFigures f = odds(holdem("Ah Kd", "Qs Jh 2c 7d 9s", 1));
    EXPECT_TRUE(f.exact);
    EXPECT_EQ(f.cases, 990); // every pair of the 45 cards not seen
}

TEST(OddsEngine, AcesAgainstKingsBeforeTheFlop) {
    // Opponents start at 0 because the only one is added with known cards. That leaves 48 cards
    // for five board places, 1712304 boards, and `Best` is expected to sample them.
    OddsQuestion q = holdem("Ah As", "", 0);
    q.opponents.push_back(cards("Kh Ks"));
    const OddsFigures f = odds(q);
    ASSERT_EQ(f.error, OddsError::None);
    EXPECT_FALSE(f.exact);
    // Without kickers a little less than the usual 82%.
    EXPECT_NEAR(f.win, 0.81, 0.015);
    EXPECT_LE(f.winError, 0.001);
}

TEST(OddsEngine, ARoyalFlushOnTheRiverAlwaysWins) {
    // No other straight flush can be made: the Ten and Jack of spades are yours.
    const OddsFigures f = odds(holdem("10s Js", "Qs Ks As 2c 3d", 5));
    ASSERT_EQ(f.error, OddsError::None);
    EXPECT_EQ(f.win, 1.0);
    EXPECT_EQ(f.tie, 0.0);
    EXPECT_EQ(f.equity, 1.0);
    EXPECT_EQ(f.winError, 0.0);
}

TEST(OddsEngine, AHandWithNoOpponentLeftWins) {
    const OddsFigures f = odds(holdem("2c 7d", "", 0));
    EXPECT_EQ(f.win, 1.0);
    EXPECT_TRUE(f.exact);
}

TEST(OddsEngine, StudCountsTheUpCardsOfEveryOpponent) {
    // Seventh street: the opponent shows three Kings, the fourth is dead, so
    // only a full house of Kings can beat your Aces full.
    const OddsQuestion q = stud("Ac Ad Ah 5c 5d 9s 2h", {"Kc Kd Kh 3s"}, "Ks");
    const OddsFigures f = odds(q);
    ASSERT_EQ(f.error, OddsError::None);
    EXPECT_TRUE(f.exact);
    // The hidden three come from 40 cards; Kings full needs a pair among them
    // (a Three pairs with the Three shown, too).
    std::vector<Card> unseen;
    // Twelve cards are known: your seven, the four up cards and the dead King. That leaves the 40.
    const std::vector<Card> known = cards("Ac Ad Ah 5c 5d 9s 2h Kc Kd Kh 3s Ks");
    for (int s = 0; s < kSuits; ++s) {
        for (int r = 0; r < kRanks; ++r) {
            if (std::find(known.begin(), known.end(), Card{s, r}) == known.end()) {
                unseen.push_back(Card{s, r});
            }
        }
    }
    const int yours = evaluateCards(testing::sevenCards("Ac Ad Ah 5c 5d 9s 2h"), 0).value;
    double deals = 0;
    double wins = 0;
    double ties = 0;
    for (std::size_t a = 0; a < unseen.size(); ++a) {
        for (std::size_t b = a + 1; b < unseen.size(); ++b) {
            for (std::size_t c = b + 1; c < unseen.size(); ++c) {
                // The opponent's hand with the up cards written out as suit and rank, ranks
                // counting from 0 for a Two: 11 is a King, 1 a Three. They must match the up cards
                // in the question above.
                const std::array<Card, 7> theirs = {unseen[a],   unseen[b],   Card{0, 11},
                                                    Card{1, 11}, Card{2, 11}, Card{3, 1},
                                                    unseen[c]};
                const int v = evaluateCards(theirs, 0).value;
                deals += 1;
                wins += yours > v ? 1 : 0;
                ties += yours == v ? 1 : 0;
            }
        }
    }
    EXPECT_EQ(f.cases, 9880); // 40 choose 3
    EXPECT_NEAR(f.win, wins / deals, 1e-12);
    EXPECT_NEAR(f.tie, ties / deals, 1e-12);
}

TEST(OddsEngine, ImpossibleSituationsAreRefused) {
    struct Case {
        const char* what;
        OddsQuestion question;
        OddsError error;
    };
    OddsQuestion notACard = holdem("Ah Kd", "", 1);
    // Ranks run from 0 to kRanks - 1, so this is the first one past the end.
    notACard.own[1] = Card{0, kRanks};
    // The Five of spades is both an up card and a dead card, so the check must compare cards
    // across the lists, not only within one.
    OddsQuestion twiceAcross = stud("Ah Kd 2c", {"5s", "9h"}, "5s");
    OddsQuestion sixOpponents = holdem("Ah Kd", "", 6);
    OddsQuestion studBoard = stud("Ah Kd 2c", {"5s"});
    studBoard.board = cards("3c");
    OddsQuestion bigOpponent = holdem("Ah Kd", "", 0);
    bigOpponent.opponents.push_back(cards("2c 3c 4c"));
    const Case cases[] = {
        {"the same card twice", holdem("Ah Kd", "Ah 2c 3c", 1), OddsError::CardTwice},
        {"an up card seen twice", twiceAcross, OddsError::CardTwice},
        {"no such card", notACard, OddsError::NotACard},
        {"three hole cards", holdem("Ah Kd Qc", "", 1), OddsError::TooManyCards},
        {"six community cards", holdem("Ah Kd", "2c 3c 4c 5c 6c 7c", 1), OddsError::TooManyCards},
        {"an opponent with three", bigOpponent, OddsError::TooManyCards},
        {"a stud board", studBoard, OddsError::TooManyCards},
        {"six opponents", sixOpponents, OddsError::TooManyOpponents},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The check alone and the full computation must give the same error, and a refused
        // question must count no deals.
        EXPECT_EQ(checkQuestion(c.question), c.error);
        const OddsFigures f = odds(c.question);
        EXPECT_EQ(f.error, c.error);
        EXPECT_EQ(f.cases, 0);
    }
}

// Sampling agrees with counting, within three standard errors, in both games
// and on every street that can be counted in a test.
TEST(OddsEngine, SamplesAgreeWithTheCount) {
    struct Case {
        const char* what;
        OddsQuestion question;
    };
    OddsQuestion aces = holdem("Ah As", "", 0);
    aces.opponents.push_back(cards("Kh Ks"));
    OddsQuestion givenStud = stud("Qc Qd 7h 7s 2c 9d", {"Ac 4d Jh Js"});
    // Puts an Ace of spades and a Five in front of the four up cards. With six cards known on each
    // side, one card each is to come from 40 unseen: 40 * 39 = 1560 deals.
    givenStud.opponents[0].insert(givenStud.opponents[0].begin(), {Card{3, 12}, Card{2, 3}});
    const Case cases[] = {
        {"hold'em river heads-up", holdem("Ah Kd", "Qs Jh 2c 7d 9s", 1)},
        {"hold'em river against two", holdem("Jh 10d", "9c 8s 2h 3c Kd", 2)},
        {"hold'em turn heads-up", holdem("7c 7d", "Ks Qh 2c 3d", 1)},
        {"hold'em turn with a flush draw", holdem("Ah 5h", "Kh 9h 2c 3d", 1)},
        {"hold'em Aces against Kings", aces},
        {"stud sixth street heads-up", stud("Ac Kd 9h 9s 4c 2d", {"Qh Jh 10h 3h"}, "5s 6s 7s")},
        {"stud seventh street against two, one shown down",
         stud("Ac Kd 9h 9s 4c 2d 8c", {"Qh Jh 10h 3h", "2c 3c Kc Kh 4h 4s 5d"}, "5s 6s 7s")},
        {"stud with hidden cards given", givenStud},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const OddsFigures counted = odds(c.question, OddsMethod::CountEvery);
        const OddsFigures sampled = odds(c.question, OddsMethod::Sample);
        ASSERT_EQ(counted.error, OddsError::None);
        ASSERT_EQ(sampled.error, OddsError::None);
        EXPECT_FALSE(sampled.exact);
        // As many deals as the chance needs for a tenth of a point, at most kOddsSamples.
        EXPECT_LE(sampled.cases, kOddsSamples);
        EXPECT_LE(sampled.winError, 0.001);
        // A chance of 0 or 1 has no spread; the samples then hit it exactly.
        EXPECT_LE(std::abs(sampled.win - counted.win), 3 * sampled.winError + 1e-12);
        EXPECT_LE(std::abs(sampled.tie - counted.tie), 3 * sampled.tieError + 1e-12);
        EXPECT_LE(std::abs(sampled.equity - counted.equity), 3 * sampled.equityError + 1e-12);
    }
}

TEST(OddsEngine, TheSameSeedGivesTheSameFiguresOnAnyNumberOfThreads) {
    const OddsQuestion q = stud("Ah Kd 2c", {"5s", "9h", "Qc", "Jd", "3h"});
    const OddsFigures one = odds(q, OddsMethod::Best, 1, 7);
    EXPECT_FALSE(one.exact);
    // Compares whole figures for equality, so neither the split of the work nor the order in which
    // threads finish may change even the last digit of a sum.
    EXPECT_EQ(odds(q, OddsMethod::Best, 5, 7), one);
    EXPECT_EQ(odds(q, OddsMethod::Best, 0, 7), one);
    // Another seed must move the figures; otherwise the equalities above would also hold for an
    // engine that ignored the seed.
    EXPECT_NE(odds(q, OddsMethod::Best, 0, 8), one);
}

// The Odds window and a test, or two windows, may ask at the same moment.
TEST(OddsEngine, QuestionsAskedAtOnceGetTheirOwnFigures) {
    const std::vector<OddsQuestion> questions = {
        holdem("Ah Kd", "", 5), holdem("Ah 5h", "Kh 9h 2c", 1),
        stud("Qc Qd 6h", {"As", "4c", "9d", "Jh", "7s"}), holdem("10s 9s", "8s 7d 2c 2h", 3)};
    std::vector<OddsFigures> alone;
    for (const OddsQuestion& q : questions) {
        alone.push_back(odds(q, OddsMethod::Best, 1));
    }
    // Sized before the threads start, so each one writes only its own element and the vector never
    // moves under them.
    std::vector<OddsFigures> together(questions.size());
    {
        std::vector<std::jthread> askers;
        for (std::size_t i = 0; i < questions.size(); ++i) {
            // `i` is captured by value because the loop goes on changing it while the threads run.
            askers.emplace_back([&, i] {
                for (int round = 0; round < 3; ++round) {
                    together[i] = odds(questions[i]);
                }
            });
        }
    }
    // The inner block has ended by now, and leaving it joins the threads, so every answer is in
    // place. `alone` was computed on one thread, so this also relies on the thread count not
    // mattering.
    EXPECT_EQ(together, alone);
}

// A chance near one half needs every sample for a tenth of a point; a chance
// near nothing needs few.
TEST(OddsEngine, SamplesAsManyDealsAsTheChanceNeeds) {
    // The usual standard error of a share p over n deals is sqrt(p * (1 - p) / n). For 0.001, p =
    // 0.5 takes 250000 deals and p = 0.1 only 90000.
    OddsQuestion evenMoney = holdem("Ah Kd", "", 0);
    evenMoney.opponents.push_back(cards("Qs Qc"));
    const OddsFigures even = odds(evenMoney, OddsMethod::Sample);
    EXPECT_EQ(even.cases, kOddsSamples);
    EXPECT_LE(even.winError, 0.001);

    OddsQuestion hopeless = holdem("2c 7d", "", 0);
    hopeless.opponents.push_back(cards("Ac Ad"));
    const OddsFigures slim = odds(hopeless, OddsMethod::Sample);
    // By that formula, half the deals of an even chance are enough once p is below about 0.146,
    // and a Seven and a Two against Aces wins less often than that.
    EXPECT_LT(slim.cases, kOddsSamples / 2);
    EXPECT_LE(slim.winError, 0.001);
}

TEST(OddsEngine, ARequestedStopEndsTheWork) {
    std::stop_source stop;
    // The stop is asked for before the work starts, so the result does not hang on timing. The
    // call goes straight to computeOdds because the `odds` helper takes no stop token.
    stop.request_stop();
    const OddsFigures f = computeOdds(holdem("Ah Kd", "", 5), {}, stop.get_token());
    EXPECT_EQ(f.error, OddsError::Cancelled);
}

} // namespace
} // namespace trelvane
