// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "card_text.h"
#include "game_on_fakes.h"
#include "ports/seat_controls.h"
#include "table/game.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

namespace trelvane {
namespace {

using namespace trelvane::testing;

// Plays betting rounds through the human's three clicks, playerbets, playerstays and playerpasses,
// and checks what each leaves in money, labels, buttons, sounds and random draws. Table writes a
// hand just dealt straight into the shared state, then a test adjusts cards or cash, scripts the
// draws and clicks. The script has to be set before the click, because the opponents take their
// numbers from it in seat order and a draw's position decides whose choice it is. A click can run
// several opponents' turns, close the round and even settle the hand, so one call is often
// followed by many checks.
constexpr Label statusOf(Seat seat) {
    return kSeatControls[seat].status;
}
constexpr Label cashOf(Seat seat) {
    return kSeatControls[seat].cash;
}

// A hand just dealt: every seat in with 99 after an ante of 1, limits 1/2/4,
// all sounds but the shuffle on, and known cards. No opponent holds a draw or
// pairs the board unless a test gives it cards of its own, so a draw of 0
// always calls and checks, and a draw of 99 folds every opponent.
struct Table : GameOnFakes {
    // Sets the fields directly instead of dealing, so the cards and the money are known exactly.
    // Hold'em needs a board and two hole cards a seat, while stud gives each seat its full seven
    // cards at once, including those the round has not reached yet.
    explicit Table(Variant variant = Variant::TexasHoldem) {
        s.variant = variant;
        if (variant == Variant::TexasHoldem) {
            const std::vector<Card> onBoard = cards("2c 7d 9h Js 4c");
            // The offset of 2 is kBoardFirstSlot: slots 0 and 1 of a hold'em hand belong to the
            // hole cards, so the board has to start after them.
            std::copy(onBoard.begin(), onBoard.end(), s.board.begin() + 2);
            hole(Seat::You, "Ac Kd");
            hole(Seat::Freak, "3d Kh");
            hole(Seat::Geek, "5s Qd");
            hole(Seat::Master, "6h Kc");
            hole(Seat::Champ, "8c Ks");
            hole(Seat::Pinhead, "3s 10d");
        } else {
            s.hand[Seat::You] = sevenCards("Ac Kd 2h 5s 9c Jd Qh");
            s.hand[Seat::Freak] = sevenCards("3d Kh 4s 6c 8d 10h 2s");
            s.hand[Seat::Geek] = sevenCards("5c Qd 7s 3h 6d 10c 8s");
            s.hand[Seat::Master] = sevenCards("6h Kc 2d 9s Jh 4c 7c");
            s.hand[Seat::Champ] = sevenCards("8c Ks 10s 4h 2c Ad 3c");
            s.hand[Seat::Pinhead] = sevenCards("3s 10d Qc 7h 5d Js 9d");
        }
        for (Seat seat : kAllSeats) {
            s.cash[seat] = 99;
            s.dealtIn[seat] = true;
        }
        // Six antes of 1. With six seats at 99 the table holds 6 * 99 + 6 = 600 dollars, the sum
        // the money checks rely on.
        s.pot = 6;
        s.ante = 1;
        s.smallBet = 2;
        s.bigBet = 4;
        s.aiLevel = 100;
        s.bettingRound = 1;
        s.noBetYet = true;
        s.playerAggressive = true;
        s.soundCardflip = true;
        s.soundButton = true;
        s.soundRaise = true;
    }

    void hole(Seat seat, const std::string& two) {
        const std::vector<Card> c = cards(two);
        std::copy(c.begin(), c.end(), s.hand[seat].begin());
    }

    // Replaces the whole random source, so the count from draws() starts again at zero. Once the
    // listed values are used up, further draws return the fill; draws({0, 99}, 0) gives 0, 99, 0,
    // 0 and so on.
    void draws(std::vector<int> values, int fill) {
        random = ScriptedRandom(std::move(values), fill);
    }

