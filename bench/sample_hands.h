// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "history/hand_history.h"
#include "history/hand_text.h"
#include "quiet_table.h"
#include "store/database.h"
#include "store/hand_store.h"
#include "table/ai_levels.h"
#include "table/game.h"
#include "table/random_source.h"
#include "table/stakes.h"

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
    Game game(view, sounds, settings, random);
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
                                  "you_won = you_won * 2, it_won = it_won * 2, split = split * 2";
    while (count < total) {
        const std::string n = std::to_string(count);
        db.run("BEGIN");
        db.run("INSERT INTO hands SELECT id + " + n +
               ", number, started_at, variant, ante, small_bet, big_bet, ai_level, "
               "first_of_game, abandoned, ending, pot, lost, net, won_showdown, won_folds, "
               "folded, put_money_in, raised_first, pot_won, source, text FROM hands");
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
    db.run("PRAGMA journal_mode = WAL");
    return count;
}

} // namespace trelvane::bench
