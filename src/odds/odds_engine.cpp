// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "odds/odds_engine.h"

#include "eval/evaluator.h"
#include "odds/odds_random.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstddef>
#include <limits>
#include <thread>

namespace trelvane {

namespace {

constexpr std::size_t kMostSeats = 6;
constexpr std::size_t kBoardCards = 5;

// Ties share the pot; in sixtieths every share of up to six seats is whole,
// so that sums do not depend on the order they were added in.
constexpr std::int64_t kWholePot = 60;

// Counting every case is chosen while it costs at most this many evaluations
// (a few times what the samples cost): the river and the turn heads-up, stud's
// last streets against one or two.
constexpr std::int64_t kMostExactEvaluations = 1'500'000;

// Samples come in blocks, each with a generator seeded from its number, and any
// thread may take any block.
constexpr std::int64_t kBlockSamples = 512;
constexpr std::int64_t kBlocks = kOddsSamples / kBlockSamples;
static_assert(kBlocks * kBlockSamples == kOddsSamples);

constexpr std::size_t handSize(Variant variant) {
    return variant == Variant::TexasHoldem ? 2 : 7;
}

constexpr bool isCard(const Card& card) {
    return card.suit >= 0 && card.suit < kSuits && card.rank >= 0 && card.rank < kRanks;
}

std::vector<Card> allKnown(const OddsQuestion& q) {
    std::vector<Card> known(q.own);
    known.insert(known.end(), q.board.begin(), q.board.end());
    for (const auto& seen : q.opponents) {
        known.insert(known.end(), seen.begin(), seen.end());
    }
    known.insert(known.end(), q.dead.begin(), q.dead.end());
    return known;
}

// A slot a card still to come goes to: a seat's, or the board's (seat -1).
struct Target {
    int seat;
    int slot;
};

// The showdown as far as it is known, and which slots the unseen cards fill.
// Targets are grouped, the board's first, then each seat's in seat order; the
// cards of one group are interchangeable, so exact counting takes each set once.
struct Layout {
    bool holdem = true;
    int seats = 1; // you first, then the opponents still in
    std::array<std::array<Card, 7>, kMostSeats> hands{};
    std::array<Card, 7> board{}; // Texas hold'em: slots 2 to 6, as the evaluator reads it
    std::vector<Target> targets;
    std::vector<int> groupSizes;
    std::vector<Card> unseen;
};

void addGroup(Layout& layout, int seat, int firstSlot, int lastSlot) {
    if (firstSlot > lastSlot) {
        return;
    }
    for (int slot = firstSlot; slot <= lastSlot; ++slot) {
        layout.targets.push_back(Target{seat, slot});
    }
    layout.groupSizes.push_back(lastSlot - firstSlot + 1);
}

Layout layoutOf(const OddsQuestion& q) {
    Layout layout;
    layout.holdem = q.variant == Variant::TexasHoldem;
    layout.seats = static_cast<int>(q.opponents.size()) + 1;
    const int size = static_cast<int>(handSize(q.variant));
    if (layout.holdem) {
        for (std::size_t k = 0; k < q.board.size(); ++k) {
            layout.board[kBoardFirstSlot + k] = q.board[k];
        }
        addGroup(layout, -1, kBoardFirstSlot + static_cast<int>(q.board.size()),
                 kBoardFirstSlot + static_cast<int>(kBoardCards) - 1);
    }
    for (int seat = 0; seat < layout.seats; ++seat) {
        const std::vector<Card>& seen =
            seat == 0 ? q.own : q.opponents[static_cast<std::size_t>(seat - 1)];
        std::copy(seen.begin(), seen.end(), layout.hands[static_cast<std::size_t>(seat)].begin());
        addGroup(layout, seat, static_cast<int>(seen.size()), size - 1);
    }
    std::array<bool, kDeckSize> seen{};
    for (const Card& card : allKnown(q)) {
        seen[static_cast<std::size_t>(pictureOf(card))] = true;
    }
    for (int picture = 0; picture < kDeckSize; ++picture) {
        if (!seen[static_cast<std::size_t>(picture)]) {
            layout.unseen.push_back(Card{picture / kRanks, picture % kRanks});
        }
    }
    return layout;
}

// Sums that do not depend on the order they were added in.
struct Tally {
    std::int64_t cases = 0;
    std::int64_t wins = 0;
    std::int64_t ties = 0;
    std::int64_t share = 0;        // in sixtieths of the pot
    std::int64_t shareSquared = 0; // for the spread of the equity

