// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "odds/odds_engine.h"

#include "eval/card_counts.h"
#include "odds/odds_random.h"
#include "odds/odds_tally.h"
#include "odds/shared_count.h"
#include "odds/suit_symmetry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <memory>
#include <thread>
#include <utility>

namespace trelvane {

namespace {

constexpr std::size_t kMostSeats = 6;
constexpr std::size_t kBoardCards = 5;

// Ties share the pot; in sixtieths every share of up to six seats is whole,
// so that sums do not depend on the order they were added in.
constexpr std::int64_t kWholePot = 60;

// Counting every case is chosen while it costs at most this many evaluations,
// about what the samples of six seats cost: the river against any number, the
// turn against up to three, the flop heads-up, stud's last streets.
constexpr std::int64_t kMostExactEvaluations = 2'000'000;

// Samples come in blocks, each with a generator seeded from its number, and any
// thread may take any block.
constexpr std::int64_t kBlockSamples = 512;
constexpr std::int64_t kBlocks = kOddsSamples / kBlockSamples;
static_assert(kBlocks * kBlockSamples == kOddsSamples);

// Sampling stops once the standard error of Win is at most this: after the
// first blocks, as many more as the chance seen so far needs, and at the latest
// after kOddsSamples, which is enough for a chance of one half.
constexpr double kWinErrorWanted = 0.001;
constexpr std::int64_t kFirstBlocks = 64;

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

// The places cards go to: the board first, then each seat in seat order.
constexpr std::size_t kPlaces = kMostSeats + 1;

// The showdown as far as it is known, and how many unseen cards each place
// still takes. The cards still to come are dealt in place order; the cards of
// one place are interchangeable, so exact counting takes each set once.
struct Layout {
    bool holdem = true;
    int seats = 1; // you first, then the opponents still in
    std::array<CardCounts, kPlaces> known{};
    std::array<int, kPlaces> toCome{};
    std::size_t cardsToCome = 0;
    std::vector<int> groupSizes; // the places that take cards, in order
    std::vector<Card> unseen;
    std::vector<CardCounts> unseenCounts;
};

void addPlace(Layout& layout, std::size_t place, const std::vector<Card>& seen, int size) {
    for (const Card& card : seen) {
        layout.known[place] += CardCounts::of(card);
    }
    const int toCome = size - static_cast<int>(seen.size());
    layout.toCome[place] = toCome;
    layout.cardsToCome += static_cast<std::size_t>(toCome);
    if (toCome > 0) {
        layout.groupSizes.push_back(toCome);
    }
}

Layout layoutOf(const OddsQuestion& q) {
    Layout layout;
    layout.holdem = q.variant == Variant::TexasHoldem;
    layout.seats = static_cast<int>(q.opponents.size()) + 1;
    const int size = static_cast<int>(handSize(q.variant));
    addPlace(layout, 0, q.board, layout.holdem ? static_cast<int>(kBoardCards) : 0);
    for (int seat = 0; seat < layout.seats; ++seat) {
        addPlace(layout, static_cast<std::size_t>(seat + 1),
                 seat == 0 ? q.own : q.opponents[static_cast<std::size_t>(seat - 1)], size);
    }
    std::array<bool, kDeckSize> seen{};
    for (const Card& card : allKnown(q)) {
        seen[static_cast<std::size_t>(pictureOf(card))] = true;
    }
    for (int picture = 0; picture < kDeckSize; ++picture) {
        if (!seen[static_cast<std::size_t>(picture)]) {
            layout.unseen.push_back(cardOfPicture(picture));
            layout.unseenCounts.push_back(CardCounts::of(layout.unseen.back()));
        }
    }
    return layout;
}

using Tally = OddsTally;

// Each seat's share of a pot split among so many seats, in sixtieths.
constexpr std::array<std::int64_t, kMostSeats + 1> kShareOf = {0, 60, 30, 20, 15, 12, 10};

// What valuing a deal reads, copied out of the layout once for many deals so
// that nothing is looked up twice.
struct DealShape {
    std::array<CardCounts, kPlaces> known;
    std::array<int, kPlaces> toCome;
    int seats;
    const CardCounts* unseen;

    explicit DealShape(const Layout& layout)
        : known(layout.known), toCome(layout.toCome), seats(layout.seats),
          unseen(layout.unseenCounts.data()) {}
};

// Counts one deal: your value against the best of the others. `drawn` holds the
// unseen cards still to come, in place order. Who wins is as good as random, so
// the values are compared without branches that would mostly guess wrong.
void countDeal(const DealShape& shape, const std::uint8_t* drawn, Tally& tally) {
    CardCounts board = shape.known[0];
    for (int k = 0; k < shape.toCome[0]; ++k) {
        board += shape.unseen[*drawn++];
    }
    const auto value = [&](std::size_t place) {
        CardCounts hand = shape.known[place] + board;
        for (int k = 0; k < shape.toCome[place]; ++k) {
            hand += shape.unseen[*drawn++];
        }
        return hand.value();
    };
    const int yours = value(1);
    int best = std::numeric_limits<int>::min();
    int sharing = 1; // you, when you tie
    for (std::size_t place = 2; place <= static_cast<std::size_t>(shape.seats); ++place) {
        const int v = value(place);
        sharing = v > best ? 1 : sharing + (v == best ? 1 : 0);
        best = std::max(best, v);
    }
    const bool win = yours > best;
    const bool tie = yours == best;
    const std::int64_t part = win   ? kWholePot
                              : tie ? kShareOf[static_cast<std::size_t>(sharing + 1)]
                                    : 0;
    ++tally.cases;
    tally.wins += win ? 1 : 0;
    tally.ties += tie ? 1 : 0;
    tally.share += part;
    tally.shareSquared += part * part;
}

// One deal being completed card by card, for exact counting.
class Showdown {
public:
    explicit Showdown(const Layout& layout) : shape_(layout) {}

