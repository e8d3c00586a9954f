// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "rules/card.h"
#include "rules/opponent_kind.h"
#include "rules/round_rules.h"
#include "rules/seat.h"
#include "rules/seen_moves.h"
#include "rules/variant.h"

#include <array>

namespace trelvane {

using CardSlots = std::array<Card, 7>;

// Texas hold'em: a seat's two hole cards lie in its slots 0 and 1; the board's
// five cards in slots 2 to 6, so that board slot k is evaluator slot k.
inline constexpr int kBoardFirstSlot = 2;

// The whole state of the game. Plain data: the game steps of Game read and change
// it directly, and nothing here has behaviour of its own. Every field starts at
// zero or false; Game::startUp gives it the values a new run begins with.
struct TableState {
    // Cards.
    std::array<Card, kDeckSize> deck{};
    PerSeat<CardSlots> hand{};
    CardSlots board{}; // Texas hold'em community cards in slots 2..6
    CardSlots evalCards{};

    // Money and stakes, whole dollars. Cash may go negative.
    PerSeat<int> cash{};
    int pot = 0;
    int initialCash = 0;
    int ante = 0;
    int smallBet = 0;
    int bigBet = 0;
    int aiLevel = 0; // 100 Amateur, 70 Expert, 50 Master, 20 Genius
    // Who plays each opponent seat in the hand in play (the human's entry is
    // unused), and who will from the next Deal or new game.
    PerSeat<OpponentKind> opponentKind{};
    PerSeat<OpponentKind> opponentKindChosen{};

    // Progress of the hand.
    Variant variant = Variant::TexasHoldem;
    int bettingRound = 0;
    int handsDealt = 0;
    int activeSeats = 0;
    int seatsOut = 0;
    bool noBetYet = false;
    int amountToCall = 0;
    int aiRaiseAmount = 0;
    // Dealt and not yet over: the human's buttons are the ones to press.
    bool handInPlay = false;

    // Per-seat flags of the current hand.
    PerSeat<bool> folded{};
    PerSeat<bool> raised{};
    // Had cash when the antes of this hand were collected.
    PerSeat<bool> dealtIn{};

    // What the table has shown of the hand in play, for the seats' views:
    // every move, the round whose cards are on view (one behind bettingRound
    // while the human's bet is answered), the round each fold left at.
    MovesSeen movesSeen{};
    int roundOnView = 0;
    PerSeat<int> foldedOnView{};

    // What the opponents and the showdown reason with.
    PerSeat<int> handValue{};
    int evalResult = 0;
    int boardValue = 0;
    int studThreshold = 0;
    int raiseChance = 0;
    int playerRaiseTotal = 0;
    bool playerAggressive = false;
    bool noShowdown = false;
    bool beatsHuman = false;
    bool staysIn = false;
    bool straightDraw = false;
    bool flushDraw = false;
    bool twoSuited = false;

    // In-memory copies of the settings file.
    int backgroundIndex = 0;
    bool soundShuffle = false;
    bool soundRaise = false;
    bool soundButton = false;
    bool soundCardflip = false;

    friend bool operator==(const TableState&, const TableState&) = default;
};

constexpr int finalRound(const TableState& s) {
    return finalRound(s.variant);
}

// What an opponent's own bet puts in, in the round in play.
constexpr int opponentBetSize(const TableState& s) {
    return opponentBetSize(s.variant, s.bettingRound, s.smallBet, s.bigBet);
}

} // namespace trelvane