    void add(const Tally& other) {
        cases += other.cases;
        wins += other.wins;
        ties += other.ties;
        share += other.share;
        shareSquared += other.shareSquared;
    }
};

// One deal being completed: the known cards with the unseen ones placed.
class Showdown {
public:
    explicit Showdown(const Layout& layout)
        : layout_(layout), hands_(layout.hands), board_(layout.board) {}

    void place(const Target& target, const Card& card) {
        if (target.seat < 0) {
            board_[static_cast<std::size_t>(target.slot)] = card;
        } else {
            hands_[static_cast<std::size_t>(target.seat)][static_cast<std::size_t>(target.slot)] =
                card;
        }
    }

    // Counts the deal as it stands: your value against the best of the others.
    void count(Tally& tally) const {
        const int yours = value(0);
        int best = std::numeric_limits<int>::min();
        int sharing = 1;
        for (int seat = 1; seat < layout_.seats; ++seat) {
            const int v = value(seat);
            if (v > best) {
                best = v;
                sharing = 1;
            } else if (v == best) {
                ++sharing;
            }
        }
        ++tally.cases;
        if (yours > best) {
            ++tally.wins;
            tally.share += kWholePot;
            tally.shareSquared += kWholePot * kWholePot;
        } else if (yours == best) {
            const std::int64_t part = kWholePot / (sharing + 1);
            ++tally.ties;
            tally.share += part;
            tally.shareSquared += part * part;
        }
    }

private:
    int value(int seat) const {
        const auto& hand = hands_[static_cast<std::size_t>(seat)];
        if (!layout_.holdem) {
            return evaluateCards(hand, 0).value;
        }
        std::array<Card, 7> cards = board_;
        cards[0] = hand[0];
        cards[1] = hand[1];
        return evaluateCards(cards, 0).value;
    }

    const Layout& layout_;
    std::array<std::array<Card, 7>, kMostSeats> hands_;
    std::array<Card, 7> board_;
};

std::int64_t choose(std::int64_t n, std::int64_t k) {
    std::int64_t c = 1;
    for (std::int64_t i = 1; i <= k; ++i) {
        c = c * (n - k + i) / i;
    }
    return c;
}

// How many different deals complete the table, or -1 when more than `limit`.
std::int64_t dealsToCount(const Layout& layout, std::int64_t limit) {
    std::int64_t deals = 1;
    std::int64_t left = static_cast<std::int64_t>(layout.unseen.size());
    for (int size : layout.groupSizes) {
        const std::int64_t ways = choose(left, size);
        if (ways > limit || deals > limit / ways) {
            return -1;
        }
        deals *= ways;
        left -= size;
    }
    return deals;
}

// A thread takes longer to start than this many evaluations take: smaller
// jobs are not worth one more.
constexpr std::int64_t kEvaluationsPerThread = 4'000;

int threadCount(const OddsOptions& options, std::int64_t evaluations) {
    const int cores = options.threads > 0
                          ? options.threads
                          : std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    return static_cast<int>(
        std::clamp<std::int64_t>(evaluations / kEvaluationsPerThread, 1, cores));
}

// Runs `work(tally)` on `threads` threads, this one among them, and adds up
// what they counted.
template <typename Work>
Tally onThreads(int threads, Work work) {
    std::vector<Tally> tallies(static_cast<std::size_t>(threads));
    {
        std::vector<std::jthread> helpers;
        helpers.reserve(static_cast<std::size_t>(threads - 1));
        for (int i = 1; i < threads; ++i) {
            helpers.emplace_back(
                [&work, &tallies, i] { work(tallies[static_cast<std::size_t>(i)]); });
        }
        work(tallies[0]);
    }
    Tally total;
    for (const Tally& t : tallies) {
        total.add(t);
    }
    return total;
}

// Exact counting: every set of cards for each group in turn, from the cards no
// earlier group took.
class Enumeration {
public:
    explicit Enumeration(const Layout& layout) : layout_(layout) {}

