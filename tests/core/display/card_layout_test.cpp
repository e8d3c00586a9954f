// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "display/card_layout.h"
#include "table/cards_on_view.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace trelvane {

// Checks where cards are painted, in what order and which side up, for both variants, and that the
// table's regions are large enough to cover them. Each layout case starts from a table with every
// card slot filled, changes its folds or cash, and compares the result of cardsToPaint with a list
// put together by the small builders below. Those builders hold the coordinates as literals, so a
// deliberate change to the layout needs the same change here. The PrintTo overloads stand outside
// the unnamed namespace so that GoogleTest finds the one for PlacedCard by argument-dependent
// lookup.
void PrintTo(const PlacedCard& card, std::ostream* out) {
    *out << "{picture " << card.picture << " at " << card.x << "," << card.y
         << (card.faceUp ? " up}" : " down}");
}

namespace {

constexpr int kBack = cardBackImage;

// Every dealt card gets its own picture so that a misplaced slot shows:
// seat s slot i is picture 7 s + i, board slot k is picture 40 + k.
constexpr int pictureIn(Seat seat, int slot) {
    return 7 * static_cast<int>(seat) + slot;
}
// Board slots 2 to 6 give pictures 42 to 46. With the six seats counted from 0 the hands end at 7
// * 5 + 6 = 41, so no picture stands for two slots.
constexpr int boardPicture(int slot) {
    return 40 + slot;
}

// Fills all seven slots of every seat whatever the round, so the layout has to limit the cards by
// variant and round and cannot rely on empty slots. Nobody is folded and seatsOut stays 0 until a
// case changes them.
TableState dealtTable(Variant variant, int bettingRound) {
    TableState state{};
    state.variant = variant;
    state.bettingRound = bettingRound;
    for (Seat seat : kAllSeats) {
        state.cash[seat] = 100;
        for (int slot = 0; slot < 7; ++slot) {
            state.hand[seat][slot] = cardOfPicture(pictureIn(seat, slot));
        }
    }
    // The board starts at slot 2; slots 0 and 1 keep their zero values and no expected list names
    // them.
    for (int slot = 2; slot < 7; ++slot) {
        state.board[slot] = cardOfPicture(boardPicture(slot));
    }
    return state;
}

// The human folded and four opponents are out: one opponent is left.
void leaveOneOpponentAfterHumanFold(TableState& state) {
    state.folded[Seat::You] = true;
    for (Seat seat : {Seat::Freak, Seat::Geek, Seat::Master, Seat::Champ}) {
        state.folded[seat] = true;
    }
    // Counts opponents only: the human is folded as well, yet the number is 4 and not 5. It must
    // agree with the flags set above, because nothing here derives one from the other.
    state.seatsOut = 4;
}

PlacedCard face(Seat seat, int slot, int x, int y) {
    return {pictureIn(seat, slot), x, y, true};
}
// A back carries no seat or slot, so for a hidden card a case can check only its place and its
// turn in the order.
PlacedCard back(int x, int y) {
    return {kBack, x, y, false};
}
PlacedCard board(int slot, int x) {
    return {boardPicture(slot), x, 250, true};
}

// Goes round the table once per slot: the human's first card, the five opponents' first cards,
// then the second cards in the same order. The order matters because the lists are compared
// element by element.
std::vector<PlacedCard> holdemHoleCards(bool opponentsUp) {
    std::vector<PlacedCard> cards;
    for (int slot = 0; slot < 2; ++slot) {
        // The second card lies 75 pixels right of the first, so Freak's two are at 15 and 90.
        const int dx = 75 * slot;
        cards.push_back(face(Seat::You, slot, 25 + dx, 275));
        const std::pair<Seat, std::pair<int, int>> opponents[] = {{Seat::Freak, {15, 65}},
                                                                  {Seat::Geek, {220, 65}},
                                                                  {Seat::Master, {425, 65}},
                                                                  {Seat::Champ, {625, 65}},
                                                                  {Seat::Pinhead, {625, 275}}};
        for (const auto& [seat, at] : opponents) {
            cards.push_back(opponentsUp ? face(seat, slot, at.first + dx, at.second)
                                        : back(at.first + dx, at.second));
        }
    }
    return cards;
}

// Appends the board after the cards it is given, so the board is expected last in drawing order. A
// count of 3, 4 or 5 stands for flop, turn or river.
std::vector<PlacedCard> withBoard(std::vector<PlacedCard> cards, int count) {
    for (int k = 0; k < count; ++k) {
        // The k-th board card comes from slot 2 + k: the first is slot 2 at x 310, the fifth is
        // slot 6 at 310 + 160 = 470.
        cards.push_back(board(2 + k, 310 + 40 * k));
    }
    return cards;
}

struct LayoutCase {
    std::string name;
    Variant variant;
    int bettingRound;
    // Applied to the freshly dealt table before the layout is asked for; cases that need no change
    // pass nothing.
    std::function<void(TableState&)> change;
    // The full list in drawing order; an empty one means that no card at all may be painted.
    std::vector<PlacedCard> expected;
};

void PrintTo(const LayoutCase& c, std::ostream* out) {
    *out << c.name;
}

void nothing(TableState&) {}

// Pinhead is the one opponent that leaveOneOpponentAfterHumanFold keeps in, so these two backs are
// all the hole cards left to draw.
std::vector<PlacedCard> pinheadHoldemBacks() {
    return {back(625, 275), back(700, 275)};
}

// Rounds 1 to 4 differ only in the board, and round 5 also turns the opponents up. The cases with
// one opponent left show the exception: its cards stay down, and the board is gone in rounds 4 and
// 5 but still there in round 2.
std::vector<LayoutCase> holdemCases() {
    return {
        {"round 1: own cards up, ten backs, no board", Variant::TexasHoldem, 1, nothing,
         holdemHoleCards(false)},
        {"round 2: the flop", Variant::TexasHoldem, 2, nothing,
         withBoard(holdemHoleCards(false), 3)},
        {"round 3: the turn", Variant::TexasHoldem, 3, nothing,
         withBoard(holdemHoleCards(false), 4)},
        {"round 4: the river, opponents still hidden", Variant::TexasHoldem, 4, nothing,
         withBoard(holdemHoleCards(false), 5)},
        {"round 5: showdown turns every opponent up", Variant::TexasHoldem, 5, nothing,
         withBoard(holdemHoleCards(true), 5)},
        {"round 6 shows no board", Variant::TexasHoldem, 6, nothing, holdemHoleCards(false)},
        {"round 2 after the human's fold still shows the flop", Variant::TexasHoldem, 2,
         leaveOneOpponentAfterHumanFold, withBoard(pinheadHoldemBacks(), 3)},
        {"round 4 with one opponent left: no board", Variant::TexasHoldem, 4,
         leaveOneOpponentAfterHumanFold, pinheadHoldemBacks()},
        {"round 5 with one opponent left: backs and no board", Variant::TexasHoldem, 5,
         leaveOneOpponentAfterHumanFold, pinheadHoldemBacks()},
        {"round 5 after the human's fold with two opponents left is a showdown",
         Variant::TexasHoldem, 5,
         [](TableState& s) {
             s.folded[Seat::You] = true;
             s.folded[Seat::Freak] = s.folded[Seat::Geek] = s.folded[Seat::Master] = true;
             // One fewer than in leaveOneOpponentAfterHumanFold. With Champ and Pinhead both in
             // there is a hand to compare, so their cards are turned up and the board stays.
             s.seatsOut = 3;
         },
         withBoard({face(Seat::Champ, 0, 625, 65), face(Seat::Pinhead, 0, 625, 275),
                    face(Seat::Champ, 1, 700, 65), face(Seat::Pinhead, 1, 700, 275)},
                   5)},
        {"seats with cash 0 or less are not drawn",
         Variant::TexasHoldem,
         1,
         [](TableState& s) {
             // Tries both sides of the limit, 0 and -1, without folding anyone. Freak alone keeps
             // his 100, so only his two backs remain.
             s.cash[Seat::You] = 0;
             s.cash[Seat::Geek] = -1;
             s.cash[Seat::Master] = 0;
             s.cash[Seat::Champ] = 0;
             s.cash[Seat::Pinhead] = 0;
         },
         {back(15, 65), back(90, 65)}},
    };
}

// The human's stud cards are always expected face up, 30 pixels apart: slot 0 at x 25 and slot 6
// at 25 + 180 = 205. Unlike in hold'em, the whole row comes before any opponent's card.
std::vector<PlacedCard> studHuman(int count) {
    std::vector<PlacedCard> cards;
    for (int slot = 0; slot < count; ++slot) {
        cards.push_back(face(Seat::You, slot, 25 + 30 * slot, 275));
    }
    return cards;
}

// Opponent slots in drawing order: slot by slot, the opponents in seat order.
std::vector<PlacedCard> studOpponents(int count, unsigned downSlots,
                                      std::vector<PlacedCard> cards = {}) {
    const std::pair<Seat, std::pair<int, int>> opponents[] = {{Seat::Freak, {10, 65}},
                                                              {Seat::Geek, {215, 65}},
                                                              {Seat::Master, {420, 65}},
                                                              {Seat::Champ, {620, 65}},
                                                              {Seat::Pinhead, {620, 275}}};
    for (int slot = 0; slot < count; ++slot) {
        for (const auto& [seat, at] : opponents) {
            const int x = at.first + 15 * slot;
            // Bit i of downSlots hides slot i: 0b11 hides slots 0 and 1, and 0b1000011 hides slot
            // 6 as well. Opponents' cards step by 15 pixels, half the human's step, so Freak's
            // seventh is at 10 + 90 = 100.
            cards.push_back((downSlots >> slot) & 1u ? back(x, at.second)
                                                     : face(seat, slot, x, at.second));
        }
    }
    return cards;
}

// A round from 1 to 5 shows its number plus two cards per seat, so round 5 reaches seven; round 6
// keeps seven and turns them all up. With one opponent left, round 6 paints nothing while round 5
// is unaffected.
std::vector<LayoutCase> studCases() {
    return {
        {"round 1: three up for the human, two backs and one up each", Variant::SevenCardStud, 1,
         nothing, studOpponents(3, 0b11, studHuman(3))},
        {"round 2", Variant::SevenCardStud, 2, nothing, studOpponents(4, 0b11, studHuman(4))},
        {"round 3", Variant::SevenCardStud, 3, nothing, studOpponents(5, 0b11, studHuman(5))},
        {"round 4", Variant::SevenCardStud, 4, nothing, studOpponents(6, 0b11, studHuman(6))},
        {"round 5: the seventh card lies face down", Variant::SevenCardStud, 5, nothing,
         studOpponents(7, 0b1000011, studHuman(7))},
        {"round 6: everything up", Variant::SevenCardStud, 6, nothing,
         studOpponents(7, 0, studHuman(7))},
        {"round 6 with one opponent left: nothing at all",
         Variant::SevenCardStud,
         6,
         leaveOneOpponentAfterHumanFold,
         {}},
        {"round 5 with one opponent left: its cards as in any round 5",
         Variant::SevenCardStud,
         5,
         leaveOneOpponentAfterHumanFold,
         {back(620, 275), back(635, 275), face(Seat::Pinhead, 2, 650, 275),
          face(Seat::Pinhead, 3, 665, 275), face(Seat::Pinhead, 4, 680, 275),
          face(Seat::Pinhead, 5, 695, 275), back(710, 275)}},
        {"rounds outside 1 to 6 draw nothing", Variant::SevenCardStud, 0, nothing, {}},
        {"round 7 draws nothing", Variant::SevenCardStud, 7, nothing, {}},
        {"a broke human and folded opponents are skipped",
         Variant::SevenCardStud,
         1,
         [](TableState& s) {
             // Mixes the two reasons for leaving a seat out, no cash and folded, so that only
             // Pinhead's two backs and one up card are left.
             s.cash[Seat::You] = 0;
             s.folded[Seat::Freak] = s.folded[Seat::Geek] = s.folded[Seat::Master] = true;
             s.cash[Seat::Champ] = -5;
         },
         {back(620, 275), back(635, 275), face(Seat::Pinhead, 2, 650, 275)}},
    };
}

class CardsToPaint : public ::testing::TestWithParam<LayoutCase> {};

// Comparing whole vectors checks the order too. Cards overlap, so one painted later covers part of
// its neighbour, and a right set in the wrong order would look wrong.
TEST_P(CardsToPaint, PlacesEveryCardInDrawingOrder) {
    const LayoutCase& c = GetParam();
    TableState state = dealtTable(c.variant, c.bettingRound);
    c.change(state);
    EXPECT_EQ(cardsToPaint(state), c.expected);
}

// GoogleTest accepts only letters, digits and underscores in a parameter name, so "round 2: the
// flop" becomes "round_2__the_flop". Names within one list must still differ after this, or
// registering the tests fails.
std::string caseName(const ::testing::TestParamInfo<LayoutCase>& info) {
    std::string name = info.param.name;
    std::replace_if(
        name.begin(), name.end(), [](unsigned char ch) { return !std::isalnum(ch); }, '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Holdem, CardsToPaint, ::testing::ValuesIn(holdemCases()), caseName);
INSTANTIATE_TEST_SUITE_P(Stud, CardsToPaint, ::testing::ValuesIn(studCases()), caseName);

// Nobody has folded in this state, so the layout must work out the showdown from the folds and
// seatsOut. A plain TEST can share the suite name because the parameterised ones register under
// the Holdem/ and Stud/ prefixes.
TEST(CardsToPaint, IgnoresAStaleNoShowdownFlag) {
    TableState state = dealtTable(Variant::TexasHoldem, 5);
    state.noShowdown = true; // left over from the previous hand
    EXPECT_EQ(cardsToPaint(state), withBoard(holdemHoleCards(true), 5));
}

TEST(NoShowdown, OnlyWhenTheHumanFoldedAndOneOpponentIsLeft) {
    struct Case {
        bool humanFolded;
        int seatsOut;
        bool expected;
    };
    // Exactly four seats out is required: 3 and 5 both fail with the human folded, and 4 fails
    // while the human is still in.
    for (const Case& c : {Case{true, 4, true}, Case{true, 3, false}, Case{true, 5, false},
                          Case{false, 4, false}, Case{false, 0, false}}) {
        TableState state{};
        state.folded[Seat::You] = c.humanFolded;
        state.seatsOut = c.seatsOut;
        EXPECT_EQ(noShowdownFor(state), c.expected)
            << "folded " << c.humanFolded << " seatsOut " << c.seatsOut;
    }
}

// The rectangles read left, top, right, bottom. The board's right edge and Pinhead's left edge are
// both 600, so these two areas touch without overlapping.
TEST(Regions, FollowTheSeatsAndTheBoard) {
    EXPECT_EQ(regionRect(Region::tableArea), (TableRect{0, 0, 800, 600}));
    EXPECT_EQ(regionRect(Region::boardArea), (TableRect{300, 200, 600, 430}));
    EXPECT_EQ(regionRect(Region::pinheadArea), (TableRect{600, 275, 800, 400}));
    EXPECT_EQ(regionRect(Region::playerHoleArea), (TableRect{10, 275, 180, 395}));
    // Freak and Geek overlap by ten pixels; Geek, Master and Champ meet edge to edge.
    EXPECT_EQ(regionRect(Region::freakArea).right - regionRect(Region::geekArea).left, 10);
    EXPECT_EQ(regionRect(Region::geekArea).right, regionRect(Region::masterArea).left);
    EXPECT_EQ(regionRect(Region::masterArea).right, regionRect(Region::champArea).left);
}

// Each region holds every card its group can ever show, so wiping it removes them all.
TEST(Regions, HoldEveryCardOfTheirGroup) {
    struct Row {
        Region region;
        int x;
        int y;
        int lastCardOffset; // from the first card's left edge to the last card's
    };
    // The offsets are steps times gaps: 75 for two hold'em cards, 6 * 15 = 90 for an opponent's
    // seven stud cards, 6 * 30 = 180 for the human's and 4 * 40 = 160 for the board. Opponents'
    // regions appear twice because hold'em and stud start at different x.
    const Row rows[] = {
        {Region::freakArea, 15, 65, 75},     {Region::freakArea, 10, 65, 90},
        {Region::geekArea, 220, 65, 75},     {Region::geekArea, 215, 65, 90},
        {Region::masterArea, 425, 65, 75},   {Region::masterArea, 420, 65, 90},
        {Region::champArea, 625, 65, 75},    {Region::champArea, 620, 65, 90},
        {Region::pinheadArea, 625, 275, 75}, {Region::pinheadArea, 620, 275, 90},
        {Region::playerArea, 25, 275, 180},  {Region::playerHoleArea, 25, 275, 75},
        {Region::boardArea, 310, 250, 160},
    };
    for (const Row& row : rows) {
        const TableRect r = regionRect(row.region);
        // Adds the region's number to a failure message, since the checks below would otherwise
        // not tell which row failed.
        SCOPED_TRACE(static_cast<int>(row.region));
        EXPECT_LE(r.left, row.x);
        EXPECT_LE(r.top, row.y);
        // Only the last card needs checking on the right, as the others of its group begin further
        // left and have the same width.
        EXPECT_GE(r.right, row.x + row.lastCardOffset + kCardWidth);
        EXPECT_GE(r.bottom, row.y + kCardHeight);
    }
}

} // namespace
} // namespace trelvane
