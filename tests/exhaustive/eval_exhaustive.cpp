// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Values all 133,784,560 seven-card hands of one deck. Checks that each value is
// one the game's value code allows for real cards, and that each hand falls in the
// category that the best five of its seven cards make by plain poker rules, with
// the Ace only high; and that the table lookup gives every hand the value and
// the three flags of the slot-by-slot reading, in the slots' order as dealt and
// in reverse. Prints the category counts and how long the valuing took.

#include "eval/evaluator.h"
#include "eval/slot_by_slot.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <gtest/gtest.h>
#include <iomanip>
#include <iostream>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace trelvane {
namespace {

enum Category {
    HighCard,
    OnePair,
    TwoPairs,
    ThreeOfAKind,
    Straight,
    Flush,
    FullHouse,
    FourOfAKind,
    StraightFlush,
    kCategories
};

constexpr const char* kCategoryNames[kCategories] = {
    "high card", "one pair",   "two pairs",      "three of a kind", "straight",
    "flush",     "full house", "four of a kind", "straight flush"};

using Counts = std::array<std::int64_t, kCategories>;
using Hand = std::array<Card, 7>;

constexpr int kHands = 133'784'560;

// The values a hand of seven real cards can have, by category.
struct ValueRange {
    int low;
    int high;
};
constexpr ValueRange kAllowed[kCategories] = {{7, 12},    {100, 112}, {201, 212},
                                              {300, 312}, {404, 412}, {454, 462},
                                              {500, 512}, {800, 812}, {1000, 1000}};

Category categoryOfValue(int value) {
    for (int c = kCategories - 1; c >= 0; --c) {
        if (value >= kAllowed[c].low) {
            return static_cast<Category>(c);
        }
    }
    return HighCard;
}

bool allowed(int value) {
    return std::any_of(std::begin(kAllowed), std::end(kAllowed),
                       [value](ValueRange r) { return value >= r.low && value <= r.high; });
}

// Plain poker categories of five cards, except that Ace-Two-Three-Four-Five is
// no straight.
Category fiveCardCategory(const std::array<Card, 5>& five) {
    std::array<int, kRanks> count{};
    bool oneSuit = true;
    int low = kRanks;
    int high = -1;
    for (const Card& c : five) {
        ++count[static_cast<std::size_t>(c.rank)];
        oneSuit = oneSuit && c.suit == five[0].suit;
        low = std::min(low, c.rank);
        high = std::max(high, c.rank);
    }
    std::array<int, kRanks> shape = count;
    std::sort(shape.begin(), shape.end(), std::greater<>());
    const bool inARow = shape[0] == 1 && high - low == 4;
    if (inARow && oneSuit) {
        return StraightFlush;
    }
    if (shape[0] == 4) {
        return FourOfAKind;
    }
    if (shape[0] == 3 && shape[1] == 2) {
        return FullHouse;
    }
    if (oneSuit) {
        return Flush;
    }
    if (inARow) {
        return Straight;
    }
    if (shape[0] == 3) {
        return ThreeOfAKind;
    }
    if (shape[0] == 2) {
        return shape[1] == 2 ? TwoPairs : OnePair;
    }
    return HighCard;
}

// The best category among the 21 ways of leaving two cards out.
Category bestOfTwentyOne(const Hand& hand) {
    Category best = HighCard;
    for (int skipA = 0; skipA < 7; ++skipA) {
        for (int skipB = skipA + 1; skipB < 7; ++skipB) {
            std::array<Card, 5> five{};
            std::size_t n = 0;
            for (int k = 0; k < 7; ++k) {
                if (k != skipA && k != skipB) {
                    five[n++] = hand[static_cast<std::size_t>(k)];
                }
            }
            best = std::max(best, fiveCardCategory(five));
        }
    }
    return best;
}

// Calls visit(hand) for every hand whose first card is `first`, the cards in
// increasing deck order.
template <typename Visit>
void forEachHandFrom(int first, Visit&& visit) {
    Hand h{};
    h[0] = cardOfPicture(first);
    for (int b = first + 1; b < 52; ++b) {
        h[1] = cardOfPicture(b);
        for (int c = b + 1; c < 52; ++c) {
            h[2] = cardOfPicture(c);
            for (int d = c + 1; d < 52; ++d) {
                h[3] = cardOfPicture(d);
                for (int e = d + 1; e < 52; ++e) {
                    h[4] = cardOfPicture(e);
                    for (int f = e + 1; f < 52; ++f) {
                        h[5] = cardOfPicture(f);
                        for (int g = f + 1; g < 52; ++g) {
                            h[6] = cardOfPicture(g);
                            visit(h);
                        }
                    }
                }
            }
        }
    }
}

struct Census {
    std::array<std::int64_t, kStraightFlush + 1> byValue{};
    std::int64_t hands = 0;
    std::int64_t disallowed = 0;
    double seconds = 0;
};

// The valuing alone, on one core, as the game would run it.
Census valueEveryHand() {
    Census census;
    const auto start = std::chrono::steady_clock::now();
    for (int first = 0; first < 52 - 6; ++first) {
        forEachHandFrom(first, [&census](const Hand& hand) {
            const int value = evaluateCards(hand, 1).value;
            if (value >= 0 && value <= kStraightFlush) {
                ++census.byValue[static_cast<std::size_t>(value)];
            } else {
                ++census.disallowed;
            }
            ++census.hands;
        });
    }
    census.seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return census;
}

struct BruteForce {
    Counts counts{};
    std::int64_t disagreements = 0;
    std::vector<Hand> examples;
};

// The independent categoriser on every core, comparing hand by hand.
BruteForce categoriseEveryHand() {
    BruteForce total;
    std::mutex merge;
    std::atomic<int> nextFirst{0};
    const unsigned threads = std::max(1u, std::thread::hardware_concurrency());
    std::vector<std::thread> workers;
    for (unsigned t = 0; t < threads; ++t) {
        workers.emplace_back([&] {
            BruteForce mine;
            for (int first = nextFirst++; first < 52 - 6; first = nextFirst++) {
                forEachHandFrom(first, [&mine](const Hand& hand) {
                    const Category expected = bestOfTwentyOne(hand);
                    ++mine.counts[expected];
                    if (categoryOfValue(evaluateCards(hand, 1).value) != expected) {
                        ++mine.disagreements;
                        if (mine.examples.size() < 5) {
                            mine.examples.push_back(hand);
                        }
                    }
                });
            }
            const std::lock_guard lock(merge);
            for (int c = 0; c < kCategories; ++c) {
                total.counts[c] += mine.counts[c];
            }
            total.disagreements += mine.disagreements;
            total.examples.insert(total.examples.end(), mine.examples.begin(), mine.examples.end());
        });
    }
    for (std::thread& w : workers) {
        w.join();
    }
    return total;
}

std::string describe(const Hand& hand) {
    constexpr const char* kRank[] = {"2", "3",  "4", "5", "6", "7", "8",
                                     "9", "10", "J", "Q", "K", "A"};
    constexpr const char* kSuit = "cdhs";
    std::string text;
    for (const Card& c : hand) {
        text += std::string(kRank[c.rank]) + kSuit[c.suit] + ' ';
    }
    return text + "-> " + std::to_string(evaluateCards(hand, 1).value);
}

bool sameEvaluation(const Evaluation& a, const Evaluation& b) {
    return a.value == b.value && a.straightDraw == b.straightDraw && a.flushDraw == b.flushDraw &&
           a.twoSuited == b.twoSuited;
}

struct Disagreements {
    std::int64_t count = 0;
    std::vector<Hand> examples;

