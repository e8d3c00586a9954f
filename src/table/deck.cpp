// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "table/deck.h"

#include "table/game.h"

#include <algorithm>
#include <cstddef>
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
        // The two draws are separate statements because the order of evaluation inside one call
        // would not be fixed, and shuffleDrawsTurning lists its draws in this order. Equal
        // positions are allowed and leave the deck as it was.
        const auto a = static_cast<std::size_t>(random.next() % kDeckSize);
        const auto b = static_cast<std::size_t>(random.next() % kDeckSize);
        std::swap(deck[a], deck[b]);
    }
}

// Each seat's cards lie side by side in its block. In hold'em Geek's slot 1 comes from 2 * 2 + 1 =
// 5; in stud Pinhead's slot 6 comes from 5 * 7 + 6 = 41.
int dealtPosition(Variant variant, Seat seat, int slot) {
    const int cardsPerSeat = variant == Variant::TexasHoldem ? kHoleCards : kStudCards;
    return kDealBlock[seat] * cardsPerSeat + slot;
}

int boardPosition(int boardSlot) {
    // Board slots 2 to 6 map to positions 15 to 19.
    return kHoldemBoardStart + boardSlot - kBoardFirstSlot;
}

Deck deckWith(std::span<const CardInDeck> placed) {
    Deck deck{};
    std::array<bool, kDeckSize> filled{};
    std::array<bool, kDeckSize> used{};
    // Positions must lie within the deck, and neither a position nor a card may come twice. Then
    // there are as many unused cards as open positions, which keeps the search below from running
    // past the last card.
    for (const CardInDeck& c : placed) {
        deck[static_cast<std::size_t>(c.position)] = c.card;
        filled[static_cast<std::size_t>(c.position)] = true;
        used[static_cast<std::size_t>(pictureOf(c.card))] = true;
    }
    int next = 0;
    for (std::size_t position = 0; position < deck.size(); ++position) {
        if (filled[position]) {
            continue;
        }
        // next only moves forward, since every lower picture is already used. With just picture 0
        // placed, at position 5, positions 0 to 4 get pictures 1 to 5 and position 6 gets 6.
        while (used[static_cast<std::size_t>(next)]) {
            ++next;
        }
        deck[position] = cardOfPicture(next);
        used[static_cast<std::size_t>(next)] = true;
    }
    return deck;
}

std::vector<int> shuffleDrawsTurning(Deck from, const Deck& to) {
    std::vector<int> draws;
    for (std::size_t i = 0; i < from.size(); ++i) {
        // Positions before i are already settled, so the search starts at i. Both decks must hold
        // the same cards, or find returns the end and j is no valid position.
        const auto it = std::find(from.begin() + static_cast<std::ptrdiff_t>(i), from.end(), to[i]);
        const auto j = static_cast<std::size_t>(it - from.begin());
        if (j != i) {
            std::swap(from[i], from[j]);
            draws.push_back(static_cast<int>(i));
            draws.push_back(static_cast<int>(j));
        }
    }
    // The padding zeros swap position 0 with itself. At most one swap per position was recorded,
    // far fewer than kShuffleSwaps, so this lengthens the list and cuts nothing off.
    draws.resize(2 * kShuffleSwaps, 0);
    return draws;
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
    // The qualified name is needed: a plain buildDeck would find this member and hide the free
    // function.
    trelvane::buildDeck(state_.deck);
}

void Game::shuffleAndDeal() {
    // startHand does not rebuild the deck first, so a later hand's shuffle goes on from the order
    // the previous one left.
    shuffleDeck(state_.deck, random_);
    dealFromDeck(state_);
}

} // namespace trelvane
