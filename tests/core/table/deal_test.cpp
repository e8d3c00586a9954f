// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "display/card_layout.h"
#include "fakes.h"
#include "game_on_fakes.h"
#include "ports/seat_controls.h"
#include "scripted_random.h"
#include "strategy/thinking_opponents.h"
#include "table/game.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace trelvane {
namespace {

using namespace trelvane::testing;

// Checks what one call of game.newgame(), the Deal button, does to the table state and what it
// asks of the fakes around it. The fixture starts a game and empties the fakes' records; each test
// then sets cash, stakes or stale state, calls newgame(), and reads both the state and the view's
// event list. Taken together the tests fix an order: wipes, the count of hands, the settings
// write, the game-over check, the buttons, the shuffle sound, the draws and the painting. The last
// tests use their own table, whose sound player notes how far the Deal had come when it was
// called.
constexpr std::array kFourButtons = {Button::btnnew, Button::btnstay, Button::btnbet,
                                     Button::btnpass};

// A game after start-up whose first hand has been played out: the view's record
// starts empty, so each test sees only what its Deal does.
class Deal : public ::testing::Test, protected GameOnFakes {
protected:
    void SetUp() override {
        game.startUp();
        view = FakeView{};
        sounds.played.clear();
        random.script({}); // counts the draws of this Deal alone
        // A leftover result tells the two ways through the Deal apart: a new hand must blank it,
        // while game over must leave it standing.
        view.setLabelText(Label::theresult, "you win    ");
        // Cleared last, so that the label set just above cannot count as an event of the Deal.
        view.events.clear();
    }

    // Amounts go in seat order, You first and Pinhead last, at most one for each seat; with fewer,
    // the remaining seats keep their cash.
    void setCash(std::initializer_list<int> amounts) {
        std::copy(amounts.begin(), amounts.end(), s.cash.begin());
    }

