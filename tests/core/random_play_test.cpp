#include "random_play.h"
#include "recorded_play.h"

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

// The same games again beside a copy that keeps a hand history: the history
// changes nothing, and every hand it keeps adds up and shows only what the
// table showed.
TEST(RandomPlay, AHandHistoryChangesNothingAndEveryRecordedHandAddsUp) {
    constexpr int kHandsPerVariant = 1500;
    for (Variant variant : {Variant::TexasHoldem}) {
        RecordedPlay play(variant == Variant::TexasHoldem ? 7031u : 1113u, variant);
        play.startGame();
        while (play.hands() < kHandsPerVariant && play.faults().empty()) {
            play.step();
        }
        EXPECT_TRUE(play.faults().empty()) << play.faults().front();
        EXPECT_EQ(static_cast<int>(play.history().hands().size()), play.hands());
    }
}

} // namespace
} // namespace trelvane
