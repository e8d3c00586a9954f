// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "table/card_layout.h"

#include <algorithm>
#include <optional>

namespace trelvane {

namespace {

// Where a seat's first card goes and how far each further card moves right.
struct CardRow {
    int x;
    int y;
    int step;
};

// Hold'em: two hole cards side by side with a gap.
inline constexpr PerSeat<CardRow> kHoldemRows = {{{
    {25, 275, 75},  // You
    {15, 65, 75},   // Freak
    {220, 65, 75},  // Geek
    {425, 65, 75},  // Master
    {625, 65, 75},  // Champ
    {625, 275, 75}, // Pinhead
}}};

// Stud: the human's row overlaps loosely; the opponents' rows are fanned so that
// only each card's index strip stays visible under the next.
inline constexpr PerSeat<CardRow> kStudRows = {{{
    {25, 275, 30},  // You
    {10, 65, 15},   // Freak
    {215, 65, 15},  // Geek
    {420, 65, 15},  // Master
    {620, 65, 15},  // Champ
    {620, 275, 15}, // Pinhead
}}};

inline constexpr int kBoardX = 310;
inline constexpr int kBoardY = 250;
inline constexpr int kBoardStep = 40;

inline constexpr int kHoldemLastRound = 5;
inline constexpr int kStudLastRound = 6;
inline constexpr int kStudRounds = 6;
inline constexpr int kStudSlots = 7;

bool seatIsDrawn(const TableState& state, Seat seat) {
    return !state.folded[seat] && state.cash[seat] > 0;
}

PlacedCard placed(const Card& card, const CardRow& row, int slot, bool faceUp) {
    return PlacedCard{faceUp ? pictureOf(card) : cardBackImage, row.x + row.step * slot, row.y,
                      faceUp};
}

// How many community cards each hold'em round shows (index: bettingRound). From
// the turn's round on, none show while the last opponent's hand stays hidden.
inline constexpr std::array<int, 6> kBoardCardsShown = {0, 0, 3, 4, 5, 5};
inline constexpr int kFirstHiddenBoardRound = 4;

int boardCardsShown(int bettingRound, bool noShowdown) {
    if (bettingRound < 0 || bettingRound >= static_cast<int>(kBoardCardsShown.size()) ||
        (noShowdown && bettingRound >= kFirstHiddenBoardRound)) {
        return 0;
    }
    return kBoardCardsShown[static_cast<std::size_t>(bettingRound)];
}

// Every card on view is visited once, in drawing order, with the seat that holds
// it (or none for the board): painting and the face-up list share one walk.
template <typename Visit>
void visitHoldem(const TableState& state, bool noShowdown, Visit&& visit) {
    const bool opponentsShown = state.bettingRound == kHoldemLastRound && !noShowdown;
    for (int slot = 0; slot < kHoleCards; ++slot) {
        for (Seat seat : kAllSeats) {
            if (!seatIsDrawn(state, seat)) {
                continue;
            }
            const bool faceUp = seat == Seat::You || opponentsShown;
            const Card& card = state.hand[seat][slot];
            visit(std::optional<Seat>(seat), card, placed(card, kHoldemRows[seat], slot, faceUp));
        }
    }
    const int shown = boardCardsShown(state.bettingRound, noShowdown);
    for (int k = 0; k < shown; ++k) {
        const Card& card = state.board[kBoardFirstSlot + k];
        visit(std::optional<Seat>(), card,
              PlacedCard{pictureOf(card), kBoardX + kBoardStep * k, kBoardY, true});
    }
}

// Stud rounds 1 to 6: how many slots are on the table, and which opponent slots
// lie face down (a bit per slot).
struct StudRound {
    int slotsShown;
    unsigned faceDownSlots;
};

inline constexpr std::array<StudRound, kStudRounds> kStudRoundsShown = {{
    {3, 0b0000011},
    {4, 0b0000011},
    {5, 0b0000011},
    {6, 0b0000011},
    {7, 0b1000011}, // the last card comes face down
    {7, 0b0000000}, // hand over: everything turns up
}};

template <typename Visit>
void visitStud(const TableState& state, bool noShowdown, Visit&& visit) {
    if (state.bettingRound < 1 || state.bettingRound > kStudRounds) {
        return;
    }
    const StudRound round = kStudRoundsShown[static_cast<std::size_t>(state.bettingRound - 1)];
    if (seatIsDrawn(state, Seat::You)) {
        for (int slot = 0; slot < round.slotsShown; ++slot) {
            const Card& card = state.hand[Seat::You][slot];
            visit(std::optional<Seat>(Seat::You), card,
                  placed(card, kStudRows[Seat::You], slot, true));
        }
    }
    if (state.bettingRound == kStudLastRound && noShowdown) {
        return;
    }
    for (int slot = 0; slot < round.slotsShown; ++slot) {
        const bool faceUp = (round.faceDownSlots & (1u << slot)) == 0;
        for (Seat seat : kOpponents) {
            if (seatIsDrawn(state, seat)) {
                const Card& card = state.hand[seat][slot];
                visit(std::optional<Seat>(seat), card, placed(card, kStudRows[seat], slot, faceUp));
            }
        }
    }
}

template <typename Visit>
void visitCardsOnView(const TableState& state, Visit&& visit) {
    const bool noShowdown = noShowdownFor(state);
    if (state.variant == Variant::TexasHoldem) {
        visitHoldem(state, noShowdown, visit);
    } else {
        visitStud(state, noShowdown, visit);
    }
}

} // namespace

int SeatCardsOnView::faceDown() const {
    return static_cast<int>(std::count(cards.begin(), cards.begin() + count, std::nullopt));
}

bool noShowdownFor(const TableState& state) {
    return state.folded[Seat::You] && state.seatsOut == 4;
}

std::vector<PlacedCard> cardsToPaint(const TableState& state) {
    std::vector<PlacedCard> cards;
    cards.reserve(kSeatCount * kStudSlots);
    visitCardsOnView(state, [&cards](std::optional<Seat>, const Card&, const PlacedCard& placed) {
        cards.push_back(placed);
    });
    return cards;
}

FaceUpCards faceUpCards(const TableState& state) {
    FaceUpCards up;
    visitCardsOnView(state,
                     [&up](std::optional<Seat> seat, const Card& card, const PlacedCard& placed) {
                         if (placed.faceUp) {
                             (seat ? up.seats[*seat] : up.board).add(card);
                         }
                     });
    return up;
}

// A face-down card is kept as a bare slot: its value never leaves the state.
PerSeat<SeatCardsOnView> seatCardsOnView(const TableState& state) {
    PerSeat<SeatCardsOnView> seats{};
    visitCardsOnView(
        state, [&seats](std::optional<Seat> seat, const Card& card, const PlacedCard& placed) {
            if (!seat) {
                return;
            }
            SeatCardsOnView& row = seats[*seat];
            row.cards[static_cast<std::size_t>(row.count++)] =
                placed.faceUp ? std::optional<Card>(card) : std::nullopt;
        });
    return seats;
}

} // namespace trelvane
