// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>

// The value of every hand that holds no flush, looked up by how many cards of
// each rank it holds. The tables are written at build time by make_rank_table
// from the slot-by-slot reading of the hand, and live in the program's read-only
// data: nothing is built when the game starts. Hands of seven cards, the ones
// every count over many deals values, have a table of their own, so that it is
// small and stays in the cache; hands with unseen cards, fewer, have another.
//
// A hand's rank counts (three bits a rank) are multiplied by one constant and
// moved up sixteen bits, which leaves room below for the suit counts; being a
// product, the hash of a hand is the sum of the hashes of its cards. The top
// bits of the hash pick a bucket, the next ones a slot, which the bucket's
// displacement moves. No two hands share those top bits, and the builder chose
// each bucket's displacement so that its hands find slots no other hand takes.
namespace trelvane::rank_table {

inline constexpr std::uint64_t kMultiplier = 0x9e3779b97f4a7c15ULL;
inline constexpr int kBucketBits = 13;
inline constexpr int kSlotBits = 16;
inline constexpr std::size_t kBuckets = std::size_t{1} << kBucketBits;
inline constexpr std::size_t kSlots = std::size_t{1} << kSlotBits;

// Each hand's value, and beside it, one bit a hand, whether its ranks hold a run
// of four that the game counts as a straight draw. The tables live in a section
// of their own, each filling whole windows of 64 KiB: when the program first
// reads its other read-only data, the system maps that much around each page
// read, and so, with nothing else beside them, no page of the tables is brought
// in before a hand is valued.
struct alignas(65536) RankTable {
    // Each bucket's displacement, with the bucket's own bits above it, so that
    // one exclusive or leaves the slot alone.
    std::array<std::uint32_t, kBuckets> displacements;
    std::array<std::uint16_t, kSlots> values;
    std::array<std::uint64_t, kSlots / 64> straightDraws;

    // Where the hand with this hash is; the bits below the hash are not read.
    std::size_t slotOf(std::uint64_t hash) const;

    bool straightDrawAt(std::size_t slot) const {
        return ((straightDraws[slot / 64] >> (slot % 64)) & 1) != 0;
    }
};

extern const RankTable sevenCards;
extern const RankTable fewerCards; // none to six

constexpr std::uint64_t hashOf(std::uint64_t rankCounts) {
    return (rankCounts * kMultiplier) << 16;
}

constexpr std::size_t bucketOf(std::uint64_t hash) {
    return static_cast<std::size_t>(hash >> (64 - kBucketBits));
}

constexpr std::size_t slotOf(std::uint64_t hash, std::uint32_t displacement) {
    return static_cast<std::size_t>((hash >> (64 - kBucketBits - kSlotBits)) ^ displacement);
}

inline std::size_t RankTable::slotOf(std::uint64_t hash) const {
    return rank_table::slotOf(hash, displacements[bucketOf(hash)]);
}

} // namespace trelvane::rank_table
