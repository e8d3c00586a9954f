// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "command_player.h"

#include "deals_file.h"
#include "match_json.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace trelvane::match {

namespace {

using namespace std::chrono_literals;

// How long a player has to end by itself once its input is closed, and again
// once it is asked to.
constexpr auto kGrace = 500ms;
// How long the tool reads what a player writes after the match, for a word
// that answered nothing.
constexpr auto kLastWords = 2s;
constexpr auto kPause = 10ms;
constexpr std::size_t kChunk = 4096;

MatchError playerError(int hand, const std::string& what) {
    return MatchError("hand " + std::to_string(hand) + ": " + what);
}

MatchError cannotStart(int error) {
    return MatchError(std::string("cannot start the player: ") + std::strerror(error));
}

int millisecondsUntil(std::chrono::steady_clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    return static_cast<int>(std::max<std::int64_t>(0, left.count()));
}

// The player's process group, for a signal that ends the tool before the
// player could be ended in order.
volatile std::sig_atomic_t runningGroup = 0;

extern "C" void endPlayerAndTool(int signal) {
    if (runningGroup > 0) {
        kill(-static_cast<pid_t>(runningGroup), SIGTERM);
    }
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// Ctrl+C at a terminal reaches only the tool's own process group, so the
// tool passes it on; a signal someone chose to ignore stays ignored.
void passOnEndingSignals() {
    for (int ending : {SIGINT, SIGTERM, SIGHUP}) {
        struct sigaction now {};
        if (sigaction(ending, nullptr, &now) == 0 && now.sa_handler == SIG_DFL) {
            std::signal(ending, endPlayerAndTool);
        }
    }
}

bool exited(pid_t child) {
    int status = 0;
    return waitpid(child, &status, WNOHANG) == child;
}

bool groupGone(pid_t group) {
    return kill(-group, 0) != 0 && errno == ESRCH;
}

// The shell and the player it runs start with the signals as a new program
// has them: a write to a reader that is gone ends the player, as it would
// from a terminal, though this tool ignores SIGPIPE to hear of it as EPIPE.
pid_t spawnPlayer(const std::string& command, int input, int output) {
    posix_spawn_file_actions_t files;
    posix_spawnattr_t attributes;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, input, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&files, output, STDOUT_FILENO);
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setpgroup(&attributes, 0);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGDEF |
                                              POSIX_SPAWN_SETSIGMASK);
    pid_t child = -1;
    const char* argv[] = {"sh", "-c", command.c_str(), nullptr};
    const int error = posix_spawn(&child, "/bin/sh", &files, &attributes,
                                  const_cast<char* const*>(argv), environ);
    posix_spawn_file_actions_destroy(&files);
    posix_spawnattr_destroy(&attributes);
    if (error != 0) {
        throw cannotStart(error);
    }
    return child;
}

} // namespace

CommandPlayer::CommandPlayer(const std::string& command, int answerSeconds)
    : answerSeconds_(answerSeconds) {
    // A player that is gone makes a write fail with EPIPE, not end the tool.
    std::signal(SIGPIPE, SIG_IGN);
    int in[2];
    int out[2];
    // Close-on-exec, so that no later child holds the player's pipes open.
    if (pipe2(in, O_CLOEXEC) != 0) {
        throw cannotStart(errno);
    }
    if (pipe2(out, O_CLOEXEC) != 0) {
        const int error = errno;
        close(in[0]);
        close(in[1]);
        throw cannotStart(error);
    }
    toChild_ = in[1];
    fromChild_ = out[0];
    try {
        child_ = spawnPlayer(command, in[0], out[1]);
    } catch (const MatchError&) {
        for (int fd : {in[0], out[1], toChild_, fromChild_}) {
            close(fd);
        }
        throw;
    }
    close(in[0]);
    close(out[1]);
    runningGroup = child_;
    passOnEndingSignals();
    // Writes wait in poll, so that a player that stops reading times out.
    fcntl(toChild_, F_SETFL, fcntl(toChild_, F_GETFL) | O_NONBLOCK);
}

CommandPlayer::~CommandPlayer() {
    closeInput();
    if (fromChild_ >= 0) {
        close(fromChild_);
    }
    endGroup();
}

