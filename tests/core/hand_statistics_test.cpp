// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/hand_figures.h"
#include "history/hand_text.h"
#include "history/statistics_totals.h"
#include "store/hand_statistics.h"
#include "store/hand_store.h"
#include "stored_hands.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace trelvane {
namespace {

using namespace trelvane::testing;
namespace fs = std::filesystem;

// Builds a finished hand action by action.
class ScriptedHand {
public:
    ScriptedHand(Variant variant, Stakes stakes, int aiLevel) {
        hand_.variant = variant;
        hand_.ante = stakes.ante;
        hand_.smallBet = stakes.smallBet;
        hand_.bigBet = stakes.bigBet;
        hand_.aiLevel = aiLevel;
        hand_.cashBefore.fill(300);
        hand_.dealtIn.fill(true);
        hand_.pot = 6 * stakes.ante;
        street(1);
    }
    ScriptedHand& street(int round) {
        hand_.streets.emplace_back().round = round;
        totals_ = {};
        return *this;
    }
    ScriptedHand& act(Seat seat, ActionKind kind, int amount = 0) {
        totals_[seat] += amount;
        hand_.pot += amount;
        hand_.streets.back().actions.push_back({seat, kind, amount, totals_[seat]});
        return *this;
    }
    ScriptedHand& everyOpponent(ActionKind kind, int amount = 0) {
        for (Seat seat : kOpponents) {
            act(seat, kind, amount);
        }
        return *this;
    }
    ScriptedHand& show(Seat seat, int value) {
        hand_.shown.push_back({seat, {}, value});
        return *this;
    }
    HandRecord paid(HandEnding ending, std::initializer_list<std::pair<Seat, int>> paid) {
        hand_.ending = ending;
        for (const auto& [seat, amount] : paid) {
            hand_.collected[seat] = amount;
        }
        return hand_;
    }

private:
    HandRecord hand_;
    PerSeat<int> totals_{};
};

// Five hands whose figures are worked out by hand below.
std::vector<HandRecord> scriptedHands() {
    constexpr Stakes kLow{1, 2, 4};
    constexpr Stakes kHigh{5, 10, 20};
    using enum ActionKind;
    return {
        // 1. Hold'em: the human bets, Freak calls, the rest fold; on the flop
        // Freak calls again and loses the showdown. Pot 6 + 4 + 4 = 14, net +9.
        ScriptedHand(Variant::TexasHoldem, kLow, 100)
            .act(Seat::You, Bet, 2)
            .act(Seat::Freak, Call, 2)
            .act(Seat::Geek, Fold)
            .act(Seat::Master, Fold)
            .act(Seat::Champ, Fold)
            .act(Seat::Pinhead, Fold)
            .street(2)
            .act(Seat::Freak, Check)
            .act(Seat::You, Bet, 2)
            .act(Seat::Freak, Call, 2)
            .show(Seat::You, 211)
            .show(Seat::Freak, 105)
            .paid(HandEnding::Showdown, {{Seat::You, 14}}),
        // 2. Stud at the high limit, Genius: Freak bets, the human folds, Geek
        // calls and loses to Freak. Net -5 (a quarter of a big bet).
        ScriptedHand(Variant::SevenCardStud, kHigh, 20)
            .act(Seat::Freak, Bet, 10)
            .act(Seat::You, Fold)
            .act(Seat::Geek, Call, 10)
            .act(Seat::Master, Fold)
            .act(Seat::Champ, Fold)
            .act(Seat::Pinhead, Fold)
            .show(Seat::Freak, 300)
            .show(Seat::Geek, 112)
            .paid(HandEnding::Showdown, {{Seat::Freak, 50}}),
        // 3. Everybody folds to the human's bet: pot 8, net +5.
        ScriptedHand(Variant::TexasHoldem, kLow, 100)
            .act(Seat::You, Bet, 2)
            .everyOpponent(Fold)
            .paid(HandEnding::WonByFolds, {{Seat::You, 8}}),
        // 4. The human checks and calls Freak's bet, then a new game drops the
        // hand: net -3.
        ScriptedHand(Variant::TexasHoldem, kLow, 100)
            .act(Seat::You, Check)
            .act(Seat::Freak, Bet, 2)
            .act(Seat::You, Call, 2)
            .paid(HandEnding::Abandoned, {}),
        // 5. Everybody checks; the human and Geek split the antes: net +2.
        ScriptedHand(Variant::TexasHoldem, kLow, 100)
            .act(Seat::You, Check)
            .everyOpponent(Check)
            .show(Seat::You, 110)
            .show(Seat::Freak, 12)
            .show(Seat::Geek, 110)
            .show(Seat::Master, 11)
            .show(Seat::Champ, 9)
            .show(Seat::Pinhead, 8)
            .paid(HandEnding::Showdown, {{Seat::You, 3}, {Seat::Geek, 3}}),
    };
}

// Numbered and timed one after the other, as they were dealt.
std::vector<HandRecord> scriptedRun() {
    std::vector<HandRecord> hands = scriptedHands();
    for (std::size_t i = 0; i < hands.size(); ++i) {
        hands[i].number = static_cast<int>(i) + 1;
        hands[i].dealtAt = DateTime{2026, 12, 20, 10, 0, static_cast<int>(i)};
    }
    return hands;
}

StatisticsTotals scriptedTotals() {
    StatisticsTotals t;
    t.hands = 5;
    t.wonAtShowdown = 2;    // hands 1 and 5
    t.wonByFolds = 1;       // hand 3
    t.folded = 1;           // hand 2
    t.putMoneyIn = 3;       // hands 1, 3 and 4
    t.raisedFirstRound = 2; // hands 1 and 3
    t.net = 9 - 5 + 5 - 3 + 2;
    t.netBigBetHundredths = 225 - 25 + 125 - 75 + 50;
    t.biggestPotWon = 14;
    // Freak: called the human's bets in hand 1, folded to it in hand 3, and
    // lost the showdowns of hands 1 and 5. Its own play: money in in hands 1
    // (two calls), 2 and 4 (a first-round bet each), at three showdowns
    // (hands 1, 2, 5), won the one of hand 2.
    t.opponents[Seat::Freak] = {5, 2, 1, 2, 2, 0, 0, 5, 3, 2, 2, 2, 3, 1};
    // Geek: folded to the human's bets in hands 1 and 3, split hand 5; called
    // Freak's bet in hand 2 and lost that showdown.
    t.opponents[Seat::Geek] = {5, 2, 2, 1, 0, 0, 1, 5, 1, 0, 0, 1, 2, 1};
    // The others only ever checked or folded, and lost the showdown of hand 5.
    for (Seat seat : {Seat::Master, Seat::Champ, Seat::Pinhead}) {
        t.opponents[seat] = {5, 2, 2, 1, 1, 0, 0, 5, 0, 0, 0, 0, 1, 0};
    }
    return t;
}

TEST(Statistics, AScriptedSetOfHandsGivesTheFiguresWorkedOutByHand) {
    const std::vector<HandRecord> hands = scriptedRun();
    EXPECT_EQ(totalsOf(hands, {}), scriptedTotals());

    TempFolder folder;
    HandStore store(folder.file("hands.sqlite"));
    for (const HandRecord& hand : hands) {
        ASSERT_TRUE(store.store(hand, handText(hand))) << store.problem();
    }
    HandStatistics statistics(folder.file("hands.sqlite"));
    EXPECT_EQ(statistics.totals({}), scriptedTotals());

    StatisticsTotals stud;
    stud.hands = 1;
    stud.folded = 1;
    stud.net = -5;
    stud.netBigBetHundredths = -25;
    for (Seat seat : kOpponents) {
        stud.opponents[seat].hands = 1;
        stud.opponents[seat].dealtIn = 1;
    }
    stud.opponents[Seat::Freak].putMoneyIn = 1;
    stud.opponents[Seat::Freak].raisedFirstRound = 1;
    stud.opponents[Seat::Freak].betsAndRaises = 1;
    stud.opponents[Seat::Freak].wentToShowdown = 1;
    stud.opponents[Seat::Freak].wonAtShowdown = 1;
    stud.opponents[Seat::Geek].putMoneyIn = 1;
    stud.opponents[Seat::Geek].calls = 1;
    stud.opponents[Seat::Geek].wentToShowdown = 1;
    EXPECT_EQ(statistics.totals({Variant::SevenCardStud, {}, {}}), stud);
    EXPECT_EQ(statistics.totals({{}, Stakes{5, 10, 20}, 20}), stud);
    EXPECT_EQ(statistics.totals({{}, {}, 70}), StatisticsTotals{});
    EXPECT_EQ(totalsOf(hands, {Variant::SevenCardStud, {}, {}}), stud);

    // The net over the hands in the order they were dealt.
    EXPECT_EQ(statistics.netCurve({}, 100),
              (std::vector<CurvePoint>{{0, 0}, {1, 9}, {2, 4}, {3, 9}, {4, 6}, {5, 8}}));

    const std::vector<StatisticsLine> lines = statisticsLines(scriptedTotals());
    std::vector<std::string> shown;
    for (const StatisticsLine& line : lines) {
        shown.push_back(line.label + ": " + line.value);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{
                         "Hands played: 5",
                         "Won at the showdown: 2 (40%)",
                         "Won by folds: 1 (20%)",
                         "Folded: 1 (20%)",
                         "Put money in beyond the ante: 3 (60%)",
                         "Raised in the first round: 2 (40%)",
                         "Net result: +$8",
                         "Big bets per 100 hands: +60.00",
                         "Biggest pot won: $14",
                         "Freak: 5 hands, folded to your bet or raise 1 of 2 (50%), showdowns "
                         "with you 2 (you won 2, Freak won 0, split 0, others won 0)",
                         "Geek: 5 hands, folded to your bet or raise 2 of 2 (100%), showdowns "
                         "with you 1 (you won 0, Geek won 0, split 1, others won 0)",
                         "Master: 5 hands, folded to your bet or raise 2 of 2 (100%), showdowns "
                         "with you 1 (you won 1, Master won 0, split 0, others won 0)",
                         "Champ: 5 hands, folded to your bet or raise 2 of 2 (100%), showdowns "
                         "with you 1 (you won 1, Champ won 0, split 0, others won 0)",
                         "Pinhead: 5 hands, folded to your bet or raise 2 of 2 (100%), showdowns "
                         "with you 1 (you won 1, Pinhead won 0, split 0, others won 0)",
                     }));

