// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "history/hand_history.h"
#include "history/hand_text.h"
#include "random_play.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

namespace trelvane::testing {

// The same random game played twice from one seed, once with a hand history
// listening: the two must never differ in what the table shows, what it plays
// or what it draws. Each recorded hand is checked against the table: its money,
// its cards, and what it lets be seen.
template <typename Play>
class RecordedPlay {
public:
    template <typename... Args>
    explicit RecordedPlay(const Args&... args)
        : plain_(std::make_unique<Play>(args...)), recorded_(std::make_unique<Play>(args...)) {
        recorded_->game.setRecorder(&history_);
    }

    // Does the same to both games, then compares them and checks the history.
    template <typename Action>
    void both(Action&& action) {
        action(*plain_);
        action(*recorded_);
        compare();
        checkNewHands();
    }

    const Play& play() const { return *recorded_; }
    const HandHistory& history() const { return history_; }
    std::vector<std::string> faults() const {
        std::vector<std::string> all = plain_->faults();
        all.insert(all.end(), faults_.begin(), faults_.end());
        return all;
    }

private:
    using Event = FakeView::Event;

    static bool same(const Event& a, const Event& b) {
        return a.what == b.what && a.target == b.target && a.text == b.text && a.value == b.value;
    }

    void fault(const std::string& what) { faults_.push_back("recording: " + what); }

    void compare() {
        const FakeView& a = plain_->view;
        const FakeView& b = recorded_->view;
        if (a.events.size() != b.events.size() ||
            !std::equal(a.events.begin(), a.events.end(), b.events.begin(), same)) {
            fault("the table was shown something else");
        }
        if (plain_->sounds.played != recorded_->sounds.played) {
            fault("another sound was played");
        }
        if (plain_->random.draws() != recorded_->random.draws()) {
            fault("another number of random draws");
        }
        if (!(plain_->s == recorded_->s)) {
            fault("the table state differs");
        }
    }

    // A hand is checked against the table when it is dealt and when it ends.
    void checkNewHands() {
        const std::vector<HandRecord>& hands = history_.hands();
        for (; ended_ < hands.size() && handOver(hands[ended_]); ++ended_) {
            checkEnded(hands[ended_], ended_ + 1 == hands.size());
        }
        for (; dealt_ < hands.size(); ++dealt_) {
            if (dealt_ + 1 == hands.size() && !handOver(hands[dealt_])) {
                checkDealt(hands[dealt_]);
            }
        }
    }

    const TableState& table() const { return recorded_->s; }
    std::string where(const HandRecord& hand) const {
        return "hand #" + std::to_string(hand.number) + ": ";
    }

    void checkDealt(const HandRecord& hand) {
        const TableState& s = table();
        for (Seat seat : kAllSeats) {
            const int ante = hand.dealtIn[seat] ? hand.ante : 0;
            if (hand.dealtIn[seat] != s.dealtIn[seat] ||
                hand.cashBefore[seat] - ante != s.cash[seat]) {
                fault(where(hand) + "the seats' cash before the antes is wrong");
            }
        }
        if (hand.variant != s.variant || hand.ante != s.ante || hand.smallBet != s.smallBet ||
            hand.bigBet != s.bigBet) {
            fault(where(hand) + "the game or its stakes are wrong");
        }
        checkCards(hand, true);
    }

    void checkEnded(const HandRecord& hand, bool latest) {
        int putInAll = 0;
        for (Seat seat : kAllSeats) {
            putInAll += putIn(hand, seat);
        }
        if (putInAll != hand.pot) {
            fault(where(hand) + "the antes and the recorded amounts do not make the pot");
        }
        if (hand.ending == HandEnding::Abandoned) {
            checkCards(hand, false);
            return;
        }
        // Once a later hand is dealt the table no longer shows this one.
        if (!latest) {
            fault(where(hand) + "ended after the next deal");
            return;
        }
        const TableState& s = table();
        if (hand.pot != s.pot) {
            fault(where(hand) + "the recorded pot is not the table's");
        }
        const int paid = std::accumulate(hand.collected.begin(), hand.collected.end(), 0);
        if (paid + hand.lost != hand.pot) {
            fault(where(hand) + "the pay-out and the loss do not make the pot");
        }
        for (Seat seat : kAllSeats) {
            if (hand.cashBefore[seat] + netResult(hand, seat) != s.cash[seat]) {
                fault(where(hand) + "recorded winnings differ from the cash");
            }
        }
        checkCards(hand, true);
        if (text(hand).find("*** SUMMARY ***") == std::string::npos) {
            fault(where(hand) + "the text has no summary");
        }
    }

