// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "eval/evaluator.h"

#include "eval/card_counts.h"
#include "eval/slot_by_slot.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>

namespace trelvane {

namespace {

constexpr bool isRealCard(const Card& card) {
    return (static_cast<unsigned>(card.rank) < kRanks) &
           (static_cast<unsigned>(card.suit) < kSuits);
}

// An opponent's unseen card: the same negative number as suit and rank.
constexpr bool isPlaceholder(const Card& card) {
    return card.rank < 0 && card.rank == card.suit;
}

// Seven slots are first counted in one word: how many cards of each rank, three
// bits a rank from bit 0, and of each suit, four bits a suit from bit 48.
constexpr int kSuitShift = 48;
constexpr std::uint64_t kRankBits = (std::uint64_t{1} << (3 * kRanks)) - 1;

constexpr std::uint64_t countsOf(const Card& card) {
    return (std::uint64_t{1} << (3 * card.rank)) |
           (std::uint64_t{1} << (kSuitShift + 4 * card.suit));
}

constexpr CardCounts handOfCounts(std::uint64_t counts) {
    return CardCounts::ofCounts(counts & kRankBits, counts >> kSuitShift);
}

// The counts of each card by suit times sixteen plus rank; the ranks past the
// Ace carry a mark instead, so that one test after the seven cards tells
// whether all of them were real.
constexpr std::uint64_t kNotACard = std::uint64_t{1} << 40;
constexpr std::array<std::uint64_t, kSuits* 16> kCountsBySlotIndex = [] {
    std::array<std::uint64_t, kSuits * 16> table{};
    for (int suit = 0; suit < kSuits; ++suit) {
        for (int rank = 0; rank < 16; ++rank) {
            table[static_cast<std::size_t>(suit * 16 + rank)] =
                rank < kRanks ? countsOf(Card{suit, rank}) : kNotACard;
        }
    }
    return table;
}();

// A slot's suit and rank read as one word: suit times sixteen plus rank comes out
// of a single multiplication, and one test of all seven words together tells
// whether every suit is 0 to 3 and every rank 0 to 15.
constexpr std::uint64_t slotWord(const Card& card) {
    const auto word = std::bit_cast<std::uint64_t>(card);
    return std::endian::native == std::endian::little ? word : std::rotl(word, 32);
}
constexpr std::uint64_t kOutsideSuitsAndRanks = 0xfffffff0'fffffffcULL;

constexpr std::size_t slotIndex(std::uint64_t word) {
    return static_cast<std::size_t>((word * 0x10'00000001ULL) >> 32) & (kSuits * 16 - 1);
}

// The seven `counts` words added up, and whether every slot held a real card.
struct SevenCounts {
    std::uint64_t counts = 0;
    std::uint64_t seen = 0;

    void add(const Card& card) {
        const std::uint64_t word = slotWord(card);
        seen |= word;
        counts += kCountsBySlotIndex[slotIndex(word)];
    }

    bool allReal() const {
        return (seen & kOutsideSuitsAndRanks) == 0 && (counts & (7 * kNotACard)) == 0;
    }
};

// Slot by slot, written out: no loop to keep count of.
[[gnu::always_inline]] inline SevenCounts countSeven(const std::array<Card, 7>& cards) {
    SevenCounts seven;
    seven.add(cards[0]);
    seven.add(cards[1]);
    seven.add(cards[2]);
    seven.add(cards[3]);
    seven.add(cards[4]);
    seven.add(cards[5]);
    seven.add(cards[6]);
    return seven;
}

// The keys of seven real cards added up, for the value alone.
constexpr std::array<std::uint64_t, kSuits* 16> kKeyBySlotIndex = [] {
    std::array<std::uint64_t, kSuits * 16> table{};
    for (int suit = 0; suit < kSuits; ++suit) {
        for (int rank = 0; rank < kRanks; ++rank) {
            table[static_cast<std::size_t>(suit * 16 + rank)] =
                CardCounts::of(Card{suit, rank}).key;
        }
    }
    return table;
}();

[[gnu::always_inline]] inline std::uint64_t keyOfSeven(const std::array<Card, 7>& cards) {
    const auto keyOf = [](const Card& card) { return kKeyBySlotIndex[slotIndex(slotWord(card))]; };
    return keyOf(cards[0]) + keyOf(cards[1]) + keyOf(cards[2]) + keyOf(cards[3]) + keyOf(cards[4]) +
           keyOf(cards[5]) + keyOf(cards[6]);
}

// The ranks of one suit among the real cards.
std::uint32_t ranksOfSuit(const std::array<Card, 7>& cards, int suit) {
    std::uint32_t ranks = 0;
    for (const Card& card : cards) {
        if (card.suit == suit && isRealCard(card)) {
            ranks |= std::uint32_t{1} << card.rank;
        }
    }
    return ranks;
}

// A suit held twice counts as two-suited only when it shows before the first
// card of the flush.
bool pairedSuitBeforeFlush(const std::array<Card, 7>& cards, const CardCounts& hand, int suit) {
    for (const Card& card : cards) {
        if (!isRealCard(card)) {
            continue; // a placeholder's suit is held once
        }
        if (card.suit == suit) {
            return false;
        }
        if (hand.suitCount(card.suit) == 2) {
            return true;
        }
    }
    return false;
}

// Five or more cards of a suit: no other suit holds four beside them, and the
// straights are never looked at.
Evaluation evaluateFlush(const CardCounts& hand, const std::array<Card, 7>& cards, int suit) {
    Evaluation e{0, false, false, false};
    e.value = CardCounts::flushValue(ranksOfSuit(cards, suit));
    e.twoSuited = e.value != kStraightFlush && pairedSuitBeforeFlush(cards, hand, suit);
    return e;
}

// The value and flags of the real cards among the slots, at least one; all
// seven or fewer.
inline Evaluation evaluateCounted(const CardCounts& hand, bool seven,
                                  const std::array<Card, 7>& cards, int bettingRound) {
    if (hand.fivesOfASuit() != 0) [[unlikely]] {
        return evaluateFlush(hand, cards, hand.flushSuit());
    }
    const rank_table::RankTable& table = hand.rankTable(seven);
    const std::size_t slot = table.slotOf(hand.key);
    const bool drawsCount = bettingRound != kDrawlessRound;
    return Evaluation{table.values[slot], drawsCount && table.straightDrawAt(slot),
                      drawsCount && hand.someSuitHeld(4), hand.someSuitHeld(2)};
}

// Slots with unseen cards: those take part in nothing but the highest rank, which
// is theirs only when no real card is left. Slots holding neither are read one
// by one, as the rules word it.
Evaluation evaluateWithUnseen(const std::array<Card, 7>& cards, int bettingRound) {
    std::uint64_t counts = 0;
    for (const Card& card : cards) {
        if (isRealCard(card)) {
            counts += countsOf(card);
        } else if (!isPlaceholder(card)) {
            return evaluateSlotBySlot(cards, bettingRound);
        }
    }
    const CardCounts hand = handOfCounts(counts);
    if (counts == 0) {
        const auto highest =
            std::max_element(cards.begin(), cards.end(),
                             [](const Card& a, const Card& b) { return a.rank < b.rank; });
        return Evaluation{highest->rank, false, false, false};
    }
    return evaluateCounted(hand, false, cards, bettingRound);
}

} // namespace

Evaluation evaluateCards(const std::array<Card, 7>& cards, int bettingRound) {
    const SevenCounts seven = countSeven(cards);
    if (!seven.allReal()) [[unlikely]] {
        return evaluateWithUnseen(cards, bettingRound);
    }
    return evaluateCounted(handOfCounts(seven.counts), true, cards, bettingRound);
}

int valueOfCards(const std::array<Card, 7>& cards) {
    const CardCounts hand{keyOfSeven(cards), 0};
    if (hand.fivesOfASuit() != 0) [[unlikely]] {
        return CardCounts::flushValue(ranksOfSuit(cards, hand.flushSuit()));
    }
    return hand.value();
}

int valueOfKnownCards(std::span<const Card> cards) {
    // All different, none -1 and no two one apart.
    constexpr std::array<int, 7> kPlaceholders = {-10, -20, -30, -40, -50, -60, -70};
    std::array<Card, 7> slots{};
    for (std::size_t i = 0; i < slots.size(); ++i) {
        slots[i] = i < cards.size() ? cards[i] : Card{kPlaceholders[i], kPlaceholders[i]};
    }
    return evaluateCards(slots, 0).value;
}

} // namespace trelvane
