// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How the opponents play, pinned down: a short fixed-seed match of each kind
// of opponent in each variant, reduced to every seat's result and a digest of
// every hand's result. Any change in how an opponent decides, or in what the
// table deals, moves a figure here; whoever makes such a change on purpose
// takes the new figures and says why in the commit.

#include "builtin_players.h"
#include "match_table.h"

#include <cstdint>
#include <cstdio>
#include <gtest/gtest.h>
#include <string>

namespace trelvane::match {
namespace {

// FNV-1a over every hand's result, seat by seat, in big bets to the cent.
std::uint64_t digestOf(const MatchSummary& m) {
    std::uint64_t h = 14695981039346656037ULL;
    for (std::size_t hand = 0; hand < m.bigBetsByHand[Seat::You].size(); ++hand) {
        for (Seat seat : kAllSeats) {
            const auto cents = static_cast<std::int64_t>(m.bigBetsByHand[seat][hand] * 100);
            h = (h ^ static_cast<std::uint64_t>(cents)) * 1099511628211ULL;
        }
    }
    return h;
}

std::string signatureOf(const MatchSummary& m) {
    std::string text;
    for (Seat seat : kAllSeats) {
        text += std::to_string(m.net[seat]) + " ";
    }
    char digest[24];
    std::snprintf(digest, sizeof digest, "%016llx", static_cast<unsigned long long>(digestOf(m)));
    return text + digest;
}

struct Signature {
    const char* name;
    Variant variant;
    OpponentKind kind;
    int aiLevel;
    const char* player;
    const char* expected;
};

constexpr Signature kSignatures[] = {
    {"classic hold'em", Variant::TexasHoldem, OpponentKind::Classic, 20, "odds",
     "-538 180 -64 217 -64 263 bd19b60970f876ef"},
    {"classic stud", Variant::SevenCardStud, OpponentKind::Classic, 50, "random",
     "-620 27 201 95 174 123 0f07062bbbaef71f"},
    {"thinking hold'em", Variant::TexasHoldem, OpponentKind::Thinking, 20, "odds",
     "-596 19 180 647 -106 -147 7e10fb10f4e0c0e2"},
    {"thinking stud", Variant::SevenCardStud, OpponentKind::Thinking, 70, "random",
     "-872 276 74 163 -14 373 a9ac12d4055d26a1"},
};

TEST(Signature, EachKindOfOpponentPlaysAsItsSignatureSays) {
    for (const Signature& s : kSignatures) {
        MatchOptions options;
        options.variant = s.variant;
        for (Seat seat : kOpponents) {
            options.kinds[seat] = s.kind;
        }
        options.aiLevel = s.aiLevel;
        options.hands = 300;
        options.seed = 20261226;
        auto player = makeBuiltinPlayer(s.player, options.seed);
        ASSERT_NE(player, nullptr);
        const MatchSummary summary = playMatch(options, *player, nullptr, nullptr);
        EXPECT_EQ(signatureOf(summary), s.expected) << s.name;
    }
}

} // namespace
} // namespace trelvane::match
