// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "betting/hand_reading.h"
#include "card_text.h"
#include "game_on_fakes.h"
#include "ports/seat_controls.h"
#include "table/game.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace trelvane {
namespace {

using namespace trelvane::testing;

using SeatCards = std::array<std::string, kSeatCount>;

// The label that holds a seat's last action until the showdown writes the name of its hand there.
constexpr Label statusOf(Seat seat) {
    return kSeatControls[seat].status;
}

// A hand at its last round, every seat dealt in with the same cash.
class Showdown : public ::testing::Test, protected GameOnFakes {
protected:
    // Overwrites cash, dealtIn and the status of every seat, so a test must make its own changes
    // to them after holdem() or stud(). The text "calls" lets a test see whether the showdown
    // replaced it.
    void deal(int cash, int pot) {
        for (Seat seat : kAllSeats) {
            s.cash[seat] = cash;
            s.dealtIn[seat] = true;
            view.setLabelText(statusOf(seat), "calls");
        }
        s.pot = pot;
    }

    // Hole cards are given in seat order: You, Freak, Geek, Master, Champ, Pinhead. The five board
    // cards go into slots 2 to 6 and each pair of hole cards into the first two slots of its hand.
    // The copies check no bounds, so a longer text would write past them.
    void holdem(const std::string& board, const SeatCards& holes, int cash, int pot) {
        s.variant = Variant::TexasHoldem;
        s.bettingRound = 5;
        const std::vector<Card> boardCards = cards(board);
        std::copy(boardCards.begin(), boardCards.end(), s.board.begin() + 2);
        for (Seat seat : kAllSeats) {
            const std::vector<Card> hole = cards(holes[indexOf(seat)]);
            std::copy(hole.begin(), hole.end(), s.hand[seat].begin());
        }
        deal(cash, pot);
    }

    // Each hand is complete with seven cards of its own, and the board is not touched.
    void stud(const SeatCards& hands, int cash, int pot) {
        s.variant = Variant::SevenCardStud;
        s.bettingRound = 6;
        for (Seat seat : kAllSeats) {
            s.hand[seat] = sevenCards(hands[indexOf(seat)]);
        }
        deal(cash, pot);
    }

    // Call it after the deal, which would set the status back to "calls". seatsOut counts
    // opponents only; that the human is out shows in the folded flag alone.
    void fold(Seat seat, const std::string& status) {
        s.folded[seat] = true;
        if (seat != Seat::You) {
            ++s.seatsOut;
        }
        view.setLabelText(statusOf(seat), status);
    }

    // Checks the amount in the table state and the text on the label, since a payment has to reach
    // both.
    void expectCash(const PerSeat<int>& cash) {
        for (Seat seat : kAllSeats) {
            EXPECT_EQ(s.cash[seat], cash[seat]) << indexOf(seat);
            EXPECT_EQ(view.text(kSeatControls[seat].cash), std::to_string(cash[seat]));
        }
    }

    void expectOnlyDealEnabled() {
        EXPECT_TRUE(view.buttonEnabled.at(Button::btnnew));
        EXPECT_FALSE(view.buttonEnabled.at(Button::btnbet));
        EXPECT_FALSE(view.buttonEnabled.at(Button::btnpass));
        EXPECT_FALSE(view.buttonEnabled.at(Button::btnstay));
    }

