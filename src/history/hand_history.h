// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "history/hand_record.h"
#include "ports/hand_recorder.h"

#include <functional>
#include <string>
#include <vector>

namespace trelvane {

// Told of every change to the hands of the run.
class HistoryListener {
public:
    virtual ~HistoryListener() = default;
    // The hand changed: dealt, an action, its end.
    virtual void handUpdated(const HandRecord& hand) = 0;
    // The hand is over, or abandoned; it changes no more. `text` is its text as
    // the day files and the database keep it, written out once for them all.
    virtual void handEnded(const HandRecord& hand, const std::string& text) = 0;
};

// The local time now.
DateTime localTimeNow();

// Records every hand of the run as the table shows it: the seats' own cards
// only when their faces are on view, a folded seat's never.
class HandHistory final : public HandRecorder {
public:
    using Clock = std::function<DateTime()>;

    explicit HandHistory(Clock clock = localTimeNow);

    const std::vector<HandRecord>& hands() const { return hands_; }
    void addListener(HistoryListener* listener) { listeners_.push_back(listener); }
    void removeListener(HistoryListener* listener);

    void newGame() override;
    // The program ends: a hand still in play is abandoned, as a new game would.
    void quit();
    void handDealt(const HandDealt& hand, const FaceUpCards& onView) override;
    void roundOpened(int bettingRound, const FaceUpCards& onView) override;
    void moved(const SeatMove& move) override;
    void shownDown(const ShowdownOutcome& outcome, const FaceUpCards& onView) override;
    void wonByFolds(int pot) override;
    void cashSet(const PerSeat<int>& cash) override;

private:
    HandRecord* inPlay();
    void abandonInPlay(bool atQuit);
    void openStreet(HandRecord& hand, int round);
    void addNewCards(HandRecord& hand, int round, const FaceUpCards& onView);
    void addNewBoardCards(HandRecord& hand, const FaceUpCards& onView);
    void addShownHands(HandRecord& hand, const ShowdownOutcome& outcome, const FaceUpCards& onView);
    void end(HandRecord& hand, HandEnding ending);
    void updated(const HandRecord& hand);

    Clock clock_;
    std::vector<HandRecord> hands_;
    std::vector<HistoryListener*> listeners_;
    bool nextIsFirstOfGame_ = false;
    // What the record already shows of the hand in play, and what each seat has
    // put in on the street on view.
    FaceUpCards recorded_{};
    PerSeat<int> streetTotal_{};
};

} // namespace trelvane