    // The choices for the first group, which the threads share out.
    std::vector<std::uint64_t> firstChoices() const {
        std::vector<std::uint64_t> choices;
        if (layout_.groupSizes.empty()) {
            choices.push_back(0);
            return choices;
        }
        collect(0, layout_.groupSizes[0], 0, choices);
        return choices;
    }

    // Counts every deal that starts with the first group's cards `taken`.
    void countFrom(std::uint64_t taken, Tally& tally) const {
        Showdown deal(layout_);
        std::size_t target = 0;
        if (!layout_.groupSizes.empty()) {
            for (std::size_t i = 0; i < layout_.unseen.size(); ++i) {
                if (taken & bit(i)) {
                    deal.place(layout_.targets[target++], layout_.unseen[i]);
                }
            }
        }
        walk(1, target, 0, taken, deal, tally);
    }

private:
    static constexpr std::uint64_t bit(std::size_t i) { return std::uint64_t{1} << i; }

    void collect(std::size_t from, int left, std::uint64_t taken,
                 std::vector<std::uint64_t>& choices) const {
        if (left == 0) {
            choices.push_back(taken);
            return;
        }
        for (std::size_t i = from; i + static_cast<std::size_t>(left) <= layout_.unseen.size();
             ++i) {
            collect(i + 1, left - 1, taken | bit(i), choices);
        }
    }

    // Fills group `group` from its target `target` on, with cards at index
    // `from` or later; then the next group, from the first card again.
    void walk(std::size_t group, std::size_t target, std::size_t from, std::uint64_t taken,
              Showdown& deal, Tally& tally) const {
        if (target == layout_.targets.size()) {
            deal.count(tally);
            return;
        }
        std::size_t groupEnd = 0;
        for (std::size_t g = 0; g <= group; ++g) {
            groupEnd += static_cast<std::size_t>(layout_.groupSizes[g]);
        }
        const std::size_t left = groupEnd - target;
        for (std::size_t i = from; i < layout_.unseen.size(); ++i) {
            if (taken & bit(i)) {
                continue;
            }
            if (layout_.unseen.size() - i < left) {
                break;
            }
            deal.place(layout_.targets[target], layout_.unseen[i]);
            if (target + 1 == groupEnd) {
                walk(group + 1, target + 1, 0, taken | bit(i), deal, tally);
            } else {
                walk(group, target + 1, i + 1, taken | bit(i), deal, tally);
            }
        }
    }