    // Cash and pot together, which betting alone leaves unchanged because a bet moves dollars from
    // one to the other. After a hand is won the pot field still holds the amount paid out, so it
    // has to be taken off again.
    int money() const { return std::accumulate(s.cash.begin(), s.cash.end(), 0) + s.pot; }

    // Drops the wait flag from each recorded sound after checking it, so tests can compare plain
    // lists in the order played.
    std::vector<Sound> played() const {
        std::vector<Sound> list;
        for (const auto& [sound, wait] : sounds.played) {
            EXPECT_FALSE(wait) << "only the shuffle is waited for";
            list.push_back(sound);
        }
        return list;
    }

    bool enabled(Button b) const {
        const auto it = view.buttonEnabled.find(b);
        // A button the game has not touched yet has no entry. It then counts as it stands during a
        // hand: New off, the others on.
        return it == view.buttonEnabled.end() ? b != Button::btnnew : it->second;
    }

    void expectHandOver() const {
        EXPECT_TRUE(enabled(Button::btnnew));
        EXPECT_FALSE(enabled(Button::btnstay));
        EXPECT_FALSE(enabled(Button::btnbet));
        EXPECT_FALSE(enabled(Button::btnpass));
    }
};

// Inherits Table so that a test body can use s, game and view by their bare names. Tests that loop
// over cases use the BettingHands suite and build a new Table for each case, so that no state
// leaks between them.
class Betting : public ::testing::Test, protected Table {};

TEST_F(Betting, ARaiseIsCalledByEveryOpponentWhoThenKeepTheirCallOnShow) {
    draws({}, 0);
    game.playerbets();

    EXPECT_EQ(s.bettingRound, 2);
    // The raise is the small bet of 2, paid once by the human and once by each of five callers: 6
    // + 12 = 18.
    EXPECT_EQ(s.pot, 6 + 2 * 6);
    EXPECT_EQ(view.text(Label::betsize), "18");
    EXPECT_EQ(view.text(Label::cash), "97");
    for (Seat seat : kOpponents) {
        EXPECT_EQ(s.cash[seat], 97);
        EXPECT_EQ(view.text(cashOf(seat)), "97");
    }
    EXPECT_EQ(view.text(Label::freakstatus), "freak calls");
    EXPECT_EQ(view.text(Label::pinheadstatus), "pinhead calls");
    EXPECT_EQ(random.draws(), 5u * 2 + 5u); // five answers, then five own turns
    EXPECT_EQ(view.captions[Button::btnbet], "Raise");
    // The human's raise was the first bet of the hand, so from here on the button and the
    // opponents' labels say raise instead of bet.
    EXPECT_FALSE(s.noBetYet);
    EXPECT_EQ(s.playerRaiseTotal, 2);
    EXPECT_EQ(view.paints, 1);
    EXPECT_EQ(played(), std::vector<Sound>{Sound::cardflip});
}

// The two cases differ in what follows the last fold: from round 1 there are cards left to show,
// from round 4 there are none. The ten draws are two for each of five answers; own turns would
// have added more.
TEST(BettingHands, EveryOpponentFoldingToARaiseWinsThePotOnceWithNoShowdown) {
    struct Case {
        int round;
        int cost;
        std::vector<Sound> sounds;
    };
    // Before the last betting round the next cards are still shown with their
    // sound; a raise on the river simply ends the hand.
    const Case cases[] = {{1, 2, {Sound::cardflip}}, {4, 4, {}}};
    for (const Case& c : cases) {
        Table t;
        t.s.bettingRound = c.round;
        t.draws({}, 99);
        const int before = t.money();
        t.game.playerbets();

        EXPECT_EQ(t.s.seatsOut, 5);
        EXPECT_EQ(t.view.text(Label::theresult), "you win    ");
        // The uncalled raise comes back with the antes, so the cost cancels out and the human ends
        // on 105 in both cases.
        EXPECT_EQ(t.s.cash[Seat::You], 99 - c.cost + 6 + c.cost);
        EXPECT_EQ(t.view.text(Label::cash), std::to_string(t.s.cash[Seat::You]));
        EXPECT_EQ(t.view.text(Label::betsize), std::to_string(6 + c.cost));
        // Taking off the pot leaves the sum of all cash. It must equal the 600 that was cash plus
        // pot before; a pot paid out twice would make it larger.
        EXPECT_EQ(t.money() - t.s.pot, before);
        for (Seat seat : kOpponents) {
            EXPECT_TRUE(t.s.folded[seat]);
            // The label has to end in " folds", which is six characters long: in "freak folds" it
            // is found at 5, and 11 - 6 = 5.
            EXPECT_EQ(t.view.text(statusOf(seat)).find(" folds"),
                      t.view.text(statusOf(seat)).size() - 6);
        }
        EXPECT_EQ(t.view.cleared.size(), 5u);
        EXPECT_EQ(t.view.paints, 1);
        t.expectHandOver();
        EXPECT_EQ(t.played(), c.sounds);
        EXPECT_EQ(t.random.draws(), 10u);
    }
}

// Follows one bet through both of its clicks. The first closes round 1, moves to round 2 and stops
// as soon as Geek's bet has been answered by the other opponents. The second pays that bet and
// resumes with the seats after Geek, without moving the round on.
TEST_F(Betting, GeekBetsOnHisTurnTheOthersAnswerAndTheRestWaitForTheHumansCall) {
    hole(Seat::Geek, "9s 9c"); // three Nines once the flop is out
    draws({0, 99}, 0);         // Freak checks, Geek bets, the others call him
    game.playerstays();

    EXPECT_EQ(s.bettingRound, 2);
    EXPECT_TRUE(s.raised[Seat::Geek]);
    EXPECT_EQ(view.text(Label::geekstatus), "geek bets");
    EXPECT_EQ(view.colours[Label::geekstatus], LabelColour::Yellow);
    EXPECT_EQ(view.text(Label::freakstatus), "freak calls");
    EXPECT_EQ(view.text(Label::masterstatus), "master calls");
    EXPECT_EQ(view.text(Label::pinheadstatus), "pinhead calls");
    EXPECT_EQ(random.draws(), 2u + 4u * 2); // Master, Champ and Pinhead have not had a turn
    // Geek's 2 and four calls of 2 make 16. The human's own 2 is still owed and brings the pot to
    // 18 with the Call.
    EXPECT_EQ(s.pot, 6 + 2 + 4 * 2);
    EXPECT_EQ(view.captions[Button::btnstay], "Call");
    // While a bet is open the human can call or fold but not raise again.
    EXPECT_FALSE(enabled(Button::btnbet));
    EXPECT_TRUE(enabled(Button::btnpass));
    EXPECT_EQ(played(), (std::vector<Sound>{Sound::cardflip, Sound::raise}));

    sounds.played.clear();
    game.playerstays(); // the Call
    EXPECT_EQ(s.bettingRound, 2);
    EXPECT_FALSE(s.raised[Seat::Geek]);
    // The Call does not restart the round: Freak and Geek have had their turns, so three draws are
    // added to the ten.
    EXPECT_EQ(random.draws(), 10u + 3u); // now the three after Geek take their turns
    EXPECT_EQ(s.cash[Seat::You], 97);
    EXPECT_EQ(s.pot, 18);
    EXPECT_EQ(s.amountToCall, 0);
    EXPECT_TRUE(enabled(Button::btnbet));
    EXPECT_EQ(view.captions[Button::btnstay], "Check");
    EXPECT_EQ(view.captions[Button::btnbet], "Raise");
    EXPECT_EQ(view.colours[Label::geekstatus], LabelColour::White);
    for (Seat seat : kOpponents) {
        EXPECT_EQ(view.text(statusOf(seat)), "") << "the round is settled";
    }
    EXPECT_EQ(played(), std::vector<Sound>{Sound::button});

    // The next bet of the hand is announced as a raise, and on the turn it is big.
    draws({0, 99}, 0);
    game.playerstays();
    EXPECT_EQ(s.bettingRound, 3);
    EXPECT_EQ(view.text(Label::freakstatus), "freak calls");
    EXPECT_EQ(view.text(Label::geekstatus), "geek raises");
    EXPECT_EQ(s.amountToCall, 4);
    // Geek paid 2 in round 2, which left 97, and now pays the big bet of 4 because the hand has
    // reached round 3.
    EXPECT_EQ(s.cash[Seat::Geek], 97 - 4);
}

TEST_F(Betting, AfterTheHumansRaiseAnOpponentsFirstBetIsARaise) {
    hole(Seat::Geek, "9s 9c");
    // Ten zeros make the five opponents call, the eleventh lets Freak check on his own turn, and
    // the twelfth draw, 99, is Geek's. A change in the number of draws per answer would hand the
    // 99 to another seat.
    draws({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 99}, 0);
    game.playerbets();
    EXPECT_EQ(view.text(Label::geekstatus), "geek raises");
}

// Freak has 3 dollars against a small bet of 4. His draws and his three Nines would both keep him
// in, so the fold can come from nothing but the missing dollar, and the 3 stay with him.
TEST_F(Betting, AnOpponentThatCannotPayTheCallFoldsWhateverItHolds) {
    s.ante = 2;
    s.smallBet = 4;
    s.bigBet = 8;
    s.cash[Seat::Freak] = 3;
    s.aiLevel = 20;
    hole(Seat::Freak, "9s 9c"); // stays by its draw and beats the human's cards
    draws({0, 99}, 0);
    game.playerbets();

    EXPECT_TRUE(s.folded[Seat::Freak]);
    EXPECT_EQ(view.text(Label::freakstatus), "freak folds");
    EXPECT_EQ(s.cash[Seat::Freak], 3);
    EXPECT_EQ(view.cleared, std::vector<Region>{Region::freakArea});
}

// An exact call is allowed: Freak pays his last 2 and ends on zero without folding. From then on a
// seat with no cash takes no draws, so the second raise uses 4 * 2 answers and 4 own turns, 12 in
// all.
TEST_F(Betting, ACallDownToNothingLeavesTheSeatInButSkipsItFromThenOn) {
    s.cash[Seat::Freak] = 2;
    draws({}, 0);
    game.playerbets();
    EXPECT_EQ(s.cash[Seat::Freak], 0);
    EXPECT_FALSE(s.folded[Seat::Freak]);
    EXPECT_EQ(random.draws(), 5u * 2 + 4u); // no own turn for Freak

    draws({}, 0);
    game.playerbets();
    EXPECT_EQ(random.draws(), 4u * 2 + 4u); // nor an answer
    EXPECT_EQ(s.cash[Seat::Freak], 0);
}

// Geek's bet of 2 and four calls have brought the pot to 16 when the human folds. The human pays
// nothing for the open bet, and the hand runs to its end within this one click, so Geek finishes
// on 97 + 16 = 113.
TEST_F(Betting, AFoldWithARaiseOpenLeavesItUnpaidAndTheOthersPlayItOut) {
    hole(Seat::Geek, "9s 9c");
    draws({0, 99}, 0);
    game.playerstays();
    ASSERT_TRUE(s.raised[Seat::Geek]);
    sounds.played.clear();
    view.cleared.clear();

    game.playerpasses();
    EXPECT_EQ(s.cash[Seat::You], 99);
    EXPECT_TRUE(s.folded[Seat::You]);
    EXPECT_EQ(view.text(Label::playerstatus), "you fold");
    EXPECT_EQ(view.cleared, std::vector<Region>{Region::playerHoleArea});
    // One past hold'em's last betting round, 4, which marks the showdown. Stud reaches 6 in the
    // same way.
    EXPECT_EQ(s.bettingRound, 5);
    EXPECT_EQ(view.text(Label::theresult), "geek wins    ");
    EXPECT_EQ(s.cash[Seat::Geek], 97 + 16);
    EXPECT_EQ(view.text(Label::geekstatus), "Three Nines");
    EXPECT_EQ(view.captions[Button::btnstay], "Check");
    expectHandOver();
    EXPECT_EQ(played(), std::vector<Sound>{Sound::button});
}

// In hold'em the fold clears the human's hole cards from the view; in stud no area may be cleared.
TEST(BettingHands, AStudFoldLeavesTheHumansCardsOnTheTable) {
    Table t(Variant::SevenCardStud);
    t.game.playerpasses();
    EXPECT_TRUE(t.view.cleared.empty());
    EXPECT_EQ(t.s.bettingRound, 6);
    t.expectHandOver();
}

// The refusal has to come before any effect: no view event, no sound, no draw, and the first bet
// of the hand is still to come.
TEST_F(Betting, ARaiseWithLessThanTwoDollarsDoesNothingAtAll) {
    s.cash[Seat::You] = 1;
    game.playerbets();
    EXPECT_TRUE(view.events.empty());
    EXPECT_TRUE(sounds.played.empty());
    EXPECT_EQ(random.draws(), 0u);
    EXPECT_EQ(s.bettingRound, 1);
    EXPECT_EQ(s.pot, 6);
    EXPECT_TRUE(s.noBetYet);
}

// The price follows the round in which the human clicks, before the click moves it on. The big bet
// starts at round 3 in hold'em and at round 4 in stud.
TEST(BettingHands, TheRaiseCostsTheSmallBetEarlyAndTheBigBetLate) {
    struct Case {
        Variant variant;
        int roundBefore;
        int cost;
    };
    constexpr Variant kHoldem = Variant::TexasHoldem;
    constexpr Variant kStud = Variant::SevenCardStud;
    constexpr Case kCases[] = {
        {kHoldem, 1, 2}, {kHoldem, 2, 2}, {kHoldem, 3, 4}, {kHoldem, 4, 4}, {kStud, 1, 2},
        {kStud, 2, 2},   {kStud, 3, 2},   {kStud, 4, 4},   {kStud, 5, 4},
    };
    for (const Case& c : kCases) {
        Table t(c.variant);
        t.s.bettingRound = c.roundBefore;
        t.draws({}, 0);
        t.game.playerbets();
        // The total starts at zero and a fill of 0 keeps the opponents from betting, so it holds
        // this one raise and nothing else.
        EXPECT_EQ(t.s.playerRaiseTotal, c.cost) << "round " << c.roundBefore;
    }
}

// With 3 dollars the human may still make a big bet of 4, which takes the cash to -1. Code that
// reads cash must therefore cope with negative amounts.
TEST_F(Betting, ARaiseIsNotLimitedByTheCash) {
    s.cash[Seat::You] = 3;
    s.bettingRound = 3;
    draws({}, 0);
    game.playerbets();
    EXPECT_EQ(s.cash[Seat::You], -1);
    EXPECT_EQ(view.text(Label::cash), "-1");
}

TEST_F(Betting, ACheckOnTheRiverGoesStraightToTheShowdown) {
    s.bettingRound = 4;
    game.playerstays();
    EXPECT_EQ(s.bettingRound, 5);
    EXPECT_EQ(random.draws(), 0u);
    EXPECT_EQ(view.text(Label::theresult), "you win    "); // Ace high beats them all
    EXPECT_EQ(s.cash[Seat::You], 99 + 6);
    expectHandOver();
    EXPECT_TRUE(played().empty()); // with the card sound on the last click is silent
}

TEST_F(Betting, ARaiseOnTheRiverIsAnsweredThenTheShowdownFollows) {
    s.bettingRound = 4;
    draws({}, 0);
    game.playerbets();
    EXPECT_EQ(random.draws(), 5u * 2); // answers, and no own turns
    EXPECT_EQ(s.pot, 6 + 6 * 4);
    // The raise takes 99 to 95, and the pot of 6 + 24 = 30 then goes to the human's Ace high.
    EXPECT_EQ(s.cash[Seat::You], 95 + 30);
    EXPECT_EQ(view.text(Label::freakstatus), "King");
}

// Closing a round with a check plays the card sound, or the button sound if the card sound is off,
// but not both. Calls and folds use the button flag alone, and a raise uses the card flag alone.
TEST(BettingHands, EachPlayPointSoundsOnlyWithItsFlags) {
    enum class Click { CheckClosingRound, CheckOnRiver, Call, Fold, Raise };
    struct Case {
        Click click;
        bool cardflip;
        bool button;
        std::vector<Sound> sounds;
    };
    const Case cases[] = {
        {Click::CheckClosingRound, true, true, {Sound::cardflip}},
        {Click::CheckClosingRound, false, true, {Sound::button}},
        {Click::CheckClosingRound, false, false, {}},
        {Click::CheckOnRiver, true, true, {}},
        {Click::CheckOnRiver, false, true, {Sound::button}},
        {Click::Call, true, true, {Sound::button}},
        {Click::Call, true, false, {}},
        {Click::Fold, true, true, {Sound::button}},
        {Click::Fold, false, false, {}},
        {Click::Raise, true, true, {Sound::cardflip}},
        {Click::Raise, false, true, {}},
    };
    for (const Case& c : cases) {
        Table t;
        // A Call needs an open bet, so Geek bets first. The flags under test are set after this,
        // and the sounds of the preparation are dropped so that they don't count as the Call's.
        if (c.click == Click::Call) {
            t.hole(Seat::Geek, "9s 9c");
            t.draws({0, 99}, 0);
            t.game.playerstays();
            t.sounds.played.clear();
        }
        t.s.soundCardflip = c.cardflip;
        t.s.soundButton = c.button;
        switch (c.click) {
        case Click::CheckOnRiver:
            t.s.bettingRound = 4;
            // A check on the river is the same click as any other check; just the round differs.
            [[fallthrough]];
        case Click::CheckClosingRound:
        case Click::Call:
            t.game.playerstays();
            break;
        case Click::Fold:
            t.game.playerpasses();
            break;
        case Click::Raise:
            t.game.playerbets();
            break;
        }
        EXPECT_EQ(t.played(), c.sounds)
            << static_cast<int>(c.click) << " " << c.cardflip << " " << c.button;
    }
}

TEST_F(Betting, TheRaiseSoundComesBeforeTheBettorsMoneyMoves) {
    hole(Seat::Geek, "9s 9c");
    s.soundCardflip = false;
    // Starts at a value no pot here can have, so a raise sound that is missing shows up as -1.
    // Heard in time, the pot is still 6; after Geek's bet it would be 8.
    int potWhenHeard = -1;
    sounds.onPlay = [&](Sound sound) {
        if (sound == Sound::raise) {
            potWhenHeard = s.pot;
        }
    };
    draws({0, 99}, 0);
    game.playerstays();
    EXPECT_EQ(potWhenHeard, 6);
}

// The flag silences the bet without preventing it, so the test also checks that Geek's raise is
// open.
TEST_F(Betting, WithTheRaiseSoundOffAnOpponentsBetIsSilent) {
    hole(Seat::Geek, "9s 9c");
    s.soundCardflip = false;
    s.soundButton = false;
    s.soundRaise = false;
    draws({0, 99}, 0);
    game.playerstays();
    EXPECT_TRUE(s.raised[Seat::Geek]);
    EXPECT_TRUE(sounds.played.empty());
}

} // namespace
} // namespace trelvane
