// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "card_text.h"
#include "odds/odds_engine.h"
#include "rules/ai_levels.h"
#include "strategy/equity.h"
#include "strategy/thinking_opponents.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace trelvane {
namespace {

using namespace trelvane::testing;

// How many fresh minds answer each situation: a right answer must come every
// time, not on average.
inline constexpr int kTries = 40;

// A hand heads-up against you on the last round (or earlier, for `round`):
// the other four opponents folded in the second round.
struct Heads {
    Variant variant = Variant::TexasHoldem;
    std::string own;    // hold'em: two cards; stud: the seat's cards in the order dealt
    std::string board;  // hold'em
    std::string yourUp; // stud: your up cards
    int pot = 40;
    bool youBet = false; // you bet the round: the seat answers
    int round = 0;       // the round on view, 0 for the last
    // You checked every round after the first before this one, and the seat
    // checked with you.
    bool youChecked = false;
};

int lastRoundOf(Variant variant) {
    return variant == Variant::TexasHoldem ? 4 : 5;
}

SeatView viewOf(const Heads& h, Seat seat, int aiLevel) {
    SeatView v;
    v.seat = seat;
    v.variant = h.variant;
    v.roundOnView = h.round > 0 ? h.round : lastRoundOf(h.variant);
    v.bettingRound = v.roundOnView + (h.youBet ? 1 : 0);
    v.ante = 1;
    v.smallBet = 2;
    v.bigBet = 4;
    v.betSize = v.roundOnView >= 3 ? 4 : 2;
    v.pot = h.pot;
    v.aiLevel = aiLevel;
    v.answering = h.youBet;
    v.amountToCall = h.youBet ? 4 : 0;
    v.cash.fill(300);
    v.dealtIn.fill(true);
    v.own = cardList(h.own);
    v.board = cardList(h.board);
    for (Seat other : kOpponents) {
        if (other != seat) {
            v.folded[other] = true;
            v.moves.push_back(SeenMove{other, Move::Fold, 0, 2});
        }
    }
    if (h.variant == Variant::SevenCardStud) {
        v.up[Seat::You] = cardList(h.yourUp);
        CardList up;
        for (int slot = 2; slot < std::min(6, v.own.count); ++slot) {
            up.add(v.own.cards[static_cast<std::size_t>(slot)]);
        }
        v.up[seat] = up;
    }
    for (int round = 2; h.youChecked && round < v.roundOnView; ++round) {
        v.moves.push_back(SeenMove{seat, Move::Check, 0, round});
        v.moves.push_back(SeenMove{Seat::You, Move::Check, 0, round});
    }
    if (h.youBet) {
        v.moves.push_back(SeenMove{Seat::You, Move::Bet, 4, v.roundOnView});
    }
    return v;
}

// What a seat did with its money in one of your hands.
HandSeen handWhereYou(Variant variant, Seat bettor, Move yourAnswer) {
    HandSeen seen;
    seen.variant = variant;
    seen.bigBet = 4;
    for (int round = 2; round <= lastRoundOf(variant); ++round) {
        seen.moves.push_back(SeenMove{bettor, Move::Bet, 4, round});
        seen.moves.push_back(
            SeenMove{Seat::You, yourAnswer, yourAnswer == Move::Call ? 4 : 0, round});
        if (yourAnswer == Move::Fold) {
            break;
        }
    }
    return seen;
}

// Thirty hands in which you answered every bet the same way.
std::vector<HandSeen> handsWhereYouAlways(Variant variant, Move yourAnswer) {
    return std::vector<HandSeen>(30, handWhereYou(variant, Seat::Freak, yourAnswer));
}

// Your own bets: `bets` of every round you could bet, the rest checks; a
// bluffer turns up nothing at the showdown.
HandSeen handWhereYouBet(Variant variant, bool bets, bool bluffs = false) {
    HandSeen seen;
    seen.variant = variant;
    seen.bigBet = 4;
    for (int round = 1; round <= lastRoundOf(variant); ++round) {
        seen.moves.push_back(SeenMove{Seat::You, bets ? Move::Bet : Move::Check, 4, round});
        seen.moves.push_back(SeenMove{Seat::Freak, Move::Call, 4, round});
    }
    if (bluffs && variant == Variant::TexasHoldem) {
        seen.shown[Seat::You] = cardList("7c 2d");
        seen.board = cardList("Kh 9s 4d Jc 5h");
    } else if (bluffs) {
        seen.shown[Seat::You] = cardList("2c 4d 7h 9s Jc 3d 8h");
    }
    return seen;
}

// The same hand, with `shown` turned up at the end on `board`.
HandSeen showingAtTheEnd(HandSeen seen, const std::string& shown, const std::string& board) {
    seen.shown[Seat::You] = cardList(shown);
    seen.board = cardList(board);
    return seen;
}

// Which seat at which AI level a failure came from.
std::string seatAtLevel(Seat seat, int aiLevel) {
    return "seat " + std::to_string(static_cast<int>(seat)) + " at level " +
           std::to_string(aiLevel);
}

struct Counts {
    int check = 0;
    int bet = 0;
    int call = 0;
    int fold = 0;
};

Counts decisions(const Heads& h, Seat seat, int aiLevel, const std::vector<HandSeen>& before) {
    Counts counts;
    for (int t = 0; t < kTries; ++t) {
        ThinkingOpponents mind;
        mind.seed(1000 + static_cast<std::uint64_t>(t));
        mind.newGame();
        for (const HandSeen& seen : before) {
            mind.handOver(seen);
        }
        switch (mind.decide(viewOf(h, seat, aiLevel))) {
        case OpponentChoice::Check:
            ++counts.check;
            break;
        case OpponentChoice::Bet:
            ++counts.bet;
            break;
        case OpponentChoice::Call:
            ++counts.call;
            break;
        case OpponentChoice::Fold:
            ++counts.fold;
            break;
        }
    }
    return counts;
}

enum class Right { Bets, Calls, Folds, Checks, NeverFolds };

struct Case {
    const char* what;
    Heads heads;
    Right right;
    bool againstACaller = false; // you called every bet of 30 hands before
};

bool holds(Right right, const Counts& c) {
    switch (right) {
    case Right::Bets:
        return c.bet == kTries;
    case Right::Calls:
        return c.call == kTries;
    case Right::Folds:
        return c.fold == kTries;
    case Right::Checks:
        return c.check == kTries;
    case Right::NeverFolds:
        return c.fold == 0;
    }
    return false;
}

// Quads of Aces with no three cards of a suit or run on the board: nothing
// ties it, nothing beats it.
const Heads kHoldemNuts{Variant::TexasHoldem, "As Ah", "Ad Ac 7h 2c 9d", "", 40, false, 0};
// In stud the same four Aces, your up cards nothing to fear.
const Heads kStudNuts{
    Variant::SevenCardStud, "As Ah Ad Ac 7h 2c 9d", "", "Kc 5d 8s 3h", 40, false, 0};
// Your four Kings showing beat whatever its seven cards make.
const Heads kStudBeaten{
    Variant::SevenCardStud, "2s 3h 5d 7c 9h Jd 8s", "", "Ks Kh Kd Kc", 40, true, 0};
// Nothing at all on the last round: its best is the board's King high.
const Heads kHoldemNothing{Variant::TexasHoldem, "3h 4d", "2c 7d 9h Js Kc", "", 40, false, 0};
// Your pair of Nines showing beats its Queen high.
const Heads kStudNothing{
    Variant::SevenCardStud, "2s 3h 5d 7c Qh Jd 8s", "", "9s 9h 4c 2d", 40, false, 0};
// Top pair facing one bet into a big pot: the call needs under 4 %.
const Heads kHoldemTopPair{Variant::TexasHoldem, "Ah Qd", "Ac 7d 2s 9h 4c", "", 100, true, 0};
const Heads kStudAces{
    Variant::SevenCardStud, "Ah Ad 5c 9s Jh 3d 8c", "", "Kd 7s 4h 2c", 100, true, 0};

Heads answering(Heads h) {
    h.youBet = true;
    return h;
}

Heads onTheFlop(Heads h, const std::string& board) {
    h.board = board;
    h.round = 2;
    return h;
}

const std::vector<Case>& cases() {
    static const std::vector<Case> all = {
        {"hold'em: the nuts on the last round bets", kHoldemNuts, Right::Bets},
        {"hold'em: the nuts on the last round calls", answering(kHoldemNuts), Right::Calls},
        {"stud: the nuts on the last round bets", kStudNuts, Right::Bets},
        {"stud: the nuts on the last round calls", answering(kStudNuts), Right::Calls},
        {"stud: a hand that cannot win folds to a last-round bet", kStudBeaten, Right::Folds},
        {"hold'em: a free check with nothing is never folded",
         onTheFlop(kHoldemNothing, "2c 7d 9h"), Right::NeverFolds},
        {"stud: a free check with nothing is never folded", kStudNothing, Right::NeverFolds},
        {"hold'em: no last-round bluff against a caller", kHoldemNothing, Right::Checks, true},
        {"stud: no last-round bluff against a caller", kStudNothing, Right::Checks, true},
        {"hold'em: top pair far ahead of the pot's odds calls", kHoldemTopPair, Right::Calls},
        {"stud: Aces far ahead of the pot's odds call", kStudAces, Right::Calls},
    };
    return all;
}

// Each situation has one right answer at every AI level, for every style.
TEST(ThinkingDecisions, ClearSituationsGetTheRightAnswer) {
    std::vector<HandSeen> caller;
    for (int hand = 0; hand < 30; ++hand) {
        caller.push_back(handWhereYou(Variant::TexasHoldem, Seat::Freak, Move::Call));
        caller.push_back(handWhereYou(Variant::SevenCardStud, Seat::Freak, Move::Call));
    }
    for (const Case& c : cases()) {
        for (const int level : kAiLevels) {
            for (Seat seat : kOpponents) {
                const Counts n = decisions(c.heads, seat, level,
                                           c.againstACaller ? caller : std::vector<HandSeen>{});
                EXPECT_TRUE(holds(c.right, n))
                    << c.what << ", level " << level << ", seat " << static_cast<int>(seat)
                    << ": check " << n.check << " bet " << n.bet << " call " << n.call << " fold "
                    << n.fold;
            }
        }
    }
}

// What it learned of you changes its play the way the seat's habits call for:
// it bluffs a player who folds to bets more than one who calls them, and calls
// a player who bets everything lighter than one who seldom bets.
TEST(ThinkingDecisions, PunishWhatTheyLearn) {
    for (Variant variant : {Variant::TexasHoldem, Variant::SevenCardStud}) {
        SCOPED_TRACE(variant == Variant::TexasHoldem ? "hold'em" : "stud");
        const std::vector<HandSeen> folder = handsWhereYouAlways(variant, Move::Fold);
        const std::vector<HandSeen> caller = handsWhereYouAlways(variant, Move::Call);
        std::vector<HandSeen> maniac;
        std::vector<HandSeen> rock;
        for (int hand = 0; hand < 30; ++hand) {
            maniac.push_back(handWhereYouBet(variant, true, true));
            rock.push_back(handWhereYouBet(variant, hand % 10 == 0));
        }
        const bool holdem = variant == Variant::TexasHoldem;
        const Heads nothing = holdem ? kHoldemNothing : kStudNothing;
        // A middle pair facing a last-round bet that doubles the pot.
        const Heads middling =
            holdem ? Heads{variant, "9c 8d", "Kh 9s 4d 2c 6h", "", 4, true, 0}
                   : Heads{variant, "9c 9d 4c Kh 2s 6d Jh", "", "Qs 7h 3c 5d", 4, true, 0};
        // Two players who bet every round and never showed a bluff: one
        // turned up three of a kind, the other a small pair.
        std::vector<HandSeen> setShower;
        std::vector<HandSeen> pairShower;
        const std::string board = holdem ? "Ks 9d 4d 2h 7c" : "";
        for (int hand = 0; hand < 30; ++hand) {
            setShower.push_back(showingAtTheEnd(handWhereYouBet(variant, true),
                                                holdem ? "4c 4h" : "4c 4h 4s Kd 9c 2h 7d", board));
            pairShower.push_back(showingAtTheEnd(handWhereYouBet(variant, true),
                                                 holdem ? "4c 3h" : "4c 4h 3s Kd 9c 2h 7d", board));
        }
        const Seat seat = Seat::Champ;
        const int genius = 20;
        EXPECT_GT(decisions(nothing, seat, genius, folder).bet,
                  decisions(nothing, seat, genius, caller).bet);
        EXPECT_GT(decisions(middling, seat, genius, maniac).call,
                  decisions(middling, seat, genius, rock).call);
        // What a last-round bet turned up before is what it means now.
        EXPECT_GT(decisions(middling, seat, genius, pairShower).call,
                  decisions(middling, seat, genius, setShower).call);
        // A small pair a round before the last, into a small pot: a maniac's
        // later bets are paid as well, so it calls them down rather than fold.
        const Heads early =
            holdem ? Heads{variant, "4c 3d", "Kh 9s 4d 2c", "", 8, true, 3}
                   : Heads{variant, "4c 4d 9c Kh 2s 6d", "", "Qs 7h 3c 5d", 8, true, 4};
        EXPECT_GT(decisions(early, seat, genius, maniac).call,
                  decisions(early, seat, genius, rock).call);
    }
}

// Pinhead calls in its style, far lighter than its hand is worth, until it
// has seen that your bets in hold'em are never bluffs: then, holding nothing
// on the flop, it no longer pays you. Against a player who bluffs it calls
// on, and in stud it keeps its style whatever your bets turned up.
TEST(ThinkingDecisions, ACallerStopsPayingAPlayerWhoNeverBluffs) {
    for (Variant variant : {Variant::TexasHoldem, Variant::SevenCardStud}) {
        SCOPED_TRACE(variant == Variant::TexasHoldem ? "hold'em" : "stud");
        const bool holdem = variant == Variant::TexasHoldem;
        std::vector<HandSeen> valueOnly;
        std::vector<HandSeen> bluffer;
        for (int hand = 0; hand < 30; ++hand) {
            valueOnly.push_back(showingAtTheEnd(handWhereYouBet(variant, true),
                                                holdem ? "Kc Kh" : "Kc Kh Ks 9d 4c 2h 7d",
                                                holdem ? "Ks 9d 4d 2h 7c" : ""));
            bluffer.push_back(handWhereYouBet(variant, true, true));
        }
        // Your bet on the second round into a small pot; it holds nothing.
        const Heads nothing = holdem ? Heads{variant, "7c 2d", "Kh 9s 4d", "", 12, true, 2}
                                     : Heads{variant, "7c 2d Jh 4s", "", "Kh 8c", 12, true, 2};
        const int genius = 20;
        const int unknown = decisions(nothing, Seat::Pinhead, genius, {}).call;
        const int honest = decisions(nothing, Seat::Pinhead, genius, valueOnly).call;
        const int bluffs = decisions(nothing, Seat::Pinhead, genius, bluffer).call;
        EXPECT_GE(unknown, kTries * 3 / 4);
        EXPECT_GE(bluffs, unknown);
        if (holdem) {
            EXPECT_LE(honest, kTries / 4);
        } else {
            EXPECT_GE(honest, kTries * 3 / 4);
        }
    }
}

// Two players who fold half the bets on the last round: one whose calls
// turned up hands like any dealt at random, so it calls whatever it holds and
// pays a thinner bet; one whose calls turned up sets.
TEST(ThinkingDecisions, ValueBetsThinnerIntoACallerWhoseCallsMeanNothing) {
    const std::vector<std::string> anyHands = {"Ac 2d", "7h 3s", "Qd Jc",  "5s 5c", "9d 6h",
                                               "Kc 8s", "4h 2c", "10h 7d", "3d 3h", "Js 4c"};
    const std::string board = "Ks 9c 6d 2h 8c";
    for (Variant variant : {Variant::TexasHoldem, Variant::SevenCardStud}) {
        SCOPED_TRACE(variant == Variant::TexasHoldem ? "hold'em" : "stud");
        const bool holdem = variant == Variant::TexasHoldem;
        const auto shown = [&](const std::string& two) {
            const HandSeen called = handWhereYou(variant, Seat::Freak, Move::Call);
            return holdem ? showingAtTheEnd(called, two, board)
                          : showingAtTheEnd(called, two + " " + board, "");
        };
        std::vector<HandSeen> anyCaller;
        std::vector<HandSeen> setCaller;
        for (int hand = 0; hand < 40; ++hand) {
            const std::string& two = anyHands[static_cast<std::size_t>(hand) % anyHands.size()];
            HandSeen folds = handWhereYou(variant, Seat::Freak, Move::Call);
            folds.moves.back().move = Move::Fold;
            folds.moves.back().amount = 0;
            anyCaller.push_back(hand % 2 == 0 ? folds : shown(two));
            setCaller.push_back(hand % 2 == 0 ? folds : shown("9h 9s"));
        }
        // A pair of Kings on the last round, checked to it.
        const Heads middling =
            holdem ? Heads{variant, "Kc Qd", "Kh 9s 4d 2c 6h", "", 12, false, 0}
                   : Heads{variant, "Kc Kd 4c 8h 2s 6d Jh", "", "Qs 7h 3c 5d", 12, false, 0};
        const Counts any = decisions(middling, Seat::Champ, 20, anyCaller);
        const Counts sets = decisions(middling, Seat::Champ, 20, setCaller);
        EXPECT_GT(any.bet, sets.bet);
    }
}

// A bet into a player who folds to bets takes the pot at once more often, so
// a hand worth a bet against a player it knows nothing of is worth one
// against the folder too: at no level and in no seat does it bet less.
TEST(ThinkingDecisions, NeverBetsLessIntoAFolder) {
    for (Variant variant : {Variant::TexasHoldem, Variant::SevenCardStud}) {
        SCOPED_TRACE(variant == Variant::TexasHoldem ? "hold'em" : "stud");
        const bool holdem = variant == Variant::TexasHoldem;
        const std::vector<HandSeen> folder = handsWhereYouAlways(variant, Move::Fold);
        // Fair hands on the last round, checked to it: a second pair, a bottom pair, a weak top
        // pair.
        const std::vector<Heads> fair =
            holdem ? std::vector<Heads>{{variant, "9c 8d", "Kh 9s 4d 2c 6h", "", 12, false, 0},
                                        {variant, "6c 5d", "Kh 9s 4d 2c 6h", "", 12, false, 0},
                                        {variant, "Kc 3d", "Kh 9s 4d 2c 6h", "", 12, false, 0}}
                   : std::vector<Heads>{
                         {variant, "9c 9d 4c Kh 2s 6d Jh", "", "Qs 7h 3c 5d", 12, false, 0},
                         {variant, "6c 6d 4c Kh 2s 8d Jh", "", "Qs 7h 3c 5d", 12, false, 0}};
        for (const Heads& h : fair) {
            for (Seat seat : kOpponents) {
                for (int level : {100, 70, 50, 20}) {
                    SCOPED_TRACE(h.own + " at level " + std::to_string(level));
                    EXPECT_GE(decisions(h, seat, level, folder).bet,
                              decisions(h, seat, level, {}).bet);
                }
            }
        }
    }
}

// A call then a bet on its own turn is a raise. Two players who bet as often
// and call every bet: one raises each bet it calls, the other checks after
// calling and bets only rounds checked to it. A middling hand bet into the
// raiser is raised by everything that calls it, so no seat bets into it more,
// and together they bet into it less.
TEST(ThinkingDecisions, BetsLessIntoAPlayerWhoRaisesWhatItCalls) {
    for (Variant variant : {Variant::TexasHoldem, Variant::SevenCardStud}) {
        SCOPED_TRACE(variant == Variant::TexasHoldem ? "hold'em" : "stud");
        const bool holdem = variant == Variant::TexasHoldem;
        std::vector<HandSeen> raiser;
        std::vector<HandSeen> checker;
        for (int hand = 0; hand < 40; ++hand) {
            HandSeen raises;
            HandSeen checks;
            raises.variant = checks.variant = variant;
            raises.bigBet = checks.bigBet = 4;
            for (int round = 2; round <= lastRoundOf(variant); ++round) {
                if (hand % 2 == 0) {
                    raises.moves.insert(raises.moves.end(),
                                        {SeenMove{Seat::Freak, Move::Bet, 4, round},
                                         SeenMove{Seat::You, Move::Call, 4, round},
                                         SeenMove{Seat::You, Move::Bet, 4, round},
                                         SeenMove{Seat::Freak, Move::Call, 4, round}});
                    checks.moves.insert(checks.moves.end(),
                                        {SeenMove{Seat::Freak, Move::Bet, 4, round},
                                         SeenMove{Seat::You, Move::Call, 4, round},
                                         SeenMove{Seat::You, Move::Check, 0, round}});
                } else {
                    raises.moves.insert(raises.moves.end(),
                                        {SeenMove{Seat::Freak, Move::Check, 0, round},
                                         SeenMove{Seat::You, Move::Check, 0, round}});
                    checks.moves.insert(checks.moves.end(),
                                        {SeenMove{Seat::Freak, Move::Check, 0, round},
                                         SeenMove{Seat::You, Move::Bet, 4, round},
                                         SeenMove{Seat::Freak, Move::Call, 4, round}});
                }
            }
            raiser.push_back(raises);
            checker.push_back(checks);
        }
        // A second pair on the last round, checked to it.
        const Heads middling =
            holdem ? Heads{variant, "9c 8d", "Kh 9s 4d 2c 6h", "", 12, false, 0}
                   : Heads{variant, "9c 9d 4c Kh 2s 6d Jh", "", "Qs 7h 3c 5d", 12, false, 0};
        int intoRaiser = 0;
        int intoChecker = 0;
        for (Seat seat : kOpponents) {
            SCOPED_TRACE(static_cast<int>(seat));
            const int raised = decisions(middling, seat, 20, raiser).bet;
            const int checked = decisions(middling, seat, 20, checker).bet;
            EXPECT_LE(raised, checked);
            intoRaiser += raised;
            intoChecker += checked;
        }
        EXPECT_LT(intoRaiser, intoChecker);
    }
}

// The styles keep their characters: Geek stays out of a pot with the worst
// first cards however cheap the call, at every level, where it plays Aces.
TEST(ThinkingDecisions, GeekKeepsOutWithPoorFirstCards) {
    for (const int level : kAiLevels) {
        SCOPED_TRACE(level);
        const Heads junk{Variant::TexasHoldem, "7c 2d", "", "", 40, true, 1};
        const Heads aces{Variant::TexasHoldem, "Ac Ad", "", "", 40, true, 1};
        EXPECT_EQ(decisions(junk, Seat::Geek, level, {}).fold, kTries);
        EXPECT_EQ(decisions(aces, Seat::Geek, level, {}).fold, 0);
        const Heads studJunk{Variant::SevenCardStud, "7c 2d 4h", "", "Kd", 40, true, 1};
        EXPECT_EQ(decisions(studJunk, Seat::Geek, level, {}).fold, kTries);
    }
}

// Against hands dealt at random, the opponents' share of the pot is the odds
// engine's equity, within the error of both.
TEST(ThinkingDecisions, EquityAgainstRandomHandsIsTheOddsEnginesFigure) {
    struct Question {
        Variant variant;
        std::string own;
        std::string board;
        std::vector<std::string> up; // stud: each rival's up cards
        int rivals;
    };
    const std::vector<Question> questions = {
        {Variant::TexasHoldem, "Ah Ad", "", {}, 1},
        {Variant::TexasHoldem, "7c 8c", "9c 10d 2h", {}, 3},
        {Variant::TexasHoldem, "Kh Qs", "Kd 5c 5h 9s", {}, 2},
        {Variant::TexasHoldem, "2c 3d", "Jh Qh Kh 4s 9c", {}, 4},
        {Variant::SevenCardStud, "Ah Kd Qs Qc", "", {"9h 9c", "2s Jd"}, 2},
        {Variant::SevenCardStud, "5h 6h 7h 8h 2c Kd", "", {"As Ac 3d 10s"}, 1},
    };
    for (const Question& q : questions) {
        SCOPED_TRACE(q.own + " / " + q.board);
        OddsQuestion ask;
        ask.variant = q.variant;
        ask.own = cards(q.own);
        ask.board = cards(q.board);
        SeatView v;
        v.seat = Seat::Freak;
        v.variant = q.variant;
        v.own = cardList(q.own);
        v.board = cardList(q.board);
        v.dealtIn.fill(true);
        v.cash.fill(300);
        PerSeat<SeatRange> ranges{};
        for (int r = 0; r < q.rivals; ++r) {
            const Seat rival = kOpponents[static_cast<std::size_t>(r + 1)];
            ranges[rival].contender = true;
            const std::string up =
                r < static_cast<int>(q.up.size()) ? q.up[static_cast<std::size_t>(r)] : "";
            ask.opponents.push_back(cards(up));
            v.up[rival] = cardList(up);
        }
        OddsOptions options;
        options.threads = 1;
        const OddsFigures engine = computeOdds(ask, options);
        ASSERT_EQ(engine.error, OddsError::None);
        ThinkingRandom random(7);
        // Asked to decide at the engine's own figure, it samples until it is
        // sure which side of it it stands, or to the end.
        const Equity mine = equityShare(v, ranges, EquityAsk{40000, engine.equity, 1e9}, random);
        const double error = 0.5 / std::sqrt(static_cast<double>(mine.deals));
        EXPECT_NEAR(mine.share, engine.equity, 4 * (error + engine.equityError));
        EXPECT_GT(mine.deals, 1000);
    }
}

// A pot nobody has bet by the last round, heads-up against a player who folds
// to every bet: a bet takes it whatever the hand, and every level that learns
// makes it with a weak pair in every seat.
TEST(ThinkingDecisions, TakesAPotNobodyBetFromAFolder) {
    for (Variant variant : {Variant::TexasHoldem, Variant::SevenCardStud}) {
        SCOPED_TRACE(variant == Variant::TexasHoldem ? "hold'em" : "stud");
        const bool holdem = variant == Variant::TexasHoldem;
        const std::vector<HandSeen> folder = handsWhereYouAlways(variant, Move::Fold);
        const Heads weakPair =
            holdem ? Heads{variant, "2h 4d", "2c 7d 9h Js Kc", "", 12, false, 0}
                   : Heads{variant, "2s 2h 5d 7c Qh Jd 8s", "", "9s 6h 4c 2d", 12, false, 0};
        for (Seat seat : kOpponents) {
            for (int level : {70, 50, 20}) {
                SCOPED_TRACE(seatAtLevel(seat, level));
                EXPECT_GE(decisions(weakPair, seat, level, folder).bet, kTries * 3 / 4);
            }
        }
    }
}

// In hold'em a taste for calling ends with the flop. Bottom pair on the turn,
// facing your bet at three to one: every style folds it at the levels that
// play forward, Pinhead the caller too.
TEST(ThinkingDecisions, NoStyleCallsTheTurnOnLessThanItIsWorth) {
    const Heads bottomPair{Variant::TexasHoldem, "4c 3h", "Kh 9s 4d Jc", "", 8, true, 3};
    for (Seat seat : kOpponents) {
        for (int level : {50, 20}) {
            SCOPED_TRACE(seatAtLevel(seat, level));
            EXPECT_GE(decisions(bottomPair, seat, level, {}).fold, kTries * 3 / 4);
        }
    }
}

// A player who bets one hand in five and has turned up a set each time bets
// only what beats a middle pair: facing its turn bet, the pair goes no
// further, whatever the seat's taste for calling.
TEST(ThinkingDecisions, AMiddlePairFoldsToThePlayerWhoBetsOnlySets) {
    std::vector<HandSeen> setsOnly;
    for (int hand = 0; hand < 30; ++hand) {
        const HandSeen bet = handWhereYouBet(Variant::TexasHoldem, hand % 5 == 0);
        setsOnly.push_back(hand % 5 == 0 ? showingAtTheEnd(bet, "Kc Kh", "Ks 9d 4d 2h 7c") : bet);
    }
    const Heads middlePair{Variant::TexasHoldem, "9c 8d", "Kh 9s 4d 2c", "", 8, true, 3};
    for (Seat seat : kOpponents) {
        for (int level : {50, 20}) {
            SCOPED_TRACE(seatAtLevel(seat, level));
            EXPECT_GE(decisions(middlePair, seat, level, setsOnly).fold, kTries * 2 / 3);
        }
    }
}

// In hold'em a player who checked the flop and the turn would mostly have
// bet a hand better than a second pair: checked to on the river, the pair
// bets into him more often than into a player whose checks it has not seen,
// and in no seat less often.
TEST(ThinkingDecisions, ASecondPairBetsIntoAPlayerWhoCheckedEveryRound) {
    const Heads unseen{Variant::TexasHoldem, "9c 8d", "Kh 9s 4d 2c 6h", "", 12, false, 0};
    Heads checked = unseen;
    checked.youChecked = true;
    for (int level : {50, 20}) {
        int intoUnseen = 0;
        int intoChecker = 0;
        for (Seat seat : kOpponents) {
            SCOPED_TRACE(seatAtLevel(seat, level));
            const int unseenBets = decisions(unseen, seat, level, {}).bet;
            const int checkerBets = decisions(checked, seat, level, {}).bet;
            EXPECT_GE(checkerBets, unseenBets);
            intoUnseen += unseenBets;
            intoChecker += checkerBets;
        }
        EXPECT_GT(intoChecker, intoUnseen) << "level " << level;
    }
}

} // namespace
} // namespace trelvane