    // An event that never came gives the size of the list, one past the last index. On the smaller
    // side of EXPECT_LT it therefore fails the test, since no index found is greater.
    std::size_t firstEvent(const std::string& what) const {
        const auto it = std::find_if(view.events.begin(), view.events.end(),
                                     [&what](const FakeView::Event& e) { return e.what == what; });
        return static_cast<std::size_t>(it - view.events.begin());
    }
    // Like firstEvent(), gives the size of the list when there is no such event, so a missing
    // event cannot pass for an early one.
    std::size_t lastEvent(const std::string& what) const {
        std::size_t last = view.events.size();
        for (std::size_t i = 0; i < view.events.size(); ++i) {
            if (view.events[i].what == what) {
                last = i;
            }
        }
        return last;
    }
};

// Each value set here is one the Deal must replace rather than build on: seatsOut goes from 2 to
// 1, and the pot from 70 to 5, a dollar from each of the five seats with cash.
TEST_F(Deal, StartsAHandFromAFreshPerHandState) {
    s.folded[Seat::You] = true;
    s.folded[Seat::Champ] = true;
    s.raised[Seat::Geek] = true;
    s.seatsOut = 2;
    s.bettingRound = 5;
    s.noBetYet = false;
    s.pot = 70;
    setCash({120, 80, 300, 290, 0, 30});
    view.captions[Button::btnstay] = "Call";

    game.newgame();

    EXPECT_EQ(s.folded, PerSeat<bool>{});
    EXPECT_EQ(s.raised, PerSeat<bool>{});
    EXPECT_EQ(s.seatsOut, 1); // Champ is broke
    EXPECT_EQ(s.activeSeats, 5);
    EXPECT_EQ(s.bettingRound, 1);
    EXPECT_TRUE(s.noBetYet);
    EXPECT_EQ(s.pot, 5);
    EXPECT_EQ(s.cash, (PerSeat<int>{{{119, 79, 299, 289, 0, 29}}}));
    EXPECT_EQ(s.handsDealt, 1);
    EXPECT_EQ(view.text(Label::betsize), "5");
    EXPECT_EQ(view.text(Label::lblccash), "0");
    EXPECT_EQ(view.text(Label::cash), "119");
    EXPECT_EQ(view.text(Label::theresult), "");
    EXPECT_EQ(view.text(Label::playerstatus), "");
    // The whole map is compared, so switching a fifth button would fail as well.
    EXPECT_EQ(view.buttonEnabled, (std::map<Button, bool>{{Button::btnnew, false},
                                                          {Button::btnstay, true},
                                                          {Button::btnbet, true},
                                                          {Button::btnpass, true}}));
    EXPECT_EQ(view.captions[Button::btnbet], "Bet");
    EXPECT_EQ(view.captions[Button::btnstay], "Call"); // as the last action left it
    EXPECT_EQ(view.initialCashEnabled, false);
    EXPECT_EQ(view.paints, 1);
    // The count began at zero in SetUp, so one draw more or less within the Deal fails here.
    EXPECT_EQ(random.draws(), 2u * 20001u);
    EXPECT_TRUE(view.messages.empty());
}

struct WipeCase {
    Variant variant;
    std::vector<Region> wiped;
};

class DealWipes : public Deal, public ::testing::WithParamInterface<WipeCase> {};

// The regions are compared as a list, so their order counts too: hold'em starts with the board and
// has no player area, stud ends with the player area and has no board.
TEST_P(DealWipes, TheCardsOfTheVariantOnTheTableBeforeTheCount) {
    s.variant = GetParam().variant;
    game.newgame();
    EXPECT_EQ(view.cleared, GetParam().wiped);
    EXPECT_LT(lastEvent("clearRegion"), firstEvent("paintCards"));
}

INSTANTIATE_TEST_SUITE_P(
    ByVariant, DealWipes,
    ::testing::Values(WipeCase{Variant::TexasHoldem,
                               {Region::boardArea, Region::freakArea, Region::geekArea,
                                Region::masterArea, Region::champArea, Region::pinheadArea}},
                      WipeCase{Variant::SevenCardStud,
                               {Region::freakArea, Region::geekArea, Region::masterArea,
                                Region::champArea, Region::pinheadArea, Region::playerArea}}));

// The cash at the press and the message it must bring; the name becomes part of the test's name.
struct GameOverCase {
    const char* name;
    PerSeat<int> cash;
    const char* message;
};

class GameOver : public Deal, public ::testing::WithParamInterface<GameOverCase> {};

// Game over is found after the hand is counted and the settings are written, but before any ante,
// paint or draw. That is why handsDealt rises to 1 while the cash, and the pot of 17, stay as they
// were.
TEST_P(GameOver, TellsThePlayerThenStopsEveryButtonAndOpensInitialCash) {
    s.cash = GetParam().cash;
    s.pot = 17;
    const PerSeat<int> cashBefore = s.cash;

    game.newgame();

    ASSERT_EQ(view.messages.size(), 1u);
    EXPECT_EQ(view.messages[0].first, GetParam().message);
    EXPECT_EQ(view.messages[0].second, "Game over");
    for (Button button : kFourButtons) {
        // at() throws for a button the Deal never set, so an untouched button cannot pass as a
        // disabled one.
        EXPECT_FALSE(view.buttonEnabled.at(button));
    }
    EXPECT_EQ(view.initialCashEnabled, true);
    // The box comes first: the buttons change once it is closed.
    EXPECT_LT(firstEvent("message"), firstEvent("enabled"));
    // The Initial cash items were shut before the test and opened after it.
    EXPECT_LT(firstEvent("initialCashEnabled"), firstEvent("message"));
    EXPECT_GT(lastEvent("initialCashEnabled"), firstEvent("message"));

    EXPECT_EQ(view.text(Label::theresult), "you win    ");
    EXPECT_EQ(view.text(Label::playerstatus), "");
    EXPECT_EQ(s.handsDealt, 1);
    EXPECT_EQ(settings.writes, 2); // start-up and this press
    EXPECT_EQ(s.cash, cashBefore);
    EXPECT_EQ(s.pot, 17);
    EXPECT_EQ(view.paints, 0);
    EXPECT_EQ(random.draws(), 0u);
}

// Cash below zero counts as broke, just like zero. When all six seats are broke the human's loss
// is the one told.
INSTANTIATE_TEST_SUITE_P(
    Cases, GameOver,
    ::testing::Values(
        GameOverCase{"HumanBroke", {{{0, 50, 60, 70, 80, 90}}}, "You lose!"},
        GameOverCase{"HumanBelowZero", {{{-3, 50, 60, 70, 80, 90}}}, "You lose!"},
        GameOverCase{"EverySeatBrokeTellsTheHumanFirst", {{{0, 0, -2, 0, 0, -1}}}, "You lose!"},
        GameOverCase{"EveryOpponentBroke", {{{1800, 0, -4, 0, 0, 0}}}, "You win!"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Deal, GameOverPressesAreCountedToo) {
    setCash({0, 10, 10, 10, 10, 10});
    game.newgame();
    game.newgame();
    EXPECT_EQ(s.handsDealt, 2);
    EXPECT_EQ(view.messages.size(), 2u);
}

// Seats out are counted before the antes: Master still has his dollar then, so four are out,
// though paying it leaves him with 0.
TEST_F(Deal, OneOpponentWithADollarKeepsTheGameGoing) {
    setCash({40, 0, 0, 1, 0, 0});
    game.newgame();
    EXPECT_TRUE(view.messages.empty());
    EXPECT_EQ(s.seatsOut, 4);
    EXPECT_EQ(s.pot, 2);
    EXPECT_EQ(s.cash[Seat::Master], 0);
}

// A debt is neither paid nor wiped out: the seat at -2 stays at -2, and the pot takes 1 from each
// of the other three. The "folds" set beforehand must vanish from the broke seats as well.
TEST_F(Deal, ThreeBrokeOpponentsSitOutPayingNothingAndShowingNothing) {
    setCash({100, 0, -2, 50, 0, 60});
    for (Seat seat : kOpponents) {
        view.setLabelText(kSeatControls[seat].status, "folds");
    }
    game.newgame();

    EXPECT_EQ(s.activeSeats, 3);
    EXPECT_EQ(s.seatsOut, 3);
    EXPECT_EQ(s.pot, 3);
    EXPECT_EQ(s.cash, (PerSeat<int>{{{99, 0, -2, 49, 0, 59}}}));
    EXPECT_EQ(s.dealtIn, (PerSeat<bool>{{{true, false, false, true, false, true}}}));
    for (Seat seat : kOpponents) {
        EXPECT_EQ(view.text(kSeatControls[seat].status), "");
    }
    EXPECT_EQ(view.text(Label::lblgcash), "-2");
    // Only the human, Master and Pinhead have cards on the table.
    std::vector<std::pair<int, int>> corners;
    for (const PlacedCard& card : cardsToPaint(s)) {
        corners.emplace_back(card.x, card.y);
    }
    // Sorted, so that the test fixes where the cards lie and not the order they are painted in.
    std::sort(corners.begin(), corners.end());
    EXPECT_EQ(corners, (std::vector<std::pair<int, int>>{
                           {25, 275}, {100, 275}, {425, 65}, {500, 65}, {625, 275}, {700, 275}}));
}

// Only cash of zero or less ends the game, not cash short of the ante. The human's 1 less 2 gives
// -1, all six antes still make 12, and the next press finds him broke.
TEST_F(Deal, AHumanWithADollarUnderAnAnteOfTwoPlaysOneMoreHand) {
    game.chooseStakes(Stakes{2, 4, 8});
    setCash({1, 50, 50, 50, 50, 50});
    game.newgame();
    EXPECT_TRUE(view.messages.empty());
    EXPECT_EQ(s.cash[Seat::You], -1);
    EXPECT_EQ(s.pot, 12);
    EXPECT_EQ(view.text(Label::cash), "-1");

    game.newgame();
    ASSERT_EQ(view.messages.size(), 1u);
    EXPECT_EQ(view.messages[0].first, "You lose!");
}

TEST_F(Deal, CollectsTheAnteOfTheLimitChosenSince) {
    game.chooseStakes(Stakes{5, 10, 20});
    game.newgame();
    EXPECT_EQ(s.pot, 30);
    // 299 is what Pinhead has left after the start-up hand.
    EXPECT_EQ(s.cash[Seat::Pinhead], 299 - 5);
}

TEST_F(Deal, WritesEverySettingAsItStandsAtEachPress) {
    EXPECT_FALSE(game.toggleSound(Sound::cardflip));
    EXPECT_TRUE(game.toggleSound(Sound::shuffle));
    game.chooseInitialCash(700);
    s.backgroundIndex = 4;
    // Changing a setting does not write it: the one write so far is start-up's, and the Deal
    // stores all the changes at once.
    EXPECT_EQ(settings.writes, 1);

    game.newgame();
    EXPECT_EQ(settings.writes, 2);
    EXPECT_EQ(settings.stored, (Settings{false, true, true, true, 4, 700}));
}

// The exception leaves newgame() between the count and the first change to the money or the round,
// so pressing again deals a normal hand. The failed press stays counted, which makes handsDealt 2
// after the second.
TEST_F(Deal, ARefusedWriteStopsAfterTheWipesAndTheCount) {
    setCash({50, 60, 70, 80, 90, 100});
    s.pot = 44;
    s.bettingRound = 5;
    settings.refuseWrites = true;
    try {
        game.newgame();
        FAIL() << "the Deal went on after a refused write";
    } catch (const SettingsWriteError& error) {
        EXPECT_STREQ(error.what(), "Unable to write to holdem.ini");
    }
    EXPECT_EQ(view.cleared.size(), 6u);
    EXPECT_EQ(view.events.size(), 6u); // the wipes and nothing after them
    EXPECT_EQ(s.handsDealt, 1);
    EXPECT_EQ(s.pot, 44);
    EXPECT_EQ(s.bettingRound, 5);
    EXPECT_EQ(s.cash[Seat::You], 50);
    EXPECT_EQ(random.draws(), 0u);
    EXPECT_TRUE(sounds.played.empty());

    settings.refuseWrites = false;
    game.newgame();
    EXPECT_EQ(s.handsDealt, 2);
    EXPECT_EQ(s.bettingRound, 1);
    EXPECT_EQ(s.pot, 6);
    EXPECT_EQ(view.paints, 1);
}

// Notes where the deal stood when the shuffle sound was played.
class WhenSoundPlays final : public SoundPlayer {
public:
    WhenSoundPlays(const FakeView& view, const ScriptedRandom& random)
        : view_(view), random_(random) {}
    void play(Sound sound, bool wait) override {
        // Takes the counts at the moment of the call, since they go on growing once the sound
        // returns.
        played.push_back({sound, wait, random_.draws(), view_.paints, view_.events.size()});
    }
    struct Play {
        Sound sound;
        bool wait;
        std::size_t draws;
        int paints;
        std::size_t eventsBefore;
    };
    std::vector<Play> played;

private:
    const FakeView& view_;
    const ScriptedRandom& random_;
};

// Members are built in the order declared: view and random stand before sounds, which refers to
// them, and game comes last because it is given all the others.
struct SoundedTable {
    FakeView view;
    FakeSettings settings;
    ScriptedRandom random;
    WhenSoundPlays sounds{view, random};
    ThinkingOpponents thinking;
    Game game{view, sounds, settings, random, thinking};
};

TEST(DealShuffleSound, IsWaitedForAfterTheButtonsAndBeforeTheShuffle) {
    SoundedTable table;
    table.settings.stored.soundShuffle = true;
    table.game.startUp();
    // Assigning keeps the same object, so the references held by the sound player stay good.
    table.view = FakeView{};
    // Nothing resets the draws of start-up here, so the Deal's own are measured from this count.
    const std::size_t drawsBefore = table.random.draws();

    table.game.newgame();

    // The record is not emptied after start-up, so a count of one also means start-up played
    // nothing.
    ASSERT_EQ(table.sounds.played.size(), 1u);
    const WhenSoundPlays::Play& play = table.sounds.played[0];
    EXPECT_EQ(play.sound, Sound::shuffle);
    EXPECT_TRUE(play.wait);
    EXPECT_EQ(play.draws, drawsBefore);
    EXPECT_EQ(play.paints, 0);
    // Everything up to the betting buttons had been shown; nothing of the new hand.
    ASSERT_GE(play.eventsBefore, 1u);
    const FakeView::Event& last = table.view.events[play.eventsBefore - 1];
    EXPECT_EQ(last.what, "enabled");
    EXPECT_EQ(last.target, static_cast<int>(Button::btnbet));
    EXPECT_EQ(table.view.cleared.size(), 6u);
}

// The second table has the sound on, so its silence comes from the game being over and not from
// the setting.
TEST(DealShuffleSound, IsNotPlayedWhenOffNorAtGameOver) {
    SoundedTable off;
    off.game.startUp();
    off.game.newgame();
    EXPECT_TRUE(off.sounds.played.empty());

    SoundedTable over;
    over.settings.stored.soundShuffle = true;
    over.game.startUp();
    over.game.state().cash[Seat::You] = 0;
    over.game.newgame();
    EXPECT_TRUE(over.sounds.played.empty());
}

} // namespace
} // namespace trelvane
