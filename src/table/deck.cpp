// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "table/deck.h"

#include "table/game.h"

#include <utility>

namespace trelvane {

namespace {

// The seats take consecutive blocks of the deck in the order Freak, You, Geek,
// Master, Champ, Pinhead: Freak is dealt before the human.
constexpr PerSeat<int> kDealBlock = {{{1, 0, 2, 3, 4, 5}}};

constexpr int kStudCards = 7;
// Hold'em skips positions 12 to 14: the board starts at 15.
constexpr int kHoldemBoardStart = 15;
constexpr int kBoardCards = 5;

} // namespace

void buildDeck(Deck& deck) {
    for (int suit = 0; suit < kSuits; ++suit) {
        for (int rank = 0; rank < kRanks; ++rank) {
            deck[static_cast<std::size_t>(suit * kRanks + rank)] = Card{suit, rank};
        }
    }
}

void shuffleDeck(Deck& deck, RandomSource& random) {
    for (int i = 0; i < kShuffleSwaps; ++i) {
        const auto a = static_cast<std::size_t>(random.next() % kDeckSize);
        const auto b = static_cast<std::size_t>(random.next() % kDeckSize);
        std::swap(deck[a], deck[b]);
    }
}

int dealtPosition(Variant variant, Seat seat, int slot) {
    const int cardsPerSeat = variant == Variant::TexasHoldem ? kHoleCards : kStudCards;
    return kDealBlock[seat] * cardsPerSeat + slot;
}

int boardPosition(int boardSlot) {
    return kHoldemBoardStart + boardSlot - kBoardFirstSlot;
}

void dealFromDeck(TableState& state) {
    const bool holdem = state.variant == Variant::TexasHoldem;
    const int cardsPerSeat = holdem ? kHoleCards : kStudCards;
    for (Seat seat : kAllSeats) {
        for (int slot = 0; slot < cardsPerSeat; ++slot) {
            state.hand[seat][static_cast<std::size_t>(slot)] =
                state.deck[static_cast<std::size_t>(dealtPosition(state.variant, seat, slot))];
        }
    }
    if (holdem) {
        for (int k = 0; k < kBoardCards; ++k) {
            const int slot = kBoardFirstSlot + k;
            state.board[static_cast<std::size_t>(slot)] =
                state.deck[static_cast<std::size_t>(boardPosition(slot))];
        }
    }
}

void Game::buildDeck() {
    trelvane::buildDeck(state_.deck);
}

void Game::shuffleAndDeal() {
    shuffleDeck(state_.deck, random_);
    dealFromDeck(state_);
}

} // namespace trelvane
