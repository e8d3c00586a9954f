// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "card_text.h"
#include "strategy/hand_strength.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace trelvane {
namespace {

using namespace trelvane::testing;

// A share is a place among all first cards: averaged over every deal of them
// it is one half, and the better score never has the smaller share.
TEST(FirstCardsShare, IsThePlaceAmongEveryDealOfFirstCards) {
    double sum = 0;
    int deals = 0;
    for (int a = 0; a < kDeckSize; ++a) {
        for (int b = a + 1; b < kDeckSize; ++b) {
            sum += holeShare(cardOfPicture(a), cardOfPicture(b));
            ++deals;
        }
    }
    EXPECT_NEAR(sum / deals, 0.5, 1e-9);
    sum = 0;
    deals = 0;
    for (int a = 0; a < kDeckSize; ++a) {
        for (int b = a + 1; b < kDeckSize; ++b) {
            for (int c = b + 1; c < kDeckSize; ++c) {
                sum += firstThreeShare(cardOfPicture(a), cardOfPicture(b), cardOfPicture(c));
                ++deals;
            }
        }
    }
    EXPECT_NEAR(sum / deals, 0.5, 1e-9);
    struct Pair {
        std::string better;
        std::string worse;
    };
    const std::vector<Pair> holdem = {{"Ah As", "Kh Ks"}, {"Ah Ks", "7c 2d"}, {"9h 8h", "9h 8c"}};
    for (const Pair& p : holdem) {
        const auto x = cards(p.better);
        const auto y = cards(p.worse);
        EXPECT_GT(holeShare(x[0], x[1]), holeShare(y[0], y[1])) << p.better << " / " << p.worse;
    }
    const auto aces = cards("Ah As");
    const auto worst = cards("7c 2d");
    EXPECT_GT(holeShare(aces[0], aces[1]), 0.99);
    EXPECT_LT(holeShare(worst[0], worst[1]), 0.1);
    const auto trips = cards("Qh Qs Qd");
    const auto junk = cards("7c 2d 4h");
    EXPECT_GT(firstThreeShare(trips[0], trips[1], trips[2]), 0.99);
    EXPECT_LT(firstThreeShare(junk[0], junk[1], junk[2]), 0.2);
}

} // namespace
} // namespace trelvane
