// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "history/seat_play.h"
#include "ports/hand_recorder.h"
#include "rules/card.h"

namespace trelvane::match {

// What the summary counts of one hand, and the cards its showdown showed.
class HandCounter final : public HandRecorder {
public:
    // The log may be null, and then the hand is only counted. It is not owned and must outlive the
    // events sent here.
    explicit HandCounter(HandRecorder* log) : log_(log) {}
    void newGame() override {
        forward([](HandRecorder& r) { r.newGame(); });
    }
    // Counts are cleared here and not at the end of a hand, so they can be read until the next
    // deal. The round starts at 1, for moves that come before any roundOpened.
    void handDealt(const HandDealt& hand, const FaceUpCards& onView) override {
        play = {};
        for (Seat seat : kAllSeats) {
            play[seat].dealtIn = hand.dealtIn[seat];
        }
        shown = {};
        round_ = 1;
        forward([&](HandRecorder& r) { r.handDealt(hand, onView); });
    }
    void roundOpened(int bettingRound, const FaceUpCards& onView) override {
        round_ = bettingRound;
        forward([&](HandRecorder& r) { r.roundOpened(bettingRound, onView); });
    }
    void moved(const SeatMove& m) override {
        // The move is counted under the round last opened, and before the log hears of it.
        countMove(play[m.seat], m.seat, round_, m.move);
        forward([&](HandRecorder& r) { r.moved(m); });
    }
    void shownDown(const ShowdownOutcome& outcome, const FaceUpCards& onView) override {
        for (Seat seat : kAllSeats) {
            // A seat that reached the showdown with no card on view is not counted as having
            // shown; its entry in shown is then a list with a count of 0.
            const bool shownDown = outcome.inShowdown[seat] && onView.seats[seat].count > 0;
            countEnd(play[seat], play[seat].dealtIn, shownDown, outcome.collected[seat] > 0);
            if (outcome.inShowdown[seat]) {
                shown[seat] = onView.seats[seat];
            }
        }
        forward([&](HandRecorder& r) { r.shownDown(outcome, onView); });
    }
    void wonByFolds(int pot) override {
        forward([&](HandRecorder& r) { r.wonByFolds(pot); });
    }
    void cashSet(const PerSeat<int>& cash) override {
        forward([&](HandRecorder& r) { r.cashSet(cash); });
    }

    // How each seat played the hand, as the Statistics window counts it.
    PerSeat<SeatPlay> play{};
    // Filled only by a showdown, and only for the seats in it; the others keep the empty list set
    // at the deal.
    PerSeat<CardList> shown{};

private:
    template <typename F>
    void forward(F f) {
        if (log_) {
            f(*log_);
        }
    }
    HandRecorder* log_;
    int round_ = 1;
};

} // namespace trelvane::match
