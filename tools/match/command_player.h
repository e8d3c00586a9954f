// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "match_player.h"

#include <string>
#include <sys/types.h>

namespace trelvane::match {

// The act message the tool sends for a request, one line without its newline.
std::string actMessage(const ActRequest& request);
std::string endMessage(const HandEnd& end);

// An outside player: a command started once through /bin/sh -c that reads one
// JSON line per message on its standard input and answers each "act" with one
// line on its standard output. No answer in time, a broken pipe or an exit is
// a MatchError naming the hand.
class CommandPlayer final : public MatchPlayer {
public:
    explicit CommandPlayer(const std::string& command, int answerSeconds = 10);
    ~CommandPlayer() override;
    CommandPlayer(const CommandPlayer&) = delete;
    CommandPlayer& operator=(const CommandPlayer&) = delete;

    std::string act(const ActRequest& request) override;
    void handEnded(const HandEnd& end) override;

private:
    void send(int hand, const std::string& line);
    std::string receive(int hand);

    pid_t child_ = -1;
    int toChild_ = -1;
    int fromChild_ = -1;
    int answerSeconds_;
    std::string buffered_;
};

} // namespace trelvane::match
