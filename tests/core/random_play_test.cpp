#include "random_play.h"

#include <gtest/gtest.h>
#include <string>

namespace trelvane {
namespace {

using namespace trelvane::testing;

// Thousands of whole hands of each variant with a human pressing whatever is
// enabled; the table is checked after every press.
TEST(RandomPlay, WholeHandsKeepTheDeckTheMoneyTheButtonsAndTheStatusLinesRight) {
    constexpr int kHandsPerVariant = 2500;
    for (Variant variant : {Variant::TexasHoldem, Variant::SevenCardStud}) {
        RandomPlay play(variant == Variant::TexasHoldem ? 20261222u : 19990401u, variant);
        play.startGame();
        while (play.hands() < kHandsPerVariant && play.faults().empty()) {
            play.step();
        }
        EXPECT_TRUE(play.faults().empty()) << play.faults().front();
    }
}

} // namespace
} // namespace trelvane