    // The texts the showdown wrote to the given labels, in the order written.
    std::vector<std::pair<Label, std::string>> textsWritten() const {
        std::vector<std::pair<Label, std::string>> written;
        // The setup writes labels through the same view, so a test that wants only the showdown's
        // texts clears the events first.
        for (const FakeView::Event& e : view.events) {
            if (e.what == "text") {
                written.emplace_back(static_cast<Label>(e.target), e.text);
            }
        }
        return written;
    }
};

// Made for the board 5 6 7 8 9. No hand holds a Four or a Ten, so none extends the straight, and
// no suit reaches five cards: every seat has 407.
const SeatCards kStraightOnTheBoard = {"2c 3d", "2d 3h", "2h 3s", "2s 3c", "Jc Qd", "Jd Qh"};

// 20 / 6 gives 3 to each seat, and the remaining 2 are paid to nobody. The pot still reads 20
// afterwards, because paying out does not reduce it.
TEST_F(Showdown, SixEqualHandsShareTwentyAndLoseTwo) {
    holdem("5c 6d 7h 8s 9c", kStraightOnTheBoard, 100, 20);
    game.showdown();

    for (Seat seat : kAllSeats) {
        EXPECT_EQ(s.handValue[seat], 407);
        EXPECT_EQ(view.text(statusOf(seat)), "Straight Nine High");
    }
    EXPECT_EQ(view.text(Label::theresult), "it's a tie ");
    expectCash({{{103, 103, 103, 103, 103, 103}}});
    EXPECT_EQ(s.pot, 20);
    expectOnlyDealEnabled();
}

TEST_F(Showdown, ShowsTheCardsThenNamesAnnouncesPaysAndOffersTheNextDeal) {
    holdem("5c 6d 7h 8s 9c", kStraightOnTheBoard, 100, 20);
    // Drops the status texts written by the setup, so that the first event is the showdown's own.
    view.events.clear();
    game.showdown();

    ASSERT_FALSE(view.events.empty());
    EXPECT_EQ(view.events.front().what, "paintCards");
    const std::string name = "Straight Nine High";
    // The order is part of the check, and it is not seat order: the human's hand is named third,
    // after Freak and Geek, and the human's cash is written last.
    const std::vector<std::pair<Label, std::string>> expected = {
        {Label::freakstatus, name},
        {Label::geekstatus, name},
        {Label::playerstatus, name},
        {Label::masterstatus, name},
        {Label::champstatus, name},
        {Label::pinheadstatus, name},
        {Label::theresult, "it's a tie "},
        {Label::lblfcash, "103"},
        {Label::lblgcash, "103"},
        {Label::lblmcash, "103"},
        {Label::lblccash, "103"},
        {Label::lblpinhcash, "103"},
        {Label::cash, "103"},
    };
    EXPECT_EQ(textsWritten(), expected);
    // Points to the fourth event from the end, so the four button changes must be the last things
    // the showdown does, in this order.
    const FakeView::Event* last = &view.events.back() - 3;
    const std::pair<Button, bool> buttons[] = {{Button::btnnew, true},
                                               {Button::btnbet, false},
                                               {Button::btnpass, false},
                                               {Button::btnstay, false}};
    for (const auto& [button, enabled] : buttons) {
        EXPECT_EQ(last->what, "enabled");
        EXPECT_EQ(last->target, static_cast<int>(button));
        EXPECT_EQ(last->value, enabled ? 1 : 0);
        ++last;
    }
    EXPECT_TRUE(sounds.played.empty());
    EXPECT_TRUE(view.colours.empty());
}

// Only the pair counts: You with a Nine and Geek with a Three both have 112. 15 / 2 gives 7 each,
// and the odd 1 is paid to nobody.
TEST_F(Showdown, TwoPairsOfAcesTieWhateverTheKickersAndShareFifteen) {
    holdem("Ac Kd 7h 4s 2c", {"Ad 9c", "Kh Qs", "Ah 3d", "5c 6c", "8d 8h", "Jc Js"}, 50, 15);
    fold(Seat::Master, "master folds");
    fold(Seat::Champ, "champ folds");
    fold(Seat::Pinhead, "pinhead folds");
    game.showdown();

    EXPECT_EQ(view.text(Label::theresult), "you and geek win");
    expectCash({{{57, 50, 57, 50, 50, 50}}});
    EXPECT_EQ(view.text(Label::playerstatus), "One pair Aces");
    EXPECT_EQ(view.text(Label::freakstatus), "One pair Kings");
    EXPECT_EQ(view.text(Label::champstatus), "champ folds");
}

// The human's three Aces (312) would beat Freak's three Kings (311), but a folded human is valued
// at -180, below any real hand. With two opponents left the cards are still compared, so
// noShowdown stays false.
TEST_F(Showdown, AfterTheHumansFoldTheTwoOpponentsLeftShowAndTheBetterWins) {
    holdem("Ac Kd 7h 4s 2c", {"Ad As", "Kh Ks", "Qc Qd", "5c 6c", "8d 8h", "Jc Js"}, 50, 12);
    fold(Seat::You, "you fold");
    fold(Seat::Master, "master folds");
    fold(Seat::Champ, "champ folds");
    fold(Seat::Pinhead, "pinhead folds");
    game.showdown();

    EXPECT_FALSE(s.noShowdown);
    EXPECT_EQ(view.text(Label::playerstatus), "you fold");
    EXPECT_EQ(view.text(Label::freakstatus), "Three Kings");
    EXPECT_EQ(view.text(Label::geekstatus), "One pair Queens");
    EXPECT_EQ(view.text(Label::theresult), "freak wins  ");
    expectCash({{{50, 62, 50, 50, 50, 50}}});
    EXPECT_EQ(s.handValue[Seat::You], -180);
}

// Four opponents and the human are out, which leaves Pinhead alone. Its hand is named first and
// then all six status labels are emptied, so the name does not stay on the table.
TEST_F(Showdown, AfterTheHumansFoldTheLastOpponentTakesThePotUnseenAndUnnamed) {
    holdem("Ac Kd 7h 4s 2c", {"Ad As", "Kh Ks", "Qc Qd", "5c 6c", "8d 8h", "Jc Js"}, 50, 12);
    fold(Seat::You, "you fold");
    for (Seat seat : {Seat::Freak, Seat::Geek, Seat::Master, Seat::Champ}) {
        fold(seat, "folds");
    }
    view.events.clear();
    game.showdown();

    EXPECT_TRUE(s.noShowdown);
    const std::vector<std::pair<Label, std::string>> written = textsWritten();
    // Guards the iterators below: one hand name, six emptied labels and at least the result must
    // be there.
    ASSERT_GE(written.size(), 8u);
    const std::vector<std::pair<Label, std::string>> emptied(written.begin() + 1,
                                                             written.begin() + 7);
    const std::vector<std::pair<Label, std::string>> expected = {
        {Label::playerstatus, ""}, {Label::freakstatus, ""}, {Label::geekstatus, ""},
        {Label::masterstatus, ""}, {Label::champstatus, ""}, {Label::pinheadstatus, ""},
    };
    EXPECT_EQ(written.front(), std::make_pair(Label::pinheadstatus, std::string("One pair Jacks")));
    EXPECT_EQ(emptied, expected);
    EXPECT_EQ(view.text(Label::theresult), "pinhead wins  ");
    expectCash({{{50, 50, 50, 50, 50, 62}}});
}

// Cash below zero puts the human out without a fold: three Aces get the same -180, and the status
// keeps the last action. The whole 30 goes to Freak's three Kings.
TEST_F(Showdown, AHumanBrokeByTheLastRaiseCannotWinWhateverTheCards) {
    holdem("Ac Kd 7h 4s 2c", {"Ad As", "Kh Ks", "Qc Qd", "5c 6c", "8d 8h", "Jc Js"}, 50, 30);
    // Has to follow holdem(), which gives every seat the same cash.
    s.cash[Seat::You] = -1;
    view.setLabelText(Label::playerstatus, "you raise");
    fold(Seat::Master, "master folds");
    fold(Seat::Champ, "champ folds");
    fold(Seat::Pinhead, "pinhead folds");
    game.showdown();

    EXPECT_EQ(s.handValue[Seat::You], -180);
    EXPECT_EQ(view.text(Label::playerstatus), "you raise");
    EXPECT_EQ(view.text(Label::theresult), "freak wins  ");
    expectCash({{{-1, 80, 50, 50, 50, 50}}});
}

// Freak's four Aces would be worth 812, but the fold makes them -150. You and Master tie with a
// pair of Kings at 111 and get 15 each.
TEST_F(Showdown, InStudAFoldedSeatWithTheBestCardsTakesNothing) {
    stud({"Kc Kd 5h 6s 8c 9d Jh", "Ac Ad Ah As 2c 3c 4d", "Qc Qd 5c 6d 8h 9s Jc",
          "Kh Ks 2d 3h 7c 10c 4s", "2h 3s 7d 10d Qh 5d 6h", "7h 7s 9c 10h Js 4c 2s"},
         40, 30);
    fold(Seat::Freak, "freak folds");
    game.showdown();

    EXPECT_EQ(s.handValue, (PerSeat<int>{{{111, -150, 110, 111, 10, 105}}}));
    EXPECT_EQ(view.text(Label::freakstatus), "freak folds");
    EXPECT_EQ(view.text(Label::champstatus), "Queen");
    EXPECT_EQ(view.text(Label::pinheadstatus), "One pair Sevens");
    EXPECT_EQ(view.text(Label::theresult), "you and master win");
    expectCash({{{55, 40, 40, 55, 40, 40}}});
}

// Everybody still holding cards went broke in this hand: the seats that were dealt
// in and did not fold still play it out, so the pot does not vanish.
TEST_F(Showdown, WhenEverySeatIsOutTheSeatsDealtInPlayForThePot) {
    // Geek alone has money, and Geek folds, so no seat has both cash and live cards. You and
    // Master therefore get real values with a cash of 0. Champ's Aces would make three of a kind,
    // but Champ was not dealt in and gets -110.
    holdem("Ac Kd 7h 4s 2c", {"Qh Qs", "Kh Ks", "9c 9d", "Jc Jd", "Ah Ad", "3c 3d"}, 0, 18);
    s.cash[Seat::Freak] = -2;
    s.cash[Seat::Geek] = 10;
    fold(Seat::Geek, "geek folds");
    s.dealtIn[Seat::Champ] = false;
    s.dealtIn[Seat::Pinhead] = false;
    view.setLabelText(Label::champstatus, "");
    view.setLabelText(Label::pinheadstatus, "");
    game.showdown();

    EXPECT_EQ(s.handValue, (PerSeat<int>{{{110, 311, -120, 109, -110, -115}}}));
    EXPECT_EQ(view.text(Label::playerstatus), "One pair Queens");
    EXPECT_EQ(view.text(Label::freakstatus), "Three Kings");
    EXPECT_EQ(view.text(Label::masterstatus), "One pair Jacks");
    EXPECT_EQ(view.text(Label::champstatus), "");
    EXPECT_EQ(view.text(Label::theresult), "freak wins  ");
    // Freak's debt is settled from the pot: -2 + 18 = 16.
    expectCash({{{0, 16, 10, 0, 0, 0}}});
    expectOnlyDealEnabled();
}

// evaluateHand takes evalCards and bettingRound from the table state and leaves its results there.
// The run from Five to Nine gives 407, and four hearts make the flush draw, which still counts in
// round 2.
TEST(EvaluateHand, ValuesEvalCardsIntoTheResultAndTheFlags) {
    GameOnFakes table;
    TableState& s = table.s;
    Game& game = table.game;
    s.evalCards = sevenCards("5h 6h 7h 8h 9c 2d Kc");
    s.bettingRound = 2;
    // A value these cards cannot give, so that a result left unwritten would show.
    s.evalResult = 99;
    evaluateHand(game.state());

    EXPECT_EQ(s.evalResult, 407);
    EXPECT_FALSE(s.straightDraw);
    EXPECT_TRUE(s.flushDraw);
    EXPECT_TRUE(s.twoSuited);
    EXPECT_EQ(s.evalCards, sevenCards("5h 6h 7h 8h 9c 2d Kc"));
}

} // namespace
} // namespace trelvane