    const Layout& layout_;
};

Tally countEveryDeal(const Layout& layout, int threads, const std::stop_token& stop) {
    const Enumeration enumeration(layout);
    const std::vector<std::uint64_t> choices = enumeration.firstChoices();
    std::atomic<std::size_t> next{0};
    return onThreads(threads, [&](Tally& tally) {
        // One choice of the first cards at a time, so that a stop is seen soon.
        for (;;) {
            const std::size_t choice = next.fetch_add(1);
            if (choice >= choices.size() || stop.stop_requested()) {
                return;
            }
            enumeration.countFrom(choices[choice], tally);
        }
    });
}

void sampleBlock(const Layout& layout, std::uint64_t seed, std::int64_t block, Tally& tally) {
    OddsRandom random(seed ^ (0xd1b54a32d192ed03ULL * static_cast<std::uint64_t>(block + 1)));
    std::vector<Card> deck(layout.unseen);
    const int unseen = static_cast<int>(deck.size());
    const std::size_t needed = layout.targets.size();
    Showdown deal(layout);
    for (std::int64_t sample = 0; sample < kBlockSamples; ++sample) {
        // A partial shuffle: each card to come is drawn from those not yet drawn.
        for (std::size_t i = 0; i < needed; ++i) {
            const auto j = i + static_cast<std::size_t>(random.below(unseen - static_cast<int>(i)));
            std::swap(deck[i], deck[j]);
            deal.place(layout.targets[i], deck[i]);
        }
        deal.count(tally);
    }
}

Tally sampleDeals(const Layout& layout, std::uint64_t seed, int threads,
                  const std::stop_token& stop) {
    std::atomic<std::int64_t> next{0};
    return onThreads(threads, [&](Tally& tally) {
        for (;;) {
            const std::int64_t block = next.fetch_add(1);
            if (block >= kBlocks || stop.stop_requested()) {
                return;
            }
            sampleBlock(layout, seed, block, tally);
        }
    });
}

// The standard error of a mean of values whose sum and sum of squares are given.
double standardError(double sum, double sumSquared, double n) {
    const double mean = sum / n;
    const double variance = std::max(0.0, sumSquared / n - mean * mean);
    return std::sqrt(variance / n);
}

OddsFigures figuresOf(const Tally& t, bool exact) {
    OddsFigures f;
    const auto n = static_cast<double>(t.cases);
    f.exact = exact;
    f.cases = t.cases;
    f.win = static_cast<double>(t.wins) / n;
    f.tie = static_cast<double>(t.ties) / n;
    const double whole = static_cast<double>(kWholePot);
    f.equity = static_cast<double>(t.share) / whole / n;
    if (!exact) {
        f.winError = std::sqrt(f.win * (1 - f.win) / n);
        f.tieError = std::sqrt(f.tie * (1 - f.tie) / n);
        f.equityError = standardError(static_cast<double>(t.share) / whole,
                                      static_cast<double>(t.shareSquared) / (whole * whole), n);
    }
    return f;
}

} // namespace

OddsError checkQuestion(const OddsQuestion& q) {
    if (q.opponents.size() > kMostSeats - 1) {
        return OddsError::TooManyOpponents;
    }
    const std::size_t size = handSize(q.variant);
    const std::size_t boardSize = q.variant == Variant::TexasHoldem ? kBoardCards : 0;
    const bool handTooBig = std::any_of(q.opponents.begin(), q.opponents.end(),
                                        [size](const auto& seen) { return seen.size() > size; });
    if (q.own.size() > size || q.board.size() > boardSize || handTooBig) {
        return OddsError::TooManyCards;
    }
    const std::vector<Card> known = allKnown(q);
    if (!std::all_of(known.begin(), known.end(), isCard)) {
        return OddsError::NotACard;
    }
    std::array<bool, kDeckSize> seen{};
    for (const Card& card : known) {
        auto& once = seen[static_cast<std::size_t>(pictureOf(card))];
        if (once) {
            return OddsError::CardTwice;
        }
        once = true;
    }
    // The cards still to come must be in the deck.
    std::size_t inHands = q.own.size() + q.board.size();
    for (const auto& seen : q.opponents) {
        inHands += seen.size();
    }
    const std::size_t toCome = size * (q.opponents.size() + 1) + boardSize - inHands;
    if (toCome > static_cast<std::size_t>(kDeckSize) - known.size()) {
        return OddsError::TooManyCards;
    }
    return OddsError::None;
}

OddsFigures computeOdds(const OddsQuestion& question, const OddsOptions& options,
                        std::stop_token stop) {
    if (const OddsError error = checkQuestion(question); error != OddsError::None) {
        return OddsFigures{.error = error};
    }
    if (question.opponents.empty()) {
        return OddsFigures{.win = 1, .equity = 1, .exact = true, .cases = 1};
    }
    const Layout layout = layoutOf(question);
    const std::int64_t limit = kMostExactEvaluations / layout.seats;
    const std::int64_t deals = dealsToCount(layout, limit);
    const bool exact = options.method == OddsMethod::CountEvery ||
                       (options.method == OddsMethod::Best && deals >= 0);
    const std::int64_t evaluations = (exact && deals >= 0 ? deals
                                      : exact             ? kMostExactEvaluations
                                                          : kOddsSamples) *
                                     layout.seats;
    const int threads = threadCount(options, evaluations);
    const Tally tally = exact ? countEveryDeal(layout, threads, stop)
                              : sampleDeals(layout, options.seed, threads, stop);
    if (stop.stop_requested()) {
        return OddsFigures{.error = OddsError::Cancelled};
    }
    return figuresOf(tally, exact);
}

} // namespace trelvane
