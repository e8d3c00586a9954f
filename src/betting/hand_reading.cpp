// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "table/game.h"

#include <algorithm>
#include <array>

namespace trelvane {

namespace {

// The three ways an opponent reads the table.
enum class Reading { Board, OwnStudCards, HumanUpCards };

// A card an opponent cannot see. The numbers are all different, none is -1 and
// no two are one apart, so a placeholder never pairs, suits or runs with
// anything; it only ever loses at high card.
struct Placeholder {
    Reading reading;
    int round; // 0: in every round
    int slot;
    int value;
};

inline constexpr std::array kPlaceholders = {
    Placeholder{Reading::Board, 0, 0, -45},        Placeholder{Reading::Board, 0, 1, -55},
    Placeholder{Reading::Board, 2, 5, -23},        Placeholder{Reading::Board, 2, 6, -17},
    Placeholder{Reading::Board, 3, 6, -10},        Placeholder{Reading::OwnStudCards, 2, 4, -10},
    Placeholder{Reading::OwnStudCards, 2, 5, -15}, Placeholder{Reading::OwnStudCards, 2, 6, -20},
    Placeholder{Reading::OwnStudCards, 3, 5, -15}, Placeholder{Reading::OwnStudCards, 3, 6, -20},
    Placeholder{Reading::OwnStudCards, 4, 6, -20}, Placeholder{Reading::HumanUpCards, 0, 0, -10},
    Placeholder{Reading::HumanUpCards, 0, 1, -15}, Placeholder{Reading::HumanUpCards, 0, 6, -20},
    Placeholder{Reading::HumanUpCards, 2, 4, -30}, Placeholder{Reading::HumanUpCards, 2, 5, -35},
    Placeholder{Reading::HumanUpCards, 3, 5, -35},
};

// Every reading copies the cards it is about into the slots first; what the
// table has not shown yet is then covered by that round's placeholders.
void coverUnseen(CardSlots& slots, Reading reading, int round) {
    for (const Placeholder& p : kPlaceholders) {
        if (p.reading == reading && (p.round == 0 || p.round == round)) {
            slots[static_cast<std::size_t>(p.slot)] = Card{p.value, p.value};
        }
    }
}

void copyHoleCards(const CardSlots& hand, CardSlots& slots) {
    std::copy(hand.begin(), hand.begin() + kHoleCards, slots.begin());
}

} // namespace

void Game::readBoard() {
    const int kept = state_.evalResult;
    std::copy(state_.board.begin() + kBoardFirstSlot, state_.board.end(),
              state_.evalCards.begin() + kBoardFirstSlot);
    coverUnseen(state_.evalCards, Reading::Board, state_.bettingRound);
    evaluateHand();
    state_.boardValue = state_.evalResult;
    state_.evalResult = kept;
}

void Game::readOwnCards(Seat seat) {
    if (state_.variant == Variant::TexasHoldem) {
        readBoard();
        copyHoleCards(state_.hand[seat], state_.evalCards);
        evaluateHand();
        // Worth only what the board gives everybody: nothing of its own.
        if (state_.evalResult == state_.boardValue) {
            state_.evalResult = 0;
        }
        return;
    }
    state_.evalCards = state_.hand[seat];
    coverUnseen(state_.evalCards, Reading::OwnStudCards, state_.bettingRound);
    evaluateHand();
    readHumanUpCards();
    // Beaten by what the human already shows face up.
    if (state_.evalResult < state_.studThreshold) {
        state_.evalResult = 0;
    }
}

void Game::readHumanUpCards() {
    state_.studThreshold = 0;
    const int keptResult = state_.evalResult;
    const bool keptStraight = state_.straightDraw;
    const bool keptFlush = state_.flushDraw;
    const bool keptTwoSuited = state_.twoSuited;

    state_.evalCards = state_.hand[Seat::You];
    coverUnseen(state_.evalCards, Reading::HumanUpCards, state_.bettingRound);
    evaluateHand();
    state_.studThreshold = state_.evalResult;

    state_.evalResult = keptResult;
    state_.straightDraw = keptStraight;
    state_.flushDraw = keptFlush;
    state_.twoSuited = keptTwoSuited;
}

// The AI level says how often an opponent may look at the human's real cards:
// one that does, and holds more, stays in whatever its fold draw said.
void Game::peekAtHuman() {
    const int own = state_.evalResult;
    int humanValue = 0;
    if (state_.variant == Variant::TexasHoldem) {
        readBoard();
        copyHoleCards(state_.hand[Seat::You], state_.evalCards);
        evaluateHand();
        humanValue = state_.evalResult - state_.boardValue;
    } else {
        // All seven, face down and not yet shown: the whole hand is dealt at once.
        state_.evalCards = state_.hand[Seat::You];
        evaluateHand();
        humanValue = state_.evalResult;
    }
    const int r = random_.next();
    state_.beatsHuman = r % 100 > state_.aiLevel && own > humanValue;
    state_.evalResult = own;
}

void Game::updateAggression() {
    state_.playerRaiseTotal += state_.amountToCall;
    state_.playerAggressive = state_.playerRaiseTotal / (state_.handsDealt + 1) >= 4;
}

} // namespace trelvane
