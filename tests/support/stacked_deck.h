// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "card_text.h"
#include "rules/seat.h"
#include "table/deck.h"

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace trelvane::testing {

// A deck that deals the given cards: each seat's ("Ac Qd", or seven for stud)
// and the hold'em board; every other position holds the cards left over.
inline Deck stackedDeck(Variant variant, std::initializer_list<std::pair<Seat, std::string>> seats,
                        const std::string& board = "") {
    const int size = variant == Variant::TexasHoldem ? kHoleCards : 7;
    std::vector<CardInDeck> placed;
    for (const auto& [seat, text] : seats) {
        const std::vector<Card> dealt = cards(text);
        if (static_cast<int>(dealt.size()) != size) {
            throw std::invalid_argument("wrong number of cards: " + text);
        }
        for (std::size_t i = 0; i < dealt.size(); ++i) {
            placed.push_back({dealtPosition(variant, seat, static_cast<int>(i)), dealt[i]});
        }
    }
    const std::vector<Card> onBoard = cards(board);
    for (std::size_t k = 0; k < onBoard.size(); ++k) {
        placed.push_back({boardPosition(kBoardFirstSlot + static_cast<int>(k)), onBoard[k]});
    }
    return deckWith(placed);
}

inline Deck freshDeck() {
    Deck deck{};
    buildDeck(deck);
    return deck;
}

// A hold'em deal in which You, Geek and Master each pair the board's King, so
// that a showdown of the three splits the pot.
inline Deck kingsSharedDeck() {
    return stackedDeck(Variant::TexasHoldem,
                       {{Seat::You, "Kc Qd"},
                        {Seat::Freak, "9h 4c"},
                        {Seat::Geek, "Kh Jc"},
                        {Seat::Master, "Kd 8c"},
                        {Seat::Champ, "7s 6h"},
                        {Seat::Pinhead, "Jh 10c"}},
                       "Ks 9d 5c 3h 2s");
}

// A 7 card stud deal with every seat's seven cards told.
inline Deck studDealTold() {
    return stackedDeck(Variant::SevenCardStud, {{Seat::You, "Ah Kd 9s 4c 7h 2d Qs"},
                                                {Seat::Freak, "3c 5d Ks 8h Jd 6c 2s"},
                                                {Seat::Geek, "4h 6s 10c 3d 9h Js 5c"},
                                                {Seat::Master, "2c 7s Qd 5h 8s 4d Kc"},
                                                {Seat::Champ, "Ac 3h Jh 6d 10s 9c 8d"},
                                                {Seat::Pinhead, "7d 2h 5s Qh 4s 3s Ad"}});
}

// The shuffle's draws, then the draws of the decisions that follow.
inline std::vector<int> thenDraws(std::vector<int> shuffle, const std::vector<int>& decisions) {
    shuffle.insert(shuffle.end(), decisions.begin(), decisions.end());
    return shuffle;
}

// What a classic opponent does on its turn (checks or bets) or when it answers
// a bet (calls or folds), as the draws make it: the draw of 0 fires no
// decision, the draw of 99 any that has a chance at all; an answer also draws
// for its look at the human's cards.
enum Decision { Checks, Bets, Calls, Folds };

inline std::vector<int> drawsFor(std::initializer_list<Decision> decisions) {
    std::vector<int> draws;
    for (Decision d : decisions) {
        draws.push_back(d == Bets || d == Folds ? 99 : 0);
        if (d == Calls || d == Folds) {
            draws.push_back(0);
        }
    }
    return draws;
}

} // namespace trelvane::testing
