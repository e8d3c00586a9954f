// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "match_player.h"

#include <chrono>
#include <cstddef>
#include <string>
#include <sys/types.h>

namespace trelvane::match {

// An outside player: a command started once through /bin/sh -c, in a process
// group of its own, that reads one JSON line per message on its standard
// input and answers each "act" with one line on its standard output. A
// message it does not read in time, no answer in time, an answer when none
// was asked for, a broken pipe or an exit is a MatchError naming the hand.
class CommandPlayer final : public MatchPlayer {
public:
    explicit CommandPlayer(const std::string& command, int answerSeconds = 10);
    // Ends the player and whatever it started: its input closed, then SIGTERM
    // to its process group, then SIGKILL.
    ~CommandPlayer() override;
    CommandPlayer(const CommandPlayer&) = delete;
    CommandPlayer& operator=(const CommandPlayer&) = delete;

    std::string act(const ActRequest& request) override;
    void handEnded(const HandEnd& end) override;

    // The match is over: closes the player's input and reads what it still
    // writes before it ends; a word there answered nothing and is an error.
    void finish();

private:
    using Clock = std::chrono::steady_clock;
    enum class Output { Read, Late, Ended };

    void send(int hand, const std::string& line);
    std::string receive(int hand);
    Output readSome(Clock::time_point deadline);
    void refuseUnaskedWords(int hand);
    void closeInput();
    void endGroup();

    pid_t child_ = -1;
    int toChild_ = -1;
    int fromChild_ = -1;
    int answerSeconds_;
    std::string pending_;
    std::size_t searched_ = 0;
    // The hand of the last message sent: a word that answers nothing came
    // after it.
    int lastHand_ = 0;
};

} // namespace trelvane::match