    void add(const Hand& hand) {
        ++count;
        if (examples.size() < 5) {
            examples.push_back(hand);
        }
    }
};

// The slot order matters to the two-suited flag of a flush, so each hand is
// checked as dealt and reversed; valueOfCards must give the same value.
void compareWithTheReading(const Hand& hand, Disagreements& found) {
    Hand reversed = hand;
    std::reverse(reversed.begin(), reversed.end());
    for (const Hand& slots : {hand, reversed}) {
        const Evaluation fast = evaluateCards(slots, 1);
        if (!sameEvaluation(fast, evaluateSlotBySlot(slots, 1)) ||
            valueOfCards(slots) != fast.value) {
            found.add(slots);
        }
    }
}

TEST(EveryHand, GetsTheValueAndFlagsOfTheSlotBySlotReading) {
    Disagreements total;
    std::mutex merge;
    std::atomic<int> nextFirst{0};
    const unsigned threads = std::max(1u, std::thread::hardware_concurrency());
    std::vector<std::thread> workers;
    for (unsigned t = 0; t < threads; ++t) {
        workers.emplace_back([&] {
            Disagreements mine;
            for (int first = nextFirst++; first < 52 - 6; first = nextFirst++) {
                forEachHandFrom(first,
                                [&mine](const Hand& hand) { compareWithTheReading(hand, mine); });
            }
            const std::lock_guard lock(merge);
            total.count += mine.count;
            total.examples.insert(total.examples.end(), mine.examples.begin(), mine.examples.end());
        });
    }
    for (std::thread& w : workers) {
        w.join();
    }
    EXPECT_EQ(total.count, 0);
    for (const Hand& hand : total.examples) {
        ADD_FAILURE() << describe(hand) << " (slot by slot " << evaluateSlotBySlot(hand, 1).value
                      << ")";
    }
}

TEST(EveryHand, IsValuedWithinItsCategoryAsTheBestFiveCardsMakeIt) {
    const Census census = valueEveryHand();
    std::cout << "valued " << census.hands << " hands in " << std::fixed << std::setprecision(2)
              << census.seconds << " s on one core\n";
    ASSERT_EQ(census.hands, kHands);
    EXPECT_EQ(census.disallowed, 0);

    Counts byCategory{};
    std::set<int> unreached;
    for (int value = 0; value <= kStraightFlush; ++value) {
        const std::int64_t n = census.byValue[static_cast<std::size_t>(value)];
        if (n > 0) {
            EXPECT_TRUE(allowed(value)) << value << " occurs " << n << " times";
            byCategory[categoryOfValue(value)] += n;
        } else if (allowed(value)) {
            unreached.insert(value);
        }
    }
    // A flush topped by a Six can only be Two to Six of one suit: a straight flush.
    EXPECT_EQ(unreached, std::set<int>{454});

    const BruteForce brute = categoriseEveryHand();
    EXPECT_EQ(brute.disagreements, 0);
    for (const Hand& hand : brute.examples) {
        ADD_FAILURE() << describe(hand);
    }
    std::cout << std::setw(16) << "category" << std::setw(12) << "evaluator" << std::setw(12)
              << "best of 21" << '\n';
    for (int c = kCategories - 1; c >= 0; --c) {
        std::cout << std::setw(16) << kCategoryNames[c] << std::setw(12) << byCategory[c]
                  << std::setw(12) << brute.counts[c] << '\n';
        EXPECT_EQ(byCategory[c], brute.counts[c]) << kCategoryNames[c];
    }
}

} // namespace
} // namespace trelvane
