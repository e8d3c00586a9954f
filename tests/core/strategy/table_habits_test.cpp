// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "card_text.h"
#include "strategy/hand_strength.h"
#include "strategy/table_habits.h"

#include <gtest/gtest.h>
#include <string>

namespace trelvane {
namespace {

using namespace trelvane::testing;

// Two pairs, nines and fours: well above the fixed cut for a weak showdown,
// well below the best fifth of hands.
const std::string kMiddlingHand = "9c 9d 4h 4s Kc 2d 7h";

// A stud hand in which you bet every middle street, called, or check them
// all; the last round is checked and you show `shown`.
HandSeen studHand(bool betsTheMiddle, const std::string& shown) {
    HandSeen seen;
    seen.variant = Variant::SevenCardStud;
    seen.bigBet = 4;
    for (int round = 1; round <= 5; ++round) {
        const bool bets = betsTheMiddle && round > 1 && round < 5;
        seen.moves.push_back(
            SeenMove{Seat::You, bets ? Move::Bet : Move::Check, bets ? 4 : 0, round});
        seen.moves.push_back(
            SeenMove{Seat::Freak, bets ? Move::Call : Move::Check, bets ? 4 : 0, round});
    }
    seen.shown[Seat::You] = cardList(shown);
    seen.shown[Seat::Freak] = cardList("Ac As Ad 5c 5h 8s Jd");
    return seen;
}

// A hand shown after a bet is a bluff when it beats fewer hands than the
// seat's share of bets there says it holds: a middling hand is one from a
// player who seldom bets, not from one who bets every street.
TEST(TableHabits, BluffsByStageAreCountedAgainstTheSeatsOwnBets) {
    const double middling = showdownScore(valueWithBoard(cardList(kMiddlingHand), {}));
    ASSERT_GT(middling, 0.45);
    ASSERT_LT(middling, 0.75);
    struct Case {
        const char* name;
        int bettingHands;
        int checkingHands;
        bool bluffs;
    };
    const Case cases[] = {
        {"seldom bets the middle streets", 5, 20, true},
        {"bets every middle street", 25, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TableHabits habits;
        for (int hand = 0; hand < c.bettingHands; ++hand) {
            habits.learn(studHand(true, kMiddlingHand));
        }
        for (int hand = 0; hand < c.checkingHands; ++hand) {
            habits.learn(studHand(false, kMiddlingHand));
        }
        const Habits& you = habits.of(Seat::You);
        // Over every stage, by the fixed cut, none of these is a bluff.
        EXPECT_LT(bluffRate(you), 0.1);
        if (c.bluffs) {
            EXPECT_GT(bluffRate(you, Stage::Middle), 0.5);
        } else {
            EXPECT_LT(bluffRate(you, Stage::Middle), 0.1);
        }
    }
}

// Within a bin of scores the shown hands count as spread evenly.
TEST(TableHabits, ShareOfShownHandsBelowAScore) {
    ShownScores shown;
    EXPECT_EQ(shown.shareBelow(0.5), 0);
    shown.add(0.05);
    shown.add(0.35);
    shown.add(0.95);
    shown.add(0.99);
    EXPECT_NEAR(shown.shareBelow(0), 0, 1e-9);
    EXPECT_NEAR(shown.shareBelow(0.1), 0.25, 1e-9);
    EXPECT_NEAR(shown.shareBelow(0.35), 0.25 + 0.25 * 0.5, 1e-9);
    EXPECT_NEAR(shown.shareBelow(0.9), 0.5, 1e-9);
    EXPECT_NEAR(shown.shareBelow(1), 1, 1e-9);
}

} // namespace
} // namespace trelvane
