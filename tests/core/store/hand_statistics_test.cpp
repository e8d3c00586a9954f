// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/hand_figures.h"
#include "history/hand_text.h"
#include "history/statistics_totals.h"
#include "store/hand_statistics.h"
#include "store/hand_store.h"
#include "store/schema.h"
#include "stored_hands.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <random>
#include <string>
#include <tuple>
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
        // 2. Stud at the high limit, Genius: the human checks; on fourth street
        // Freak bets, as the opponents first may, Geek calls, the others and
        // the human fold, and Geek loses to Freak. Net -5 (a quarter of a big bet).
        ScriptedHand(Variant::SevenCardStud, kHigh, 20)
            .act(Seat::You, Check)
            .street(2)
            .act(Seat::Freak, Bet, 10)
            .act(Seat::Geek, Call, 10)
            .act(Seat::Master, Fold)
            .act(Seat::Champ, Fold)
            .act(Seat::Pinhead, Fold)
            .act(Seat::You, Fold)
            .show(Seat::Freak, 300)
            .show(Seat::Geek, 112)
            .paid(HandEnding::Showdown, {{Seat::Freak, 50}}),
        // 3. Everybody folds to the human's bet: pot 8, net +5.
        ScriptedHand(Variant::TexasHoldem, kLow, 100)
            .act(Seat::You, Bet, 2)
            .everyOpponent(Fold)
            .paid(HandEnding::WonByFolds, {{Seat::You, 8}}),
        // 4. The human checks and, on the flop, calls Freak's bet, then a new
        // game drops the hand: net -3.
        ScriptedHand(Variant::TexasHoldem, kLow, 100)
            .act(Seat::You, Check)
            .street(2)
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
    // (two calls), 2 and 4 (a bet in its first round to bet each), at three showdowns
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
    StatisticsTotals onlyBets;
    onlyBets.opponents[Seat::Geek].betsAndRaises = 2;
    EXPECT_EQ(opponentStyles(onlyBets)[1].aggression, "\u221e");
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

// The net curve of the chosen hands in the order they were dealt, from the
// records themselves; hands of one moment in the order they were stored.
std::vector<CurvePoint> curveOf(const std::vector<HandRecord>& stored,
                                const HandSelection& selection) {
    std::vector<HandRecord> dealt = stored;
    std::stable_sort(dealt.begin(), dealt.end(), [](const HandRecord& a, const HandRecord& b) {
        return std::make_tuple(isoTime(a.dealtAt), a.number) <
               std::make_tuple(isoTime(b.dealtAt), b.number);
    });
    std::vector<CurvePoint> curve = {{0, 0}};
    for (const HandRecord& hand : dealt) {
        if (selection.matches(hand)) {
            curve.push_back(
                {curve.back().hand + 1, curve.back().value + netResult(hand, Seat::You)});
        }
    }
    return curve;
}

// Hands against each kind of opponents, spread over several hours and stored
// out of the order they were dealt in, as day files read in while the game
// plays bring them.
TEST(Statistics, TheKindOfOpponentsChoosesHandsAndTheCurveFollowsTheOrderOfTheDeal) {
    const std::vector<HandRecord> scripted = scriptedHands();
    std::vector<HandRecord> hands;
    for (int i = 0; i < 60; ++i) {
        HandRecord hand = scripted[static_cast<std::size_t>(i) % scripted.size()];
        hand.number = i + 1;
        hand.dealtAt = DateTime{2026, 12, 20, 10 + i * 7 / 60, i * 7 % 60, 0, 3600};
        hand.opponents = static_cast<TableOpponents>(i % 3);
        hands.push_back(hand);
    }
    std::vector<HandRecord> stored = hands;
    std::shuffle(stored.begin() + 10, stored.end(), std::mt19937(2026));
    TempFolder folder;
    {
        HandStore store(folder.file("hands.sqlite"));
        for (const HandRecord& hand : stored) {
            ASSERT_TRUE(store.store(hand, handText(hand))) << store.problem();
        }
        EXPECT_EQ(count(store.database(), "SELECT count(*) FROM hands WHERE opponents = 'mixed'"),
                  20);
    }
    HandStatistics statistics(folder.file("hands.sqlite"));
    using enum TableOpponents;
    for (const HandSelection& selection :
         {HandSelection{}, HandSelection{{}, {}, {}, Classic}, HandSelection{{}, {}, {}, Thinking},
          HandSelection{{}, {}, {}, Mixed},
          HandSelection{Variant::TexasHoldem, Stakes{1, 2, 4}, 100, Thinking}}) {
        EXPECT_EQ(statistics.totals(selection), totalsOf(hands, selection));
        EXPECT_EQ(statistics.netCurve(selection, 1000), curveOf(hands, selection));
    }
    EXPECT_EQ(statistics.totals({{}, {}, {}, Thinking})->hands, 20);
}

