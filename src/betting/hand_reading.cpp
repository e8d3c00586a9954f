// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "betting/hand_reading.h"

#include "eval/evaluator.h"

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

void evaluateHand(TableState& s) {
    const Evaluation e = evaluateCards(s.evalCards, s.bettingRound);
    s.evalResult = e.value;
    s.straightDraw = e.straightDraw;
    s.flushDraw = e.flushDraw;
    s.twoSuited = e.twoSuited;
}

void readBoard(TableState& s) {
    const int kept = s.evalResult;
    std::copy(s.board.begin() + kBoardFirstSlot, s.board.end(),
              s.evalCards.begin() + kBoardFirstSlot);
    coverUnseen(s.evalCards, Reading::Board, s.bettingRound);
    evaluateHand(s);
    s.boardValue = s.evalResult;
    s.evalResult = kept;
}

void readOwnCards(TableState& s, Seat seat) {
    if (s.variant == Variant::TexasHoldem) {
        readBoard(s);
        copyHoleCards(s.hand[seat], s.evalCards);
        evaluateHand(s);
        // Worth only what the board gives everybody: nothing of its own.
        if (s.evalResult == s.boardValue) {
            s.evalResult = 0;
        }
        return;
    }
    s.evalCards = s.hand[seat];
    coverUnseen(s.evalCards, Reading::OwnStudCards, s.bettingRound);
    evaluateHand(s);
    readHumanUpCards(s);
    // Beaten by what the human already shows face up.
    if (s.evalResult < s.studThreshold) {
        s.evalResult = 0;
    }
}

void readHumanUpCards(TableState& s) {
    s.studThreshold = 0;
    const int keptResult = s.evalResult;
    const bool keptStraight = s.straightDraw;
    const bool keptFlush = s.flushDraw;
    const bool keptTwoSuited = s.twoSuited;

    s.evalCards = s.hand[Seat::You];
    coverUnseen(s.evalCards, Reading::HumanUpCards, s.bettingRound);
    evaluateHand(s);
    s.studThreshold = s.evalResult;

    s.evalResult = keptResult;
    s.straightDraw = keptStraight;
    s.flushDraw = keptFlush;
    s.twoSuited = keptTwoSuited;
}

// The AI level says how often an opponent may look at the human's real cards:
// one that does, and holds more, stays in whatever its fold draw said.
void peekAtHuman(TableState& s, RandomSource& random) {
    const int own = s.evalResult;
    int humanValue = 0;
    if (s.variant == Variant::TexasHoldem) {
        readBoard(s);
        copyHoleCards(s.hand[Seat::You], s.evalCards);
        evaluateHand(s);
        humanValue = s.evalResult - s.boardValue;
    } else {
        // All seven, face down and not yet shown: the whole hand is dealt at once.
        s.evalCards = s.hand[Seat::You];
        evaluateHand(s);
        humanValue = s.evalResult;
    }
    const int r = random.next();
    s.beatsHuman = r % 100 > s.aiLevel && own > humanValue;
    s.evalResult = own;
}

void updateAggression(TableState& s) {
    s.playerRaiseTotal += s.amountToCall;
    s.playerAggressive = s.playerRaiseTotal / (s.handsDealt + 1) >= 4;
}

} // namespace trelvane