    // How each opponent played: hands, money in, raised first, aggression,
    // to the showdown, won there.
    std::vector<std::vector<std::string>> styles;
    for (const OpponentStyle& o : opponentStyles(scriptedTotals())) {
        styles.push_back({o.name, o.hands, o.putMoneyIn, o.raisedFirstRound, o.aggression,
                          o.wentToShowdown, o.wonAtShowdown});
    }
    EXPECT_EQ(styles, (std::vector<std::vector<std::string>>{
                          {"Freak", "5", "60%", "40%", "1.00", "60%", "33%"},
                          {"Geek", "5", "20%", "0%", "0.00", "40%", "50%"},
                          {"Master", "5", "0%", "0%", "-", "20%", "0%"},
                          {"Champ", "5", "0%", "0%", "-", "20%", "0%"},
                          {"Pinhead", "5", "0%", "0%", "-", "20%", "0%"},
                      }));
    EXPECT_EQ(opponentStyles(StatisticsTotals{})[0].putMoneyIn, "-");
}

TEST(Statistics, ALongCurveKeepsEachStretchsLowestAndHighest) {
    std::vector<CurvePoint> curve;
    for (std::int64_t hand = 0; hand <= 10'000; ++hand) {
        curve.push_back({hand, hand == 5'000 ? -900 : hand == 7'000 ? 900 : hand % 7});
    }
    const std::vector<CurvePoint> kept = thinned(curve, 200);
    EXPECT_LE(kept.size(), 205u);
    EXPECT_EQ(kept.front(), curve.front());
    EXPECT_EQ(kept.back(), curve.back());
    EXPECT_NE(std::find(kept.begin(), kept.end(), CurvePoint{5'000, -900}), kept.end());
    EXPECT_NE(std::find(kept.begin(), kept.end(), CurvePoint{7'000, 900}), kept.end());
    EXPECT_TRUE(
        std::is_sorted(kept.begin(), kept.end(), [](auto& a, auto& b) { return a.hand < b.hand; }));
}

} // namespace
} // namespace trelvane
