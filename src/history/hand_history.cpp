// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/hand_history.h"

#include "history/hand_text.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <ctime>
#include <utility>

namespace trelvane {

namespace {

// The betting round that turns up each community card: three on the flop, then
// the turn and the river.
inline constexpr std::array<int, 5> kBoardCardRound = {2, 2, 2, 3, 4};

// Stud's five streets; hold'em's four.
inline constexpr std::size_t kMostStreets = 5;

// How many cards a seat holds once all of them are face up.
constexpr int handSize(Variant variant) {
    return variant == Variant::TexasHoldem ? 2 : 7;
}

bool contains(const CardList& list, const Card& card) {
    return std::find(list.begin(), list.end(), card) != list.end();
}

bool anyMoneyIn(const PerSeat<int>& totals) {
    return std::any_of(totals.begin(), totals.end(), [](int t) { return t != 0; });
}

constexpr ActionKind kindOf(Move move, bool moneyAlreadyIn) {
    switch (move) {
    case Move::Check:
        return ActionKind::Check;
    case Move::Call:
        return ActionKind::Call;
    case Move::Fold:
        return ActionKind::Fold;
    case Move::Bet:
        break;
    }
    return moneyAlreadyIn ? ActionKind::Raise : ActionKind::Bet;
}

} // namespace

DateTime localTimeNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return DateTime{local.tm_year + 1900,
                    local.tm_mon + 1,
                    local.tm_mday,
                    local.tm_hour,
                    local.tm_min,
                    local.tm_sec,
                    static_cast<int>(local.tm_gmtoff)};
}

HandHistory::HandHistory(Clock clock) : clock_(std::move(clock)) {}

void HandHistory::removeListener(HistoryListener* listener) {
    std::erase(listeners_, listener);
}

HandRecord* HandHistory::inPlay() {
    return hands_.empty() || handOver(hands_.back()) ? nullptr : &hands_.back();
}

void HandHistory::newGame() {
    abandonInPlay(false);
    nextIsFirstOfGame_ = true;
}

void HandHistory::quit() {
    abandonInPlay(true);
}

void HandHistory::abandonInPlay(bool atQuit) {
    if (HandRecord* hand = inPlay()) {
        int pot = 0;
        for (Seat seat : kAllSeats) {
            pot += putIn(*hand, seat);
        }
        hand->pot = pot; // dropped with the hand
        hand->abandonedAtQuit = atQuit;
        end(*hand, HandEnding::Abandoned);
    }
}

void HandHistory::handDealt(const HandDealt& dealt, const FaceUpCards& onView) {
    if (inPlay()) {
        newGame(); // a deal with a hand still in play can only be a new game's
    }
    HandRecord& hand = hands_.emplace_back();
    hand.number = static_cast<int>(hands_.size());
    hand.dealtAt = clock_();
    hand.firstOfGame = std::exchange(nextIsFirstOfGame_, false);
    hand.variant = dealt.variant;
    hand.ante = dealt.ante;
    hand.smallBet = dealt.smallBet;
    hand.bigBet = dealt.bigBet;
    hand.aiLevel = dealt.aiLevel;
    hand.opponents = dealt.opponents;
    hand.cashBefore = dealt.cashBeforeAntes;
    hand.dealtIn = dealt.dealtIn;
    hand.streets.reserve(kMostStreets);
    recorded_ = {};
    addNewCards(hand, 1, onView);
    updated(hand);
}

void HandHistory::roundOpened(int bettingRound, const FaceUpCards& onView) {
    if (HandRecord* hand = inPlay()) {
        addNewCards(*hand, bettingRound, onView);
        updated(*hand);
    }
}

void HandHistory::moved(const SeatMove& move) {
    HandRecord* hand = inPlay();
    if (!hand) {
        return;
    }
    const ActionKind kind = kindOf(move.move, anyMoneyIn(streetTotal_));
    streetTotal_[move.seat] += move.amount;
    hand->streets.back().actions.push_back(
        RecordedAction{move.seat, kind, move.amount, streetTotal_[move.seat]});
    updated(*hand);
}

