// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game_on_fakes.h"
#include "ports/seat_controls.h"
#include "table/game.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace trelvane {
namespace {

using namespace trelvane::testing;

using Command = void (Game::*)();

// Pairs a menu handler with what it must ask and produce. The order of lefts has to match the list
// of labels in MovesTheHumansLabelsToTheVariantsPlaces, which compares the two position by
// position.
struct CommandCase {
    const char* name;
    Command command;
    const char* caption;
    Variant variant;
    std::vector<int> lefts; // plbet, betsize, Label2, cash, playerstatus
};

const CommandCase kHoldem{"Holdem",
                          &Game::Texasholdem1Click,
                          "New Texas hold'em game",
                          Variant::TexasHoldem,
                          {192, 216, 192, 248, 192}};
// SwitchCase holds pointers to this object and to kHoldem, so both need to live at namespace scope
// and stand above the suites that use them.
const CommandCase kStud{"Stud",
                        &Game::N7cardstud1Click,
                        "New 7 card stud game",
                        Variant::SevenCardStud,
                        {296, 328, 296, 360, 296}};

// A hold'em game in the middle of its first hand, with a clean record of the view.
class NewGame : public ::testing::Test, protected GameOnFakes {
protected:
    // Clearing the view makes its event, paint and question counts start from zero. The random
    // source is not cleared, so its draws and seeds still include those of start-up.
    void SetUp() override {
        game.startUp();
        view = FakeView{};
    }
    // The inner parentheses are required, since a call binds tighter than the member pointer
    // operator.
    void run(const CommandCase& c) { (game.*c.command)(); }
};

class EachCommand : public NewGame, public ::testing::WithParamInterface<CommandCase> {};

TEST_P(EachCommand, AnsweredNoChangesNothingButTheSeed) {
    const TableState before = s;
    const std::size_t seedsBefore = random.seeds().size();
    // Has to be set before the command runs, because the question is asked and answered inside it.
    view.answer = false;

    run(GetParam());

    ASSERT_EQ(view.questions.size(), 1u);
    EXPECT_EQ(view.questions[0].first, "Are you sure?");
    EXPECT_EQ(view.questions[0].second, GetParam().caption);
    EXPECT_EQ(view.events.size(), 1u); // the question alone
    EXPECT_TRUE(s == before);
    // The generator is seeded even when the answer is no, while the unchanged draw count shows
    // that no shuffle followed.
    EXPECT_EQ(random.seeds().size(), seedsBefore + 1);
    EXPECT_EQ(random.draws(), 2u * 20001u); // start-up's shuffle only
}

TEST_P(EachCommand, MidHandDiscardsThePotAndStartsEverySeatAfresh) {
    // Dirties what a new game must reset, including seats with no cash or less than none, so that
    // leftovers from the old hand cannot pass for fresh values.
    s.pot = 57;
    s.cash = {{{260, 280, 0, 250, -3, 299}}};
    s.folded[Seat::Master] = true;
    s.raised[Seat::Champ] = true;
    s.seatsOut = 2;
    s.bettingRound = 3;
    view.setButtonCaption(Button::btnstay, "Call");
    // Setting the caption above is itself recorded by the view, so the record is emptied again
    // before the command runs.
    view.events.clear();
    const std::size_t seedsBefore = random.seeds().size();

    run(GetParam());

    EXPECT_EQ(random.seeds().size(), seedsBefore + 1);
    expectAFreshTableOf299();
    EXPECT_EQ(s.folded, PerSeat<bool>{});
    EXPECT_EQ(s.raised, PerSeat<bool>{});
    EXPECT_EQ(s.seatsOut, 0);
    EXPECT_EQ(s.bettingRound, 1);
    EXPECT_EQ(s.variant, GetParam().variant);
    // Nothing is left open to call, so the button offers a check.
    EXPECT_EQ(view.captions[Button::btnstay], "Check");
    // The whole map is compared, so these four buttons must be set and no other.
    EXPECT_EQ(view.buttonEnabled, (std::map<Button, bool>{{Button::btnnew, false},
                                                          {Button::btnstay, true},
                                                          {Button::btnbet, true},
                                                          {Button::btnpass, true}}));
    EXPECT_EQ(view.initialCashEnabled, true);
    EXPECT_EQ(view.paints, 1);
    // The count runs on from start-up: 40,002 draws for its shuffle and as many for this one,
    // 80,004 together.
    EXPECT_EQ(random.draws(), 2u * 2u * 20001u); // the new game's shuffle on top
    for (Seat seat : kAllSeats) {
        EXPECT_EQ(view.text(kSeatControls[seat].status), "");
    }
    EXPECT_EQ(view.text(Label::theresult), "");

    // The button is as good as its caption: a click checks, it pays nothing.
    game.playerstays();
    // Going on to round 2 with 299 untouched proves that the click was taken as a check and not as
    // a call left over from the old hand.
    EXPECT_EQ(s.bettingRound, 2);
    EXPECT_EQ(s.cash[Seat::You], 299);
}

TEST_P(EachCommand, MovesTheHumansLabelsToTheVariantsPlaces) {
    run(GetParam());
    const std::vector<Label> moved = {Label::plbet, Label::betsize, Label::Label2, Label::cash,
                                      Label::playerstatus};
    std::vector<int> lefts;
    for (Label label : moved) {
        // A label that was never moved has no entry, and at() then throws, which fails the test
        // instead of comparing a made-up 0.
        lefts.push_back(view.lefts.at(label));
    }
    EXPECT_EQ(lefts, GetParam().lefts);
    // With all five labels found above, equal sizes mean that no further label was moved.
    EXPECT_EQ(view.lefts.size(), moved.size());
    EXPECT_EQ(view.text(Label::plbet), "pot:");
    EXPECT_EQ(view.text(Label::Label2), "your cash:");
}

TEST_P(EachCommand, LeavesTheRunsStatisticsStakesAndLastCaptionsAlone) {
    // Stakes and level are set to other values than start-up's, so a command that restored the
    // defaults would be noticed.
    game.chooseStakes(Stakes{2, 5, 10});
    game.chooseAiLevel(20);
    s.handsDealt = 7;
    s.playerRaiseTotal = 30;
    s.playerAggressive = false;
    s.noBetYet = false;
    // Taken after the menu choices, so the later comparison covers the new game command alone.
    const int writes = settings.writes;

    run(GetParam());

    EXPECT_EQ(s.handsDealt, 7);
    EXPECT_EQ(s.playerRaiseTotal, 30);
    EXPECT_FALSE(s.playerAggressive);
    EXPECT_FALSE(s.noBetYet);
    EXPECT_EQ(s.ante, 2);
    EXPECT_EQ(s.smallBet, 5);
    EXPECT_EQ(s.bigBet, 10);
    EXPECT_EQ(s.aiLevel, 20);
    // The antes are collected at the chosen stakes: 6 * 2 = 12 in the pot and 300 - 2 = 298 for
    // each seat.
    EXPECT_EQ(s.pot, 12);
    EXPECT_EQ(s.cash[Seat::Geek], 298);
    // The view was emptied in SetUp, so a missing entry means that the command left this button's
    // caption alone.
    EXPECT_FALSE(view.captions.contains(Button::btnbet));
    EXPECT_TRUE(view.colours.empty());
    EXPECT_EQ(settings.writes, writes);
    EXPECT_TRUE(sounds.played.empty());
}

TEST_P(EachCommand, LeadsOutOfGameOverWithDealStillDisabled) {
    s.cash[Seat::You] = 0;
    game.newgame(); // "You lose!"
    // Stops the test unless the game really is over; otherwise the checks below would pass without
    // leaving that state.
    ASSERT_EQ(view.messages.size(), 1u);
    // Read after the losing deal, so the comparison shows that the new game command does not
    // itself count as a hand dealt.
    const int handsDealt = s.handsDealt;

    run(GetParam());

    EXPECT_EQ(view.buttonEnabled.at(Button::btnnew), false);
    EXPECT_EQ(view.buttonEnabled.at(Button::btnstay), true);
    EXPECT_EQ(view.buttonEnabled.at(Button::btnbet), true);
    EXPECT_EQ(view.buttonEnabled.at(Button::btnpass), true);
    EXPECT_EQ(view.initialCashEnabled, true);
    EXPECT_EQ(s.handsDealt, handsDealt);
    EXPECT_EQ(s.cash[Seat::You], 299);
}

TEST_P(EachCommand, StartsEverySeatFromTheInitialCashChosenSince) {
    // At this point the seats get 1499, with the ante still 1. The later stakes do not touch that
    // cash, so the 1495 expected below shows that the command works it out anew from 1500 and the
    // ante of 5.
    game.chooseInitialCash(1500);
    game.chooseStakes(Stakes{5, 10, 20});
    run(GetParam());
    for (Seat seat : kAllSeats) {
        EXPECT_EQ(s.cash[seat], 1495);
    }
    EXPECT_EQ(s.pot, 30);
}

// GoogleTest allows letters, digits and underscores in these names, which is why the cases carry a
// plain name beside the caption with its apostrophe.
INSTANTIATE_TEST_SUITE_P(Commands, EachCommand, ::testing::Values(kHoldem, kStud),
                         [](const auto& info) { return std::string(info.param.name); });

// wiped lists the regions in the order they must be cleared, since the test compares the vectors
// element by element.
struct SwitchCase {
    const char* name;
    const CommandCase* first; // the game on the table
    const CommandCase* second;
    std::vector<Region> wiped;
};

class Switch : public NewGame, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(Switch, WipesTheBoardAndTheHumansRowWhereEitherGameHadThem) {
    run(*GetParam().first);
    // Forgets what the first command cleared, leaving the second switch alone to be judged.
    view = FakeView{};
    run(*GetParam().second);
    EXPECT_EQ(view.cleared, GetParam().wiped);
}

const std::vector<Region> kOpponentAreas = {Region::freakArea, Region::geekArea, Region::masterArea,
                                            Region::champArea, Region::pinheadArea};

// Builds the expected order: the board if asked for, then the five opponents, then the human's row
// if asked for. It reads kOpponentAreas while the suite below is being set up, so that list must
// be defined first.
std::vector<Region> wiped(bool board, bool playerRow) {
    std::vector<Region> regions;
    if (board) {
        regions.push_back(Region::boardArea);
    }
    regions.insert(regions.end(), kOpponentAreas.begin(), kOpponentAreas.end());
    if (playerRow) {
        regions.push_back(Region::playerArea);
    }
    return regions;
}

// The board is wiped when either game is hold'em and the human's row when either is stud, so a
// mixed pair wipes both and stud to stud leaves the board out.
INSTANTIATE_TEST_SUITE_P(
    Variants, Switch,
    ::testing::Values(SwitchCase{"HoldemToHoldem", &kHoldem, &kHoldem, wiped(true, false)},
                      SwitchCase{"HoldemToStud", &kHoldem, &kStud, wiped(true, true)},
                      SwitchCase{"StudToHoldem", &kStud, &kHoldem, wiped(true, true)},
                      SwitchCase{"StudToStud", &kStud, &kStud, wiped(false, true)}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace trelvane
