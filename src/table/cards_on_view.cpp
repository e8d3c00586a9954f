// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "table/cards_on_view.h"

#include "rules/round_rules.h"

#include <algorithm>
#include <cstddef>

namespace trelvane {

namespace {

// From the river's round on, no community card shows while the last
// opponent's hand stays hidden.
inline constexpr int kFirstHiddenBoardRound = lastCardsRound(Variant::TexasHoldem);

// Cash of exactly 0 or below keeps a seat off the table even while its folded flag is still false,
// so cash has to be up to date before the cards are listed.
bool seatIsDrawn(const TableState& state, Seat seat) {
    return !state.folded[seat] && state.cash[seat] > 0;
}

int boardCardsShown(int bettingRound, bool noShowdown) {
    // Rounds outside 0 to the final one give no board cards instead of reaching boardCardsOnView.
    // With noShowdown the count drops back to 0 at the hidden round, so cards shown a round
    // earlier go away again.
    if (bettingRound < 0 || bettingRound > finalRound(Variant::TexasHoldem) ||
        (noShowdown && bettingRound >= kFirstHiddenBoardRound)) {
        return 0;
    }
    return boardCardsOnView(bettingRound);
}

void holdemOnView(const TableState& state, bool noShowdown, std::vector<CardOnView>& cards) {
    const bool opponentsShown =
        state.bettingRound == finalRound(Variant::TexasHoldem) && !noShowdown;
    // Slots run in the outer loop, so all first cards come before all second ones, and one seat's
    // cards still follow in slot order, which seatCardsOnView relies on.
    for (int slot = 0; slot < kHoleCards; ++slot) {
        for (Seat seat : kAllSeats) {
            if (seatIsDrawn(state, seat)) {
                const bool faceUp = seat == Seat::You || opponentsShown;
                cards.push_back({seat, slot, state.hand[seat][slot], faceUp});
            }
        }
    }
    const int shown = boardCardsShown(state.bettingRound, noShowdown);
    for (int k = 0; k < shown; ++k) {
        // The slot stored is counted from 0, while state.board keeps its community cards from
        // kBoardFirstSlot on.
        cards.push_back({std::nullopt, k, state.board[kBoardFirstSlot + k], true});
    }
}

void studOnView(const TableState& state, bool noShowdown, std::vector<CardOnView>& cards) {
    const int round = state.bettingRound;
    if (round < 1 || round > finalRound(Variant::SevenCardStud)) {
        return;
    }
    const int slots = studCardsOnView(round);
    if (seatIsDrawn(state, Seat::You)) {
        for (int slot = 0; slot < slots; ++slot) {
            cards.push_back({Seat::You, slot, state.hand[Seat::You][slot], true});
        }
    }
    // noShowdown implies that the human folded, so nothing was added above either and the final
    // round's list stays empty.
    if (round == finalRound(Variant::SevenCardStud) && noShowdown) {
        return;
    }
    for (int slot = 0; slot < slots; ++slot) {
        // Face up or down depends on slot and round alone, so one answer serves all opponents at
        // this slot.
        const bool faceUp = studSlotFaceUp(slot, round);
        for (Seat seat : kOpponents) {
            if (seatIsDrawn(state, seat)) {
                cards.push_back({seat, slot, state.hand[seat][slot], faceUp});
            }
        }
    }
}

} // namespace

bool noShowdownFor(const TableState& state) {
    // seatsOut starts at the number of broke seats in startHand, so opponents without cash count
    // here too: with five opponents the test is for 4.
    return state.folded[Seat::You] && state.seatsOut == kOpponentCount - 1;
}

std::vector<CardOnView> cardsOnView(const TableState& state) {
    std::vector<CardOnView> cards;
    cards.reserve(kSeatCount * kStudSlots);
    const bool noShowdown = noShowdownFor(state);
    if (state.variant == Variant::TexasHoldem) {
        holdemOnView(state, noShowdown, cards);
    } else {
        studOnView(state, noShowdown, cards);
    }
    return cards;
}

FaceUpCards faceUpCards(const TableState& state) {
    FaceUpCards up;
    for (const CardOnView& c : cardsOnView(state)) {
        if (c.faceUp) {
            (c.seat ? up.seats[*c.seat] : up.board).add(c.card);
        }
    }
    return up;
}

int SeatCardsOnView::faceDown() const {
    // Entries past count are nullopt as well, so counting the whole array would take unused places
    // for face-down cards.
    return static_cast<int>(std::count(cards.begin(), cards.begin() + count, std::nullopt));
}

PerSeat<SeatCardsOnView> seatCardsOnView(const TableState& state) {
    PerSeat<SeatCardsOnView> seats{};
    for (const CardOnView& c : cardsOnView(state)) {
        if (c.seat) {
            SeatCardsOnView& row = seats[*c.seat];
            // Cards are appended, not stored by c.slot: the row is in slot order because
            // cardsOnView lists each seat's cards that way.
            row.cards[static_cast<std::size_t>(row.count++)] =
                c.faceUp ? std::optional<Card>(c.card) : std::nullopt;
        }
    }
    return seats;
}

} // namespace trelvane
