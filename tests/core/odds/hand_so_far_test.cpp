// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "card_text.h"
#include "odds/hand_so_far.h"

#include <gtest/gtest.h>
#include <string>

namespace trelvane {
namespace {

TEST(HandSoFar, NamesWhatTheCardsMakeSoFar) {
    struct Case {
        const char* cards;
        const char* name;
    };
    const Case cases[] = {
        {"Kc Kd", "One pair Kings"},
        {"Ah 5d", "Ace"},
        {"2c 3d", "Three"}, // lower than any seven cards can be
        {"2c", "Two"},
        {"9c 9d 9h", "Three Nines"},
        {"4c 4d 7h 7s", "Two pairs Sevens"},
        {"Jc Jd Jh Js", "Four Jacks"},
        {"Ah Kh Qh Jh", "Ace"}, // four cards are no flush and no straight
        {"Ah Kh Qh Jh 2h", "Flush Ace High"},
        {"5c 6d 7h 8s 9c", "Straight Nine High"},
        {"Kc Kd Kh 5s 5c 2d", "Full house Kings"},
        {"2c 3c 4c 5c 6c 9d 9h", "Straight flush"},
        {"Ac Ad Kh Qs Jc 9d 7h", "One pair Aces"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(handSoFar(testing::cards(c.cards)), c.name) << c.cards;
    }
    EXPECT_EQ(handSoFar({}), "");
}

} // namespace
} // namespace trelvane
