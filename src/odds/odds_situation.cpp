// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "odds/odds_situation.h"

#include "odds/hand_so_far.h"

#include <algorithm>
#include <vector>

namespace trelvane {

namespace {

// Turns the record of the hand in play into a question for the odds engine, or into the sentence
// that says why there is none. The reasons not to ask are tested first, and the rest relies on
// them having ruled out a null record. Shown cards are then gathered street by street; those of an
// opponent the showdown would pass over go to the dead cards, so that they are not dealt again.
// The amount to call and the pot come from the same record.
const char* const kYouFolded = "You folded: the odds come back with the next hand.";
const char* const kHandOver = "The hand is over: the odds come back with the next hand.";
const char* const kNoCash = "You have no cash left in this hand: the showdown would leave you out.";
const char* const kNoCards = "The table does not show your cards.";
const char* const kNoHand = "No hand is being played.";

std::vector<Card> seatCards(const HandRecord& hand, Seat seat) {
    std::vector<Card> cards;
    for (const Street& street : hand.streets) {
        cards.insert(cards.end(), street.dealt[seat].begin(), street.dealt[seat].end());
    }
    return cards;
}

std::vector<Card> boardCards(const HandRecord& hand) {
    std::vector<Card> cards;
    for (const Street& street : hand.streets) {
        cards.insert(cards.end(), street.board.begin(), street.board.end());
    }
    return cards;
}

// 100 cash before the hand and 30 put in leave 70.
int cashLeft(const HandRecord& hand, Seat seat) {
    return hand.cashBefore[seat] - putIn(hand, seat);
}

// The seats the showdown would compare you with now: in the hand, not folded,
// and with cash above 0.
bool stillIn(const HandRecord& hand, Seat seat) {
    return hand.dealtIn[seat] && foldedOn(hand, seat) == nullptr && cashLeft(hand, seat) > 0;
}

// An opponent's bet or raise made since your last move on this street waits
// for your call; opponents only bet or raise on their own turns, one at a time.
int amountToCall(const HandRecord& hand) {
    // back() on an empty list of streets would be undefined.
    if (hand.streets.empty()) {
        return 0;
    }
    const std::vector<RecordedAction>& actions = hand.streets.back().actions;
    // Searched from the newest action back; when you have not moved on this street this is rend(),
    // and the next search covers the whole street.
    const auto yours = std::find_if(actions.rbegin(), actions.rend(),
                                    [](const RecordedAction& a) { return a.seat == Seat::You; });
    // Stops short of your last move, so a bet you have already answered is not found. After
    // "opponent bets, you call, opponent raises" the raise is met first and its amount returned;
    // had your call been the newest action, the range would be empty and the result 0.
    const auto bet = std::find_if(actions.rbegin(), yours, [](const RecordedAction& a) {
        return a.kind == ActionKind::Bet || a.kind == ActionKind::Raise;
    });
    return bet == yours ? 0 : bet->amount;
}

int potOf(const HandRecord& hand) {
    int pot = 0;
    for (Seat seat : kAllSeats) {
        pot += putIn(hand, seat);
    }
    return pot;
}

// Gives the first reason that holds, or null when you are in the hand. The null test must come
// first, as the others read the record; the fold comes before the end of the hand, so a hand you
// folded still says so once it is over.
const char* whyNotInHand(const HandRecord* hand) {
    if (hand == nullptr) {
        return kNoHand;
    }
    if (foldedOn(*hand, Seat::You) != nullptr) {
        return kYouFolded;
    }
    if (handOver(*hand)) {
        return kHandOver;
    }
    if (!hand->dealtIn[Seat::You] || cashLeft(*hand, Seat::You) <= 0) {
        return kNoCash;
    }
    if (seatCards(*hand, Seat::You).empty()) {
        return kNoCards;
    }
    return nullptr;
}

} // namespace

OddsSituation oddsSituation(const HandRecord* hand) {
    OddsSituation situation;
    if (const char* why = whyNotInHand(hand)) {
        situation.notInHand = why;
        return situation;
    }
    OddsQuestion& q = situation.question;
    q.variant = hand->variant;
    q.own = seatCards(*hand, Seat::You);
    q.board = boardCards(*hand);
    for (Seat seat : kOpponents) {
        std::vector<Card> seen = seatCards(*hand, seat);
        if (stillIn(*hand, seat)) {
            // Pushed even when no card is shown: the engine counts opponents by these entries.
            q.opponents.push_back(std::move(seen));
        } else {
            q.dead.insert(q.dead.end(), seen.begin(), seen.end());
        }
    }
    std::vector<Card> yours = q.own;
    yours.insert(yours.end(), q.board.begin(), q.board.end());
    situation.handSoFar = handSoFar(yours);
    situation.toCall = amountToCall(*hand);
    situation.pot = potOf(*hand);
    return situation;
}

} // namespace trelvane
