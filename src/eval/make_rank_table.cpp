// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the rank table of the hand evaluator (eval/rank_table.h) as a C++
// source, at build time: every way of holding up to seven cards of the
// thirteen ranks, valued by the slot-by-slot reading, and stored where its
// rank counts lead.
//   make_rank_table <output.cpp>

#include "eval/rank_table.h"
#include "eval/slot_by_slot.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <numeric>
#include <vector>

namespace trelvane {
namespace {

using rank_table::kBuckets;
using rank_table::kSlots;

// One choice of how many cards of each rank are held, whatever their suits. The field cards, 0 to
// 7, decides in main which of the two tables the hand goes into.
struct Hand {
    std::uint64_t rankCounts; // three bits a rank
    int value;
    bool straightDraw;
    std::size_t cards;
};

// The cards of these ranks, given suits in turn so that no suit is held more than
// twice (no flush), the other slots unseen.
std::array<Card, 7> slotsOf(const std::vector<int>& ranks) {
    std::array<Card, 7> slots{};
    for (std::size_t i = 0; i < slots.size(); ++i) {
        // Gives -10, -20 up to -70: different from each other and never neighbours, so unseen
        // slots cannot form a pair or a run.
        const int placeholder = -10 * static_cast<int>(i + 1);
        // addHands passes the ranks in ascending order with at most four alike, so equal ranks
        // stand side by side and i % kSuits gives them different suits. No card occurs twice.
        slots[i] = i < ranks.size() ? Card{static_cast<int>(i % kSuits), ranks[i]}
                                    : Card{placeholder, placeholder};
    }
    return slots;
}

// Chooses how many cards of this rank to hold, then recurses to the next; past the last rank the
// finished choice is recorded. All levels share the one ranks vector, so each must leave it as it
// found it.
void addHands(int rank, std::vector<int>& ranks, std::vector<Hand>& hands) {
    if (rank == kRanks) {
        std::uint64_t counts = 0;
        for (int r : ranks) {
            // A count is at most four, so it fits its three bits and never carries into the next
            // rank.
            counts += std::uint64_t{1} << (3 * r);
        }
        // Any round but kDrawlessRound will do: the table must keep the straight draw, and
        // evaluateCounted masks it out in that round.
        const Evaluation e = evaluateSlotBySlot(slotsOf(ranks), 1);
        // The empty hand is stored as 0; evaluateWithUnseen answers that case itself before any
        // lookup.
        const int value = ranks.empty() ? 0 : e.value;
        hands.push_back(Hand{counts, value, e.straightDraw, ranks.size()});
        return;
    }
    for (int n = 0; n <= kSuits && ranks.size() + static_cast<std::size_t>(n) <= 7; ++n) {
        ranks.insert(ranks.end(), static_cast<std::size_t>(n), rank);
        addHands(rank + 1, ranks, hands);
        ranks.resize(ranks.size() - static_cast<std::size_t>(n));
    }
}

struct Tables {
    std::vector<std::uint32_t> displacements = std::vector<std::uint32_t>(kBuckets, 0);
    std::vector<std::uint16_t> values = std::vector<std::uint16_t>(kSlots, 0);
    std::vector<std::uint64_t> straightDraws = std::vector<std::uint64_t>(kSlots / 64, 0);
};

// slotOf keeps the top 29 bits of the hash, 13 of bucket above 16 of slot. Storing the bucket in
// the displacement cancels those upper bits: in bucket 5, (5 << 16 | s) ^ (5 << 16 | d) leaves s ^
// d, always below kSlots.
std::uint32_t withBucket(std::size_t bucket, std::uint32_t displacement) {
    return static_cast<std::uint32_t>(bucket << rank_table::kSlotBits) ^ displacement;
}

// The fullest buckets first, each at the first displacement where all its hands
// find free slots.
bool place(const std::vector<Hand>& hands, Tables& tables) {
    // The buckets point into hands, which must not change while they are in use.
    std::vector<std::vector<const Hand*>> buckets(kBuckets);
    for (const Hand& hand : hands) {
        buckets[rank_table::bucketOf(rank_table::hashOf(hand.rankCounts))].push_back(&hand);
    }
    std::vector<std::size_t> order(kBuckets);
    std::iota(order.begin(), order.end(), 0);
    // A full bucket needs many free slots at once, so it is placed while the table is emptiest.
    // The stable sort keeps equal buckets in index order, which makes the output the same on every
    // build.
    std::stable_sort(order.begin(), order.end(), [&buckets](std::size_t a, std::size_t b) {
        return buckets[a].size() > buckets[b].size();
    });
    std::vector<bool> taken(kSlots, false);
    for (std::size_t b : order) {
        bool placed = buckets[b].empty();
        // Sixteen bits of d cover every way to move a slot; a larger d would spill into the bucket
        // bits.
        for (std::uint32_t d = 0; d <= 0xffff && !placed; ++d) {
            std::vector<std::size_t> slots;
            for (const Hand* hand : buckets[b]) {
                const std::size_t slot =
                    rank_table::slotOf(rank_table::hashOf(hand->rankCounts), withBucket(b, d));
                // The slot may belong to an earlier bucket or to a hand of this same try, which is
                // not yet marked in taken.
                if (taken[slot] || std::find(slots.begin(), slots.end(), slot) != slots.end()) {
                    break;
                }
                slots.push_back(slot);
            }
            // A short list means the inner loop stopped at a collision. Nothing has been marked
            // yet, so the next displacement starts afresh.
            if (slots.size() != buckets[b].size()) {
                continue;
            }
            for (std::size_t i = 0; i < slots.size(); ++i) {
                taken[slots[i]] = true;
                // Entry i of slots belongs to hand i of the bucket. Without a flush the value is
                // at most 812, four Aces, well within sixteen bits.
                tables.values[slots[i]] = static_cast<std::uint16_t>(buckets[b][i]->value);
                if (buckets[b][i]->straightDraw) {
                    tables.straightDraws[slots[i] / 64] |= std::uint64_t{1} << (slots[i] % 64);
                }
            }
            tables.displacements[b] = withBucket(b, d);
            placed = true;
        }
        if (!placed) {
            return false;
        }
    }
    return true;
}

template <typename T>
void writeArray(std::ostream& out, const std::vector<T>& v) {
    out << "{{\n";
    for (std::size_t i = 0; i < v.size(); ++i) {
        // Only the 64-bit words take the suffix, since they may exceed the largest signed literal.
        // The comma after the last element is allowed in a braced list.
        out << v[i] << (sizeof(T) > 4 ? "U" : "") << (i % 16 == 15 ? ",\n" : ",");
    }
    out << "}}";
}

// The initializer is positional: the three arrays must follow the member order of RankTable.
void writeTables(std::ostream& out, const char* name, const Tables& tables) {
    out << "[[gnu::section(\"trelvane_rank_tables\")]] const RankTable " << name << " = {\n";
    writeArray(out, tables.displacements);
    out << ",\n";
    writeArray(out, tables.values);
    out << ",\n";
    writeArray(out, tables.straightDraws);
    out << "};\n\n";
}

} // namespace
} // namespace trelvane