std::string CommandPlayer::act(const ActRequest& request) {
    send(request.hand, actMessage(request));
    return answerWord(receive(request.hand));
}

void CommandPlayer::handEnded(const HandEnd& end) {
    send(end.hand, endMessage(end));
}

void CommandPlayer::finish() {
    closeInput();
    const auto deadline = Clock::now() + kLastWords;
    while (pending_.size() <= kLongestAnswer && readSome(deadline) == Output::Read) {
    }
    refuseUnaskedWords(lastHand_);
}

void CommandPlayer::send(int hand, const std::string& line) {
    refuseUnaskedWords(hand);
    lastHand_ = hand;
    const std::string text = line + "\n";
    const auto deadline = Clock::now() + std::chrono::seconds(answerSeconds_);
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = write(toChild_, text.data() + written, text.size() - written);
        if (n > 0) {
            written += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0 && errno != EAGAIN) {
            throw playerError(hand, "the player has exited");
        }
        const int left = millisecondsUntil(deadline);
        if (left == 0) {
            throw playerError(hand, "the player read none of its input for " +
                                        std::to_string(answerSeconds_) + " seconds");
        }
        pollfd p{toChild_, POLLOUT, 0};
        poll(&p, 1, left);
    }
}

std::string CommandPlayer::receive(int hand) {
    const auto deadline = Clock::now() + std::chrono::seconds(answerSeconds_);
    while (true) {
        try {
            while (const auto line = takeLine(pending_, searched_)) {
                if (holdsWord(*line)) {
                    return *line;
                }
            }
        } catch (const MatchError& e) {
            throw playerError(hand, e.what());
        }
        const Output got = readSome(deadline);
        if (got == Output::Late) {
            throw playerError(hand, "the player gave no answer within " +
                                        std::to_string(answerSeconds_) + " seconds");
        }
        if (got == Output::Ended) {
            throw playerError(hand, "the player has exited");
        }
    }
}

CommandPlayer::Output CommandPlayer::readSome(Clock::time_point deadline) {
    while (true) {
        pollfd p{fromChild_, POLLIN, 0};
        const int ready = poll(&p, 1, millisecondsUntil(deadline));
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        if (ready <= 0) {
            return Output::Late;
        }
        char chunk[kChunk];
        const ssize_t n = read(fromChild_, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return Output::Ended;
        }
        pending_.append(chunk, static_cast<std::size_t>(n));
        return Output::Read;
    }
}

// What the player wrote since its last answer, without waiting for more.
void CommandPlayer::refuseUnaskedWords(int hand) {
    if (pending_.size() <= kLongestAnswer) {
        readSome(Clock::now());
    }
    if (holdsWord(pending_)) {
        const std::string_view rest =
            std::string_view(pending_).substr(pending_.find_first_not_of(" \t\r\n"));
        const std::string_view word = rest.substr(0, std::min(rest.find('\n'), kQuotedBytes));
        throw playerError(lastHand_ > 0 ? lastHand_ : hand, "the player wrote " +
                                                                quoted(answerWord(word)) +
                                                                " when no answer was due");
    }
    pending_.clear();
    searched_ = 0;
}

void CommandPlayer::closeInput() {
    if (toChild_ >= 0) {
        close(toChild_);
        toChild_ = -1;
    }
}

// Politely, then for good: anything the player left running in its group
// goes with it, so nothing outlives the match holding the tool's output.
void CommandPlayer::endGroup() {
    if (child_ <= 0) {
        return;
    }
    bool reaped = false;
    const auto waitFor = [&](auto done) {
        const auto deadline = Clock::now() + kGrace;
        while (!done() && Clock::now() < deadline) {
            std::this_thread::sleep_for(kPause);
        }
    };
    const auto shellEnded = [&] { return reaped = reaped || exited(child_); };
    waitFor(shellEnded);
    kill(-child_, SIGTERM);
    waitFor([&] { return shellEnded() && groupGone(child_); });
    if (!groupGone(child_)) {
        kill(-child_, SIGKILL);
    }
    if (!reaped) {
        waitpid(child_, nullptr, 0);
    }
    if (runningGroup == child_) {
        runningGroup = 0;
    }
    child_ = -1;
}

} // namespace trelvane::match
