// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "history/hand_history.h"
#include "history/hand_text.h"
#include "ports/random_source.h"
#include "quiet_table.h"
#include "rules/ai_levels.h"
#include "rules/stakes.h"
#include "store/database.h"
#include "store/hand_store.h"
#include "store/net_curve.h"
#include "strategy/thinking_opponents.h"
#include "table/game.h"

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

// Hands as a player plays them, for the benchmarks of the hand database: both
// variants, every limit and AI level, random presses of the enabled buttons,
// and a clock that moves on a minute a hand.
namespace trelvane::bench {

class SteadyRandom final : public RandomSource {
public:
    int next() override { return static_cast<int>(engine_() & 0x7fffffff); }
    void seed(std::int64_t) override {}

private:
    std::mt19937 engine_{20261224u};
};

// The local time of the n-th hand: a minute apart, from 2026-01-01 on.
inline DateTime sampleTime(std::int64_t n) {
    const std::int64_t minutes = n;
    DateTime t{2026, 1, 1, 0, 0, 0};
    t.day += static_cast<int>(minutes / (24 * 60)) % 28;
    t.month += static_cast<int>(minutes / (24 * 60 * 28)) % 12;
    t.hour = static_cast<int>(minutes / 60 % 24);
    t.minute = static_cast<int>(minutes % 60);
    t.utcOffset = 3600;
    return t;
}

// `count` finished hands, a new game whenever one is over and a change of
// limit and AI level now and then.
inline std::vector<HandRecord> sampleHands(std::size_t count) {
    QuietView view;
    QuietSounds sounds;
    NoSettings settings;
    SteadyRandom random;
    ThinkingOpponents thinking;
    Game game(view, sounds, settings, random, thinking);
    std::int64_t clock = 0;
    HandHistory history([&clock] { return sampleTime(clock++); });
    game.setRecorder(&history);
    std::mt19937 human(7);
    game.startUp();
    while (history.hands().size() < count) {
        playOutAtRandom(game, view, human);
        const TableState& s = game.state();
        if (history.hands().size() % 97 == 0) {
            game.chooseAiLevel(kAiLevelDesigns[human() % kAiLevelDesigns.size()].level);
            game.chooseStakes(kStakes[human() % kStakes.size()]);
        }
        if (s.cash[Seat::You] <= 0 || s.cash[Seat::Freak] <= 0 || s.cash[Seat::Geek] <= 0) {
            human() % 2 == 0 ? game.Texasholdem1Click() : game.N7cardstud1Click();
        } else {
            game.newgame();
        }
    }
    std::vector<HandRecord> hands;
    for (const HandRecord& hand : history.hands()) {
        if (handOver(hand) && hands.size() < count) {
            hands.push_back(hand);
        }
    }
    return hands;
}

// Fills a new database with `sample` stored as the game stores them, then
// doubled over and over in SQL until it holds at least `total` hands: what
// a player has after some years, in a few seconds.
inline std::int64_t fillDatabase(const std::string& path, const std::vector<HandRecord>& sample,
                                 std::int64_t total) {
    {
        HandStore store(path);
        std::vector<StoredHand> hands;
        for (const HandRecord& hand : sample) {
            hands.push_back({hand, handText(hand), {}});
        }
        store.storeAll(hands);
    }
    Database db(path, Database::Mode::ReadWrite);
    db.run("PRAGMA journal_mode = DELETE");
    db.run("PRAGMA synchronous = OFF");
    std::int64_t count = static_cast<std::int64_t>(sample.size());
    const std::string totals = "hands = hands * 2, won_showdown = won_showdown * 2, "
                               "won_folds = won_folds * 2, folded = folded * 2, "
                               "put_money_in = put_money_in * 2, raised_first = raised_first * 2, "
                               "net = net * 2, net_big_bets_x100 = net_big_bets_x100 * 2";
    const std::string opponents = "hands = hands * 2, faced_your_bet = faced_your_bet * 2, "
                                  "folded_to_you = folded_to_you * 2, showdowns = showdowns * 2, "
                                  "you_won = you_won * 2, it_won = it_won * 2, split = split * 2, "
                                  "dealt_in = dealt_in * 2, put_money_in = put_money_in * 2, "
                                  "raised_first = raised_first * 2, bets_raises = bets_raises * 2, "
                                  "calls = calls * 2, went_to_showdown = went_to_showdown * 2, "
                                  "won_at_showdown = won_at_showdown * 2";
    while (count < total) {
        const std::string n = std::to_string(count);
        db.run("BEGIN");
        db.run("INSERT INTO hands SELECT id + " + n +
               ", number, started_at, variant, ante, small_bet, big_bet, ai_level, "
               "first_of_game, abandoned, ending, pot, lost, net, won_showdown, won_folds, "
               "folded, put_money_in, raised_first, pot_won, source, text, opponents FROM hands");
        db.run("INSERT INTO seats SELECT hand + " + n +
               ", seat, player, dealt_in, cash_before, put_in, collected, folded_round, shown, "
               "hand_name, faced_your_bet, folded_to_you, showdown_with_you FROM seats");
        db.run("INSERT INTO actions SELECT hand + " + n +
               ", seq, round, seat, kind, amount FROM actions");
        db.run("UPDATE totals SET " + totals);
        db.run("UPDATE opponent_totals SET " + opponents);
        db.run("COMMIT");
        count *= 2;
    }
    // Each copy follows its original in the order of the deal.
    db.run("BEGIN");
    rebuildNetCurve(db);
    db.run("COMMIT");
    db.run("PRAGMA journal_mode = WAL");
    return count;
}

// Turns a database of today's version back into one as the first version
// wrote it, for the time its migration takes.
inline void backToVersionOne(Database& db) {
    db.run("PRAGMA journal_mode = DELETE");
    db.run("PRAGMA synchronous = OFF");
    db.run(R"sql(
BEGIN;
DROP TABLE net_curve;
DROP INDEX hands_by_time;
ALTER TABLE hands DROP COLUMN opponents;
CREATE INDEX hands_by_time ON hands (started_at, number, net, variant, ante, small_bet, big_bet,
                                     ai_level);
CREATE TABLE totals_v1 (
    variant TEXT NOT NULL, ante INTEGER NOT NULL, small_bet INTEGER NOT NULL,
    big_bet INTEGER NOT NULL, ai_level TEXT NOT NULL, hands INTEGER NOT NULL,
    won_showdown INTEGER NOT NULL, won_folds INTEGER NOT NULL, folded INTEGER NOT NULL,
    put_money_in INTEGER NOT NULL, raised_first INTEGER NOT NULL, net INTEGER NOT NULL,
    net_big_bets_x100 INTEGER NOT NULL, biggest_pot_won INTEGER NOT NULL,
    PRIMARY KEY (variant, ante, small_bet, big_bet, ai_level)
) WITHOUT ROWID;
INSERT INTO totals_v1 SELECT variant, ante, small_bet, big_bet, ai_level, sum(hands),
    sum(won_showdown), sum(won_folds), sum(folded), sum(put_money_in), sum(raised_first),
    sum(net), sum(net_big_bets_x100), max(biggest_pot_won) FROM totals GROUP BY 1, 2, 3, 4, 5;
DROP TABLE totals;
ALTER TABLE totals_v1 RENAME TO totals;
CREATE TABLE opponent_totals_v1 (
    variant TEXT NOT NULL, ante INTEGER NOT NULL, small_bet INTEGER NOT NULL,
    big_bet INTEGER NOT NULL, ai_level TEXT NOT NULL, seat INTEGER NOT NULL,
    hands INTEGER NOT NULL, faced_your_bet INTEGER NOT NULL, folded_to_you INTEGER NOT NULL,
    showdowns INTEGER NOT NULL, you_won INTEGER NOT NULL, it_won INTEGER NOT NULL,
    split INTEGER NOT NULL,
    PRIMARY KEY (variant, ante, small_bet, big_bet, ai_level, seat)
) WITHOUT ROWID;
INSERT INTO opponent_totals_v1 SELECT variant, ante, small_bet, big_bet, ai_level, seat,
    sum(hands), sum(faced_your_bet), sum(folded_to_you), sum(showdowns), sum(you_won),
    sum(it_won), sum(split) FROM opponent_totals GROUP BY 1, 2, 3, 4, 5, 6;
DROP TABLE opponent_totals;
ALTER TABLE opponent_totals_v1 RENAME TO opponent_totals;
PRAGMA user_version = 1;
COMMIT;
)sql");
}

} // namespace trelvane::bench