    void place(std::size_t target, std::size_t unseenCard) {
        placed_[target] = static_cast<std::uint8_t>(unseenCard);
    }

    void count(Tally& tally) const { countDeal(shape_, placed_.data(), tally); }

private:
    DealShape shape_;
    std::array<std::uint8_t, kPlaces * 7> placed_{};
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

// How many sets of cards the first group to come can take.
std::int64_t firstSets(const Layout& layout) {
    return layout.groupSizes.empty()
               ? 1
               : choose(static_cast<std::int64_t>(layout.unseen.size()), layout.groupSizes[0]);
}

// Waking a worker, and counting again the part a late one leaves behind, cost
// the asking thread about this many evaluations on a busy machine: smaller
// shares are not worth one more worker (odds_bench, busy and not).
constexpr std::int64_t kEvaluationsPerThread = 12'000;

// Asking the system costs as much as counting a small question: once is enough.
int coreCount() {
    static const int cores = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    return cores;
}

int threadCount(const OddsOptions& options, std::int64_t evaluations) {
    const int cores = options.threads > 0 ? options.threads : coreCount();
    return static_cast<int>(
        std::clamp<std::int64_t>(evaluations / kEvaluationsPerThread, 1, cores));
}

// The places whose known cards a swap of suits must keep.
SuitSymmetry symmetryOf(const OddsQuestion& q, const Layout& layout) {
    std::vector<std::vector<Card>> places = {q.own, q.board, q.dead};
    places.insert(places.end(), q.opponents.begin(), q.opponents.end());
    return SuitSymmetry(places, layout.unseen);
}

// Exact counting: every set of cards for each group in turn, from the cards no
// earlier group took; of the first group's sets only one of each family alike
// but for their suits, counted as many times as the family is large.
class Enumeration {
public:
    Enumeration(const Layout& layout, const SuitSymmetry& symmetry)
        : layout_(layout), symmetry_(symmetry) {}

    // The parts the threads share out: one for each lowest card of the first group.
    std::size_t parts() const { return layout_.groupSizes.empty() ? 1 : layout_.unseen.size(); }

    // Counts every deal whose first group's lowest card is unseen card `part`.
    void count(std::size_t part, Tally& tally) const {
        Showdown deal(layout_);
        if (layout_.groupSizes.empty()) {
            deal.count(tally);
            return;
        }
        const int size = layout_.groupSizes[0];
        if (part + static_cast<std::size_t>(size) > layout_.unseen.size()) {
            return;
        }
        deal.place(0, part);
        chooseFirst(part + 1, 1, bit(part), deal, tally);
    }

private:
    static constexpr std::uint64_t bit(std::size_t i) { return std::uint64_t{1} << i; }

    // The rest of the first group, from card `from` on, into its target `target`.
    void chooseFirst(std::size_t from, std::size_t target, std::uint64_t taken, Showdown& deal,
                     Tally& tally) const {
        if (target == static_cast<std::size_t>(layout_.groupSizes[0])) {
            if (const int family = symmetry_.familySize(taken); family > 0) {
                Tally alike;
                walk(1, target, 0, taken, deal, alike);
                tally.add(alike, family);
            }
            return;
        }
        for (std::size_t i = from; i < layout_.unseen.size(); ++i) {
            deal.place(target, i);
            chooseFirst(i + 1, target + 1, taken | bit(i), deal, tally);
        }
    }

    // Fills group `group` from its target `target` on, with cards at index
    // `from` or later; then the next group, from the first card again.
    void walk(std::size_t group, std::size_t target, std::size_t from, std::uint64_t taken,
              Showdown& deal, Tally& tally) const {
        if (target == layout_.cardsToCome) {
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
            deal.place(target, i);
            if (target + 1 == groupEnd) {
                walk(group + 1, target + 1, 0, taken | bit(i), deal, tally);
            } else {
                walk(group, target + 1, i + 1, taken | bit(i), deal, tally);
            }
        }
    }