// A file as the first version of the game wrote it: its tables, and the hands
// with every column that version had, without the kind of opponents.
void writeVersionOne(const std::string& path, const std::vector<HandRecord>& hands) {
    TempFolder scratch;
    const std::string now = scratch.file("now.sqlite");
    {
        HandStore store(now);
        std::vector<StoredHand> all;
        for (const HandRecord& hand : hands) {
            all.push_back({hand, handText(hand), {}});
        }
        ASSERT_EQ(store.storeAll(all), static_cast<int>(hands.size())) << store.problem();
    }
    Database db(path, Database::Mode::ReadWrite);
    ASSERT_TRUE(db.run(migrationStep(1))) << db.message();
    ASSERT_TRUE(db.run("PRAGMA user_version = 1"));
    Statement attach(db, "ATTACH ?1 AS now");
    ASSERT_TRUE(attach.bind(1, now).execute()) << db.message();
    ASSERT_TRUE(db.run(R"sql(
INSERT INTO hands SELECT id, number, started_at, variant, ante, small_bet, big_bet, ai_level,
    first_of_game, abandoned, ending, pot, lost, net, won_showdown, won_folds, folded,
    put_money_in, raised_first, pot_won, source, text FROM now.hands;
INSERT INTO seats SELECT * FROM now.seats;
INSERT INTO actions SELECT * FROM now.actions;
INSERT INTO totals SELECT variant, ante, small_bet, big_bet, ai_level, sum(hands),
    sum(won_showdown), sum(won_folds), sum(folded), sum(put_money_in), sum(raised_first),
    sum(net), sum(net_big_bets_x100), max(biggest_pot_won) FROM now.totals GROUP BY 1, 2, 3, 4, 5;
INSERT INTO opponent_totals SELECT variant, ante, small_bet, big_bet, ai_level, seat, sum(hands),
    sum(faced_your_bet), sum(folded_to_you), sum(showdowns), sum(you_won), sum(it_won),
    sum(split) FROM now.opponent_totals GROUP BY 1, 2, 3, 4, 5, 6;
UPDATE meta SET value = 'done' WHERE key = 'read_in';
DETACH now;
)sql")) << db.message();
}

// The figures of the hands a first version stored are worked out again from
// their seats and actions, the same as those of hands stored today.
TEST(Schema, AVersionOneFileMovesOnAndKeepsEveryHandAsClassic) {
    std::vector<HandRecord> hands = scriptedRun();
    hands.insert(hands.end(), someHands().begin(), someHands().end());
    TempFolder folder;
    const std::string path = folder.file("hands.sqlite");
    writeVersionOne(path, hands);
    const std::vector<std::string> texts = [&] {
        Database db(path, Database::Mode::ReadOnly);
        return storedTexts(db);
    }();
    ASSERT_EQ(texts.size(), hands.size());

    HandStore store(path);
    ASSERT_EQ(store.problem(), "");
    EXPECT_FALSE(store.created());
    EXPECT_FALSE(store.needsReadIn());
    EXPECT_EQ(count(store.database(), "PRAGMA user_version"), kSchemaVersion);
    EXPECT_EQ(storedTexts(store.database()), texts);
    EXPECT_EQ(count(store.database(), "SELECT count(*) FROM hands WHERE opponents = 'classic'"),
              static_cast<std::int64_t>(hands.size()));

    HandStatistics statistics(path);
    const HandSelection classic{{}, {}, {}, TableOpponents::Classic};
    EXPECT_EQ(statistics.totals({}), totalsOf(hands, {}));
    EXPECT_EQ(statistics.totals(classic), totalsOf(hands, {}));
    EXPECT_EQ(statistics.totals({{}, {}, {}, TableOpponents::Thinking}), StatisticsTotals{});
    EXPECT_EQ(statistics.netCurve({}, hands.size() + 1), curveOf(hands, {}));
    const HandSelection stud{Variant::SevenCardStud, {}, {}, TableOpponents::Classic};
    EXPECT_EQ(statistics.totals(stud), totalsOf(hands, stud));
    // The five hands whose figures are worked out by hand, alone.
    {
        const std::string scripted = folder.file("scripted.sqlite");
        writeVersionOne(scripted, scriptedRun());
        HandStore moved(scripted);
        ASSERT_EQ(moved.problem(), "");
        EXPECT_EQ(HandStatistics(scripted).totals({}), scriptedTotals());
    }

    // Hands go on being stored, against either kind of opponents.
    HandRecord thinking = hands[0];
    thinking.opponents = TableOpponents::Thinking;
    thinking.number = 99;
    ASSERT_TRUE(store.store(thinking, handText(thinking))) << store.problem();
    EXPECT_EQ(statistics.totals({{}, {}, {}, TableOpponents::Thinking}), totalsOf({thinking}, {}));
    EXPECT_EQ(statistics.totals(classic), totalsOf(hands, {}));
}

// Another copy of the game moving the file on holds it for a while: a hand
// that ends meanwhile waits, and goes in with the next one.
TEST(Schema, AHandEndingWhileTheFileIsMovedOnWaitsForTheNext) {
    TempFolder folder;
    const std::string path = folder.file("hands.sqlite");
    const std::vector<HandRecord> hands = scriptedRun();
    writeVersionOne(path, {hands[0]});
    std::optional<HandStore> store;
    {
        Database other(path, Database::Mode::ReadWrite);
        ASSERT_TRUE(other.run("BEGIN IMMEDIATE"));
        store.emplace(path);
        EXPECT_EQ(store->fault(), DatabaseFault::Locked);
        EXPECT_FALSE(store->store(hands[1], handText(hands[1])));
        EXPECT_EQ(store->waiting(), 1u);
        other.rollback();
    }
    EXPECT_TRUE(store->store(hands[2], handText(hands[2]))) << store->problem();
    EXPECT_EQ(store->problem(), "");
    EXPECT_EQ(
        storedTexts(store->database()),
        (std::vector<std::string>{handText(hands[0]), handText(hands[1]), handText(hands[2])}));
}

} // namespace
} // namespace trelvane