void HandHistory::shownDown(const ShowdownOutcome& outcome, const FaceUpCards& onView) {
    HandRecord* hand = inPlay();
    if (!hand) {
        return;
    }
    if (hand->variant == Variant::TexasHoldem) {
        addNewBoardCards(*hand, onView);
    }
    addShownHands(*hand, outcome, onView);
    hand->collected = outcome.collected;
    hand->pot = outcome.pot;
    hand->lost = outcome.lost;
    end(*hand, HandEnding::Showdown);
}

void HandHistory::wonByFolds(int pot) {
    if (HandRecord* hand = inPlay()) {
        hand->collected[Seat::You] = pot;
        hand->pot = pot;
        end(*hand, HandEnding::WonByFolds);
    }
}

// The hand in play counts from the new amounts, as if it had been dealt with
// them: what the seats have put in so far stays in the pot.
void HandHistory::cashSet(const PerSeat<int>& cash) {
    if (HandRecord* hand = inPlay()) {
        for (Seat seat : kAllSeats) {
            hand->cashBefore[seat] = cash[seat] + putIn(*hand, seat);
        }
        updated(*hand);
    }
}

void HandHistory::openStreet(HandRecord& hand, int round) {
    Street& street = hand.streets.emplace_back();
    street.round = round;
    streetTotal_ = {};
}

// Hold'em's later rounds bring community cards; otherwise every round is a
// street of its own with the seats' newly face-up cards.
void HandHistory::addNewCards(HandRecord& hand, int round, const FaceUpCards& onView) {
    if (hand.variant == Variant::TexasHoldem && round > 1) {
        addNewBoardCards(hand, onView);
        return;
    }
    openStreet(hand, round);
    Street& street = hand.streets.back();
    for (Seat seat : kAllSeats) {
        CardList& known = recorded_.seats[seat];
        for (const Card& card : onView.seats[seat]) {
            if (!contains(known, card)) {
                street.dealt[seat].push_back(card);
                known.add(card);
            }
        }
    }
}

// Several streets at once when the showdown turns up the rest of the board.
void HandHistory::addNewBoardCards(HandRecord& hand, const FaceUpCards& onView) {
    CardList& known = recorded_.board;
    while (known.count < onView.board.count) {
        const int round = kBoardCardRound[static_cast<std::size_t>(known.count)];
        openStreet(hand, round);
        Street& street = hand.streets.back();
        while (known.count < onView.board.count &&
               kBoardCardRound[static_cast<std::size_t>(known.count)] == round) {
            const Card& card = onView.board.cards[static_cast<std::size_t>(known.count)];
            street.board.push_back(card);
            known.add(card);
        }
    }
}

// A seat shows its hand when it is in the showdown and the table has all of its
// cards face up; the last opponent after the human's fold shows nothing.
void HandHistory::addShownHands(HandRecord& hand, const ShowdownOutcome& outcome,
                                const FaceUpCards& onView) {
    for (Seat seat : kAllSeats) {
        const CardList& cards = onView.seats[seat];
        if (outcome.inShowdown[seat] && cards.count == handSize(hand.variant)) {
            hand.shown.push_back(ShownHand{seat, std::vector<Card>(cards.begin(), cards.end()),
                                           outcome.handValue[seat]});
        }
    }
}

void HandHistory::end(HandRecord& hand, HandEnding ending) {
    hand.ending = ending;
    updated(hand);
    if (listeners_.empty()) {
        return;
    }
    const std::string text = handText(hand);
    for (HistoryListener* listener : listeners_) {
        listener->handEnded(hand, text);
    }
}

void HandHistory::updated(const HandRecord& hand) {
    for (HistoryListener* listener : listeners_) {
        listener->handUpdated(hand);
    }
}

} // namespace trelvane