int main(int argc, char** argv) {
    using namespace trelvane;
    if (argc != 2) {
        std::cerr << "usage: make_rank_table <output.cpp>\n";
        return 2;
    }
    std::vector<Hand> hands;
    std::vector<int> ranks;
    addHands(0, ranks, hands);
    std::vector<Hand> seven;
    std::vector<Hand> fewer;
    for (const Hand& hand : hands) {
        (hand.cards == 7 ? seven : fewer).push_back(hand);
    }
    Tables sevenTables;
    Tables fewerTables;
    // Both tables are placed before the output is opened, so a failure here leaves the output file
    // untouched.
    if (!place(seven, sevenTables) || !place(fewer, fewerTables)) {
        std::cerr << "make_rank_table: the hands do not fit the table\n";
        return 1;
    }
    std::ofstream out(argv[1]);
    out << "// SPDX-FileCopyrightText: 2026 The Trelvane developers\n"
           "// SPDX-License-Identifier: GPL-3.0-or-later\n\n"
           "// Written by make_rank_table for "
        << seven.size() << " ways of holding seven ranks and " << fewer.size()
        << " of holding fewer.\n\n"
           "#include \"eval/rank_table.h\"\n\n"
           "namespace trelvane::rank_table {\n\n";
    writeTables(out, "sevenCards", sevenTables);
    writeTables(out, "fewerCards", fewerTables);
    out << "} // namespace trelvane::rank_table\n";
    out.close();
    // Tested after close, so that a failed open and an error in the last flush are both caught,
    // and the build sees a non-zero exit code.
    if (!out) {
        std::cerr << "make_rank_table: cannot write " << argv[1] << '\n';
        return 1;
    }
    return 0;
}
