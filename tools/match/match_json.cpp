// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "match_json.h"

#include "deals_file.h"
#include "history/hand_text.h"
#include "history/hand_words.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>

namespace trelvane::match {

namespace {

using Json = nlohmann::ordered_json;

// The carriage return is here so that a player ending its lines with \r\n gives the same word as
// one ending them with \n: takeLine removes only the \n.
constexpr std::string_view kSpaces = " \t\r\n";

// By Move.
constexpr std::array<std::string_view, 4> kMoveWords = {"check", "call", "fold", "bet"};

Json cardsJson(const CardList& cards) {
    // Starts as an explicit array so that no cards print as []; a default Json would print as
    // null.
    Json list = Json::array();
    for (const Card& c : cards) {
        list.push_back(cardText(c));
    }
    return list;
}

// Makes a list with one entry per seat, in the order PerSeat iterates. `each` turns a seat's value
// into what Json can hold: cardsJson for cards, rounded for rates, a plain lambda for numbers and
// names.
template <typename T, typename Each>
Json seatsJson(const PerSeat<T>& values, Each each) {
    Json list = Json::array();
    for (const T& value : values) {
        list.push_back(each(value));
    }
    return list;
}

Json movesJson(const std::vector<SeenMove>& moves) {
    Json list = Json::array();
    for (const SeenMove& m : moves) {
        list.push_back({{"seat", indexOf(m.seat)},
                        {"round", m.roundOnView},
                        {"move", kMoveWords[static_cast<std::size_t>(m.move)]},
                        {"amount", m.amount}});
    }
    return list;
}

// Four significant figures are all a rate over a match can claim.
double rounded(double value) {
    char text[32];
    // Rounds by way of text, so 12.34567 becomes "12.35" and then 12.35. The longest results, with
    // sign and exponent, fit the buffer with room to spare.
    std::snprintf(text, sizeof text, "%.4g", value);
    return std::strtod(text, nullptr);
}

// Keeps one decimal: 3.14159 becomes 31.4159, rounds to 31 and comes back as 3.1.
double tenths(double micros) {
    return std::round(micros * 10) / 10;
}

Json figures(const PerSeat<double>& values) {
    return seatsJson(values, rounded);
}

// The indent of -1 keeps the whole value on one line, and JSON escapes newlines inside strings, so
// a message cannot be split in two for a reader that goes line by line.
std::string line(const Json& value) {
    // A word a player wrote may be any bytes; what cannot be UTF-8 is replaced.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace

std::string actMessage(const ActRequest& r) {
    const SeatView& v = r.view;
    const Json message = {
        {"type", "act"},
        {"hand", r.hand},
        {"variant", v.variant == Variant::TexasHoldem ? "holdem" : "stud"},
        {"round", v.bettingRound},
        {"cards", cardsJson(v.own)},
        {"board", cardsJson(v.board)},
        {"up", seatsJson(v.up, cardsJson)},
        {"pot", v.pot},
        {"to_call", v.amountToCall},
        {"cash", seatsJson(v.cash, [](int c) { return c; })},
        {"folded", seatsJson(v.folded, [](bool f) { return f; })},
        {"moves", movesJson(v.moves)},
        {"legal", r.legal},
    };
    return line(message);
}

std::string endMessage(const HandEnd& end) {
    // An object and not a list, so seats that showed nothing are left out. If seats 0 and 3 showed
    // cards the keys are "0" and "3"; if nobody did, it prints as {}.
    Json shown = Json::object();
    for (std::size_t i = 0; i < kSeatCount; ++i) {
        if (end.shown[i].count > 0) {
            shown[std::to_string(i)] = cardsJson(end.shown[i]);
        }
    }
    const Json message = {{"type", "end"},
                          {"hand", end.hand},
                          {"net", seatsJson(end.net, [](int n) { return n; })},
                          {"shown", shown}};
    return line(message);
}

// The names under "seats" tell a reader which seat each place in the other lists belongs to. The
// hand-by-hand results in bigBetsByHand are left out of the line.
std::string summaryJson(const MatchSummary& m) {
    const Json summary = {
        {"hands", m.hands},
        {"seats", seatsJson(hand_words::kSeatNames, [](std::string_view n) { return n; })},
        {"net", seatsJson(m.net, [](std::int64_t n) { return n; })},
        {"bb_per_100", figures(m.bbPer100)},
        {"se_bb_per_100", figures(m.seBbPer100)},
        {"vpip", figures(m.vpip)},
        {"pfr", figures(m.pfr)},
        {"aggression", figures(m.aggression)},
        {"decision_us", {{"median", tenths(m.decisionMedian)}, {"p99", tenths(m.decisionP99)}}},
    };
    return line(summary);
}

std::string answerWord(std::string_view text) {
    const auto first = text.find_first_not_of(kSpaces);
    if (first == std::string_view::npos) {
        return "";
    }
    // For "  call \r" the first kept character is at 2 and the last at 5, so four characters from
    // 2 on remain.
    text = text.substr(first, text.find_last_not_of(kSpaces) - first + 1);
    if (text.front() == '"') {
        // With exceptions turned off, bad JSON gives a discarded value that is not a string. The
        // text is then returned as it stands, its quote included.
        const Json value = Json::parse(text, nullptr, false);
        if (value.is_string()) {
            return value.get<std::string>();
        }
    }
    return std::string(text);
}

bool holdsWord(std::string_view output) {
    return output.find_first_not_of(kSpaces) != std::string_view::npos;
}

std::optional<std::string> takeLine(std::string& pending, std::size_t& searched) {
    const auto newline = pending.find('\n', searched);
    // Without a newline the whole of `pending` counts as the line so far, so output that never
    // ends a line is refused once it passes the limit instead of growing without end. Exactly
    // kLongestAnswer bytes still pass.
    const std::size_t length = newline == std::string::npos ? pending.size() : newline;
    if (length > kLongestAnswer) {
        throw MatchError("the player wrote a line longer than " + std::to_string(kLongestAnswer) +
                         " bytes, starting " +
                         quoted(std::string_view(pending).substr(0, kQuotedBytes)));
    }
    if (newline == std::string::npos) {
        searched = pending.size();
        return std::nullopt;
    }
    std::string taken = pending.substr(0, newline);
    pending.erase(0, newline + 1);
    // What remains has moved to the front and may hold further newlines, so the search starts
    // over. From "call\nfo" the line "call" is taken and "fo" stays; the next call finds no
    // newline and sets `searched` to 2.
    searched = 0;
    return taken;
}

std::string quoted(std::string_view text) {
    // A quote cut at a byte count may end in the middle of a character; line() replaces the broken
    // bytes instead of throwing.
    return line(Json(std::string(text)));
}

} // namespace trelvane::match