    static std::string text(const HandRecord& hand) { return handText(hand); }

    // No card is seen in two places, every card seen is the one the seat holds,
    // a folded seat shows nothing after its fold, and an opponent's face-down
    // cards come to light only at the showdown.
    void checkCards(const HandRecord& hand, bool tableHoldsIt) {
        const TableState& s = table();
        std::map<int, int> owner; // picture -> seat, or 6 for the board
        const auto see = [&](const Card& card, int who) {
            const auto [it, fresh] = owner.emplace(pictureOf(card), who);
            if (!fresh && it->second != who) {
                fault(where(hand) + "a card is seen in two places");
            }
        };
        std::vector<Card> board;
        PerSeat<bool> folded{};
        PerSeat<std::vector<Card>> dealt{};
        for (const Street& street : hand.streets) {
            for (const Card& card : street.board) {
                see(card, kBoard);
                board.push_back(card);
            }
            for (Seat seat : kAllSeats) {
                for (const Card& card : street.dealt[seat]) {
                    see(card, static_cast<int>(seat));
                    dealt[seat].push_back(card);
                    if (folded[seat]) {
                        fault(where(hand) + "a folded seat's card is shown");
                    }
                }
            }
            for (const RecordedAction& action : street.actions) {
                folded[action.seat] = folded[action.seat] || action.kind == ActionKind::Fold;
            }
        }
        for (const ShownHand& shown : hand.shown) {
            if (folded[shown.seat]) {
                fault(where(hand) + "a folded seat's hand is shown");
            }
            for (const Card& card : shown.cards) {
                see(card, static_cast<int>(shown.seat));
            }
        }
        if (!tableHoldsIt) {
            return;
        }
        const bool holdem = hand.variant == Variant::TexasHoldem;
        if (!std::equal(board.begin(), board.end(), s.board.begin() + 2)) {
            fault(where(hand) + "the board is not the table's");
        }
        for (Seat seat : kAllSeats) {
            for (std::size_t i = 0; i < dealt[seat].size(); ++i) {
                // Stud: the human sees all seven from the first; an opponent
                // shows its up cards, slots 2 to 5, in order.
                const std::size_t slot = holdem || seat == Seat::You ? i : i + 2;
                if (slot > (holdem || seat == Seat::You ? 6u : 5u) ||
                    !(dealt[seat][i] == s.hand[seat][slot])) {
                    fault(where(hand) + "a card shown is not the one dealt there");
                }
            }
            if (holdem && seat != Seat::You && !dealt[seat].empty()) {
                fault(where(hand) + "an opponent's hole card is shown before the showdown");
            }
        }
        for (const ShownHand& shown : hand.shown) {
            const std::size_t size = holdem ? 2 : 7;
            if (shown.cards.size() != size ||
                !std::equal(shown.cards.begin(), shown.cards.end(), s.hand[shown.seat].begin())) {
                fault(where(hand) + "a hand shown is not the one dealt");
            }
        }
    }

    static constexpr int kBoard = static_cast<int>(kSeatCount);

    std::unique_ptr<Play> plain_;
    std::unique_ptr<Play> recorded_;
    HandHistory history_{[] { return DateTime{2026, 12, 22, 14, 3, 11}; }};
    std::vector<std::string> faults_;
    std::size_t ended_ = 0;
    std::size_t dealt_ = 0;
};

} // namespace trelvane::testing
