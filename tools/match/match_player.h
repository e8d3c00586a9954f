// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "rules/seat_view.h"

#include <string>
#include <vector>

namespace trelvane::match {

// Your seat's turn: what the seat may see and the buttons that do something.
struct ActRequest {
    int hand = 0;
    SeatView view;
    std::vector<std::string> legal; // "check", "bet", "call", "fold"
};

// A hand is over: what each seat won or lost, and the cards the showdown
// turned face up.
struct HandEnd {
    int hand = 0;
    PerSeat<int> net{};
    PerSeat<CardList> shown{};
};

// Whoever plays your seat in a match.
class MatchPlayer {
public:
    virtual ~MatchPlayer() = default;
    // One word of `legal`; anything else ends the match with an error.
    virtual std::string act(const ActRequest& request) = 0;
    virtual void handEnded(const HandEnd& end) = 0;
};

} // namespace trelvane::match
