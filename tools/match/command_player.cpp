// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "command_player.h"

#include "deals_file.h"
#include "history/hand_text.h"
#include "json_value.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace trelvane::match {

namespace {

std::string cardsJson(const CardList& cards) {
    std::string text = "[";
    bool first = true;
    for (const Card& c : cards) {
        text += (first ? "\"" : ", \"") + cardText(c) + "\"";
        first = false;
    }
    return text + "]";
}

template <typename T, typename Each>
std::string seatsJson(const PerSeat<T>& values, Each each) {
    std::string text = "[";
    for (std::size_t i = 0; i < kSeatCount; ++i) {
        text += (i ? ", " : "") + each(values[i]);
    }
    return text + "]";
}

MatchError playerError(int hand, const std::string& what) {
    return MatchError("hand " + std::to_string(hand) + ": " + what);
}

} // namespace

std::string actMessage(const ActRequest& r) {
    const SeatView& v = r.view;
    std::string legal = "[";
    for (std::size_t i = 0; i < r.legal.size(); ++i) {
        legal += (i ? ", " : "") + jsonString(r.legal[i]);
    }
    legal += "]";
    return "{\"type\": \"act\", \"hand\": " + std::to_string(r.hand) + ", \"variant\": \"" +
           (v.variant == Variant::TexasHoldem ? "holdem" : "stud") +
           "\", \"round\": " + std::to_string(v.bettingRound) + ", \"cards\": " + cardsJson(v.own) +
           ", \"board\": " + cardsJson(v.board) + ", \"up\": " + seatsJson(v.up, cardsJson) +
           ", \"pot\": " + std::to_string(v.pot) +
           ", \"to_call\": " + std::to_string(v.amountToCall) +
           ", \"cash\": " + seatsJson(v.cash, [](int c) { return std::to_string(c); }) +
           ", \"folded\": " +
           seatsJson(v.folded, [](bool f) { return std::string(f ? "true" : "false"); }) +
           ", \"legal\": " + legal + "}";
}

std::string endMessage(const HandEnd& end) {
    std::string shown = "{";
    bool first = true;
    for (std::size_t i = 0; i < kSeatCount; ++i) {
        if (end.shown[i].count > 0) {
            shown += (first ? "\"" : ", \"") + std::to_string(i) + "\": " + cardsJson(end.shown[i]);
            first = false;
        }
    }
    shown += "}";
    return "{\"type\": \"end\", \"hand\": " + std::to_string(end.hand) +
           ", \"net\": " + seatsJson(end.net, [](int n) { return std::to_string(n); }) +
           ", \"shown\": " + shown + "}";
}

CommandPlayer::CommandPlayer(const std::string& command, int answerSeconds)
    : answerSeconds_(answerSeconds) {
    // A player that is gone makes a write fail with EPIPE, not end the tool.
    std::signal(SIGPIPE, SIG_IGN);
    int in[2];
    int out[2];
    if (pipe(in) != 0 || pipe(out) != 0) {
        throw MatchError(std::string("cannot start the player: ") + std::strerror(errno));
    }
    child_ = fork();
    if (child_ < 0) {
        throw MatchError(std::string("cannot start the player: ") + std::strerror(errno));
    }
    if (child_ == 0) {
        dup2(in[0], STDIN_FILENO);
        dup2(out[1], STDOUT_FILENO);
        close(in[0]);
        close(in[1]);
        close(out[0]);
        close(out[1]);
        execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(in[0]);
    close(out[1]);
    toChild_ = in[1];
    fromChild_ = out[0];
    fcntl(toChild_, F_SETFD, FD_CLOEXEC);
    fcntl(fromChild_, F_SETFD, FD_CLOEXEC);
}

CommandPlayer::~CommandPlayer() {
    if (toChild_ >= 0) {
        close(toChild_);
    }
    if (fromChild_ >= 0) {
        close(fromChild_);
    }
    if (child_ > 0) {
        // Its input is closed: a player that does not end on that is ended.
        for (int i = 0; i < 50; ++i) {
            if (waitpid(child_, nullptr, WNOHANG) == child_) {
                return;
            }
            usleep(10000);
        }
        kill(child_, SIGKILL);
        waitpid(child_, nullptr, 0);
    }
}

std::string CommandPlayer::act(const ActRequest& request) {
    send(request.hand, actMessage(request));
    std::string answer = receive(request.hand);
    answer.erase(std::remove_if(answer.begin(), answer.end(),
                                [](char c) { return c == ' ' || c == '\t' || c == '\r'; }),
                 answer.end());
    if (answer.size() >= 2 && answer.front() == '"' && answer.back() == '"') {
        answer = answer.substr(1, answer.size() - 2);
    }
    return answer;
}

void CommandPlayer::handEnded(const HandEnd& end) {
    send(end.hand, endMessage(end));
}

void CommandPlayer::send(int hand, const std::string& line) {
    const std::string text = line + "\n";
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = write(toChild_, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            throw playerError(hand, "the player has exited");
        }
        written += static_cast<std::size_t>(n);
    }
}

std::string CommandPlayer::receive(int hand) {
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + seconds(answerSeconds_);
    while (true) {
        const auto newline = buffered_.find('\n');
        if (newline != std::string::npos) {
            std::string line = buffered_.substr(0, newline);
            buffered_.erase(0, newline + 1);
            return line;
        }
        const auto left = duration_cast<milliseconds>(deadline - steady_clock::now()).count();
        if (left <= 0) {
            throw playerError(hand, "the player gave no answer within " +
                                        std::to_string(answerSeconds_) + " seconds");
        }
        pollfd p{fromChild_, POLLIN, 0};
        const int ready = poll(&p, 1, static_cast<int>(left));
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        if (ready == 0) {
            continue;
        }
        char chunk[4096];
        const ssize_t n = read(fromChild_, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            throw playerError(hand, "the player has exited");
        }
        buffered_.append(chunk, static_cast<std::size_t>(n));
    }
}

} // namespace trelvane::match