    const Layout& layout_;
    const SuitSymmetry& symmetry_;
};

// What every part of the work reads, owned by the work itself, since a worker
// may still be in a part after the question is answered.
struct Deals {
    Layout layout;
    SuitSymmetry symmetry;
};

Tally countEveryDeal(const std::shared_ptr<const Deals>& deals, int threads,
                     const std::stop_token& stop) {
    const std::size_t parts = Enumeration(deals->layout, deals->symmetry).parts();
    return SharedCount::count(
        parts, threads - 1,
        [deals](std::size_t part, Tally& tally) {
            Enumeration(deals->layout, deals->symmetry).count(part, tally);
        },
        stop);
}

void sampleBlock(const Layout& layout, std::uint64_t seed, std::int64_t block, Tally& tally) {
    OddsRandom random(seed ^ (0xd1b54a32d192ed03ULL * static_cast<std::uint64_t>(block + 1)));
    const DealShape shape(layout);
    std::array<std::uint8_t, kDeckSize> deck{};
    const auto unseen = static_cast<std::uint32_t>(layout.unseen.size());
    for (std::uint32_t i = 0; i < unseen; ++i) {
        deck[i] = static_cast<std::uint8_t>(i);
    }
    const auto needed = static_cast<std::uint32_t>(layout.cardsToCome);
    Tally mine;
    for (std::int64_t sample = 0; sample < kBlockSamples; ++sample) {
        // A partial shuffle: each card to come is drawn from those not yet drawn,
        // two draws from each random word.
        for (std::uint32_t i = 0; i < needed; i += 2) {
            const std::uint64_t word = random.next();
            const auto j = i + static_cast<std::uint32_t>(((word >> 32) * (unseen - i)) >> 32);
            std::swap(deck[i], deck[j]);
            const auto k =
                i + 1 + static_cast<std::uint32_t>(((word & 0xffffffff) * (unseen - i - 1)) >> 32);
            std::swap(deck[i + 1], deck[k]);
        }
        countDeal(shape, deck.data(), mine);
    }
    tally.add(mine);
}

// Samples blocks `first` to `last` (not included) on `threads` threads.
Tally sampleBlocks(const std::shared_ptr<const Deals>& deals, std::uint64_t seed, int threads,
                   std::int64_t first, std::int64_t last, const std::stop_token& stop) {
    return SharedCount::count(
        static_cast<std::size_t>(last - first), threads - 1,
        [deals, seed, first](std::size_t part, Tally& tally) {
            sampleBlock(deals->layout, seed, first + static_cast<std::int64_t>(part), tally);
        },
        stop);
}

double winErrorOf(const Tally& t) {
    const double n = static_cast<double>(t.cases);
    const double win = static_cast<double>(t.wins) / n;
    return std::sqrt(win * (1 - win) / n);
}

// The blocks that give the wanted error at the chance seen so far, with a
// little to spare for the chance to move.
std::int64_t blocksWanted(const Tally& t) {
    const double win = static_cast<double>(t.wins) / static_cast<double>(t.cases);
    const double deals = 1.05 * win * (1 - win) / (kWinErrorWanted * kWinErrorWanted);
    return static_cast<std::int64_t>(std::ceil(deals / static_cast<double>(kBlockSamples)));
}

// The blocks are taken in order, and where to stop depends only on what the
// blocks before gave, so the same seed gives the same figures on any number of
// threads.
// Each round is split by what it samples: most chances are settled by the
// first, small round.
Tally sampleDeals(const std::shared_ptr<const Deals>& deals, const OddsOptions& options,
                  const std::stop_token& stop) {
    Tally total;
    std::int64_t done = 0;
    std::int64_t until = kFirstBlocks;
    for (;;) {
        const int threads =
            threadCount(options, (until - done) * kBlockSamples * deals->layout.seats);
        total.add(sampleBlocks(deals, options.seed, threads, done, until, stop));
        done = until;
        if (stop.stop_requested() || done == kBlocks || winErrorOf(total) <= kWinErrorWanted) {
            return total;
        }
        until = std::clamp(blocksWanted(total), done + 1, kBlocks);
    }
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
    Layout layout = layoutOf(question);
    SuitSymmetry symmetry = symmetryOf(question, layout);
    const auto shared =
        std::make_shared<const Deals>(Deals{std::move(layout), std::move(symmetry)});
    const Layout& known = shared->layout;
    const std::int64_t alike = shared->symmetry.size();
    // Deals alike but for their suits are counted once: about one in so many.
    // Telling which of the first group's sets to count costs about an
    // evaluation each.
    const std::int64_t limit = kMostExactEvaluations * alike / known.seats;
    std::int64_t deals = dealsToCount(known, limit);
    if (deals >= 0 && deals / alike * known.seats + firstSets(known) > kMostExactEvaluations) {
        deals = -1;
    }
    const bool exact = options.method == OddsMethod::CountEvery ||
                       (options.method == OddsMethod::Best && deals >= 0);
    const std::int64_t evaluations =
        (deals >= 0 ? deals / alike : kMostExactEvaluations) * known.seats;
    const Tally tally = exact ? countEveryDeal(shared, threadCount(options, evaluations), stop)
                              : sampleDeals(shared, options, stop);
    if (stop.stop_requested()) {
        return OddsFigures{.error = OddsError::Cancelled};
    }
    return figuresOf(tally, exact);
}

} // namespace trelvane
