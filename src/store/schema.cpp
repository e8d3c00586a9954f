// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "store/schema.h"

#include "store/net_curve.h"
#include "store/opponent_play_reader.h"

#include <array>
#include <string>

namespace trelvane {

namespace {

// Step i brings version i to version i + 1. A later version appends its step;
// the steps already here never change.
inline constexpr std::array<const char*, kSchemaVersion> kMigrations = {
    R"sql(
CREATE TABLE hands (
    id INTEGER PRIMARY KEY,
    number INTEGER NOT NULL,          -- as the history numbers the hands of a run
    started_at TEXT NOT NULL,         -- local time with its offset, 2026-12-22T14:03:11+01:00
    variant TEXT NOT NULL,            -- 'holdem' or 'stud'
    ante INTEGER NOT NULL,
    small_bet INTEGER NOT NULL,
    big_bet INTEGER NOT NULL,
    ai_level TEXT,                    -- 'Amateur', 'Expert', 'Master', 'Genius'; NULL if not known
    first_of_game INTEGER NOT NULL,   -- dealt at start-up or by a new game
    abandoned INTEGER NOT NULL,
    ending TEXT NOT NULL,             -- 'showdown', 'folds' or 'abandoned'
    pot INTEGER NOT NULL,
    lost INTEGER NOT NULL,            -- left over by an even split
    net INTEGER NOT NULL,             -- your cash change over the hand
    won_showdown INTEGER NOT NULL,
    won_folds INTEGER NOT NULL,
    folded INTEGER NOT NULL,
    put_money_in INTEGER NOT NULL,    -- you bet, raised or called
    raised_first INTEGER NOT NULL,    -- you bet or raised in the first round
    pot_won INTEGER NOT NULL,         -- the whole pot when you won or shared it, else 0
    source TEXT,                      -- the day file it was read in from, NULL if stored as played
    text TEXT NOT NULL                -- the hand as the day file holds it
);
CREATE INDEX hands_by_time ON hands (started_at, number, net, variant, ante, small_bet, big_bet,
                                     ai_level);

CREATE TABLE seats (
    hand INTEGER NOT NULL REFERENCES hands (id),
    seat INTEGER NOT NULL,            -- 1 You, 2 Freak, 3 Geek, 4 Master, 5 Champ, 6 Pinhead
    player TEXT NOT NULL,
    dealt_in INTEGER NOT NULL,
    cash_before INTEGER NOT NULL,     -- before the ante
    put_in INTEGER NOT NULL,          -- the ante included
    collected INTEGER NOT NULL,
    folded_round INTEGER,             -- the betting round it folded in, NULL if it did not
    shown TEXT,                       -- the cards it showed, 'Kd Kc'; NULL if none
    hand_name TEXT,                   -- of the shown cards
    faced_your_bet INTEGER NOT NULL,  -- had to answer your bet or raise
    folded_to_you INTEGER NOT NULL,   -- and folded to it
    showdown_with_you INTEGER NOT NULL,
    PRIMARY KEY (hand, seat)
) WITHOUT ROWID;

CREATE TABLE actions (
    hand INTEGER NOT NULL REFERENCES hands (id),
    seq INTEGER NOT NULL,             -- 1, 2, ... in the order of the hand
    round INTEGER NOT NULL,           -- the betting round
    seat INTEGER NOT NULL,
    kind TEXT NOT NULL,               -- 'check', 'bet', 'raise', 'call', 'fold'
    amount INTEGER NOT NULL,
    PRIMARY KEY (hand, seq)
) WITHOUT ROWID;

-- Your figures summed per variant, limit and AI level ('' when not known),
-- kept up to date with every hand stored.
CREATE TABLE totals (
    variant TEXT NOT NULL,
    ante INTEGER NOT NULL,
    small_bet INTEGER NOT NULL,
    big_bet INTEGER NOT NULL,
    ai_level TEXT NOT NULL,
    hands INTEGER NOT NULL,
    won_showdown INTEGER NOT NULL,
    won_folds INTEGER NOT NULL,
    folded INTEGER NOT NULL,
    put_money_in INTEGER NOT NULL,
    raised_first INTEGER NOT NULL,
    net INTEGER NOT NULL,
    net_big_bets_x100 INTEGER NOT NULL,  -- each hand's net in hundredths of its big bet
    biggest_pot_won INTEGER NOT NULL,
    PRIMARY KEY (variant, ante, small_bet, big_bet, ai_level)
) WITHOUT ROWID;

-- The same per opponent.
CREATE TABLE opponent_totals (
    variant TEXT NOT NULL,
    ante INTEGER NOT NULL,
    small_bet INTEGER NOT NULL,
    big_bet INTEGER NOT NULL,
    ai_level TEXT NOT NULL,
    seat INTEGER NOT NULL,
    hands INTEGER NOT NULL,
    faced_your_bet INTEGER NOT NULL,
    folded_to_you INTEGER NOT NULL,
    showdowns INTEGER NOT NULL,
    you_won INTEGER NOT NULL,
    it_won INTEGER NOT NULL,
    split INTEGER NOT NULL,
    PRIMARY KEY (variant, ante, small_bet, big_bet, ai_level, seat)
) WITHOUT ROWID;

-- The game's own notes: whether the day files from before the database have
-- all been read in ('read_in' = 'done').
CREATE TABLE meta (
    key TEXT PRIMARY KEY,
    value TEXT NOT NULL
) WITHOUT ROWID;
INSERT INTO meta VALUES ('read_in', 'pending');
)sql",
    R"sql(
-- The kind of opponents a hand was played against: 'classic', 'thinking', or
-- 'mixed' for a table of both kinds. Every hand before this version had the
-- classic ones.
ALTER TABLE hands ADD COLUMN opponents TEXT NOT NULL DEFAULT 'classic';
-- The net curve keeps the order of the deal itself: the index only finds the
-- hands of an hour, and is the cheaper to keep up.
DROP INDEX hands_by_time;
CREATE INDEX hands_by_time ON hands (started_at, number);

-- The totals gain the kind of opponents in their key, and a number of their
-- own that the net curve names them by.
CREATE TABLE totals_v2 (
    id INTEGER PRIMARY KEY,
    variant TEXT NOT NULL,
    ante INTEGER NOT NULL,
    small_bet INTEGER NOT NULL,
    big_bet INTEGER NOT NULL,
    ai_level TEXT NOT NULL,
    opponents TEXT NOT NULL,
    hands INTEGER NOT NULL,
    won_showdown INTEGER NOT NULL,
    won_folds INTEGER NOT NULL,
    folded INTEGER NOT NULL,
    put_money_in INTEGER NOT NULL,
    raised_first INTEGER NOT NULL,
    net INTEGER NOT NULL,
    net_big_bets_x100 INTEGER NOT NULL,
    biggest_pot_won INTEGER NOT NULL,
    UNIQUE (variant, ante, small_bet, big_bet, ai_level, opponents)
);
INSERT INTO totals_v2 (variant, ante, small_bet, big_bet, ai_level, opponents, hands,
                       won_showdown, won_folds, folded, put_money_in, raised_first, net,
                       net_big_bets_x100, biggest_pot_won)
    SELECT variant, ante, small_bet, big_bet, ai_level, 'classic', hands, won_showdown,
           won_folds, folded, put_money_in, raised_first, net, net_big_bets_x100,
           biggest_pot_won
    FROM totals;
DROP TABLE totals;
ALTER TABLE totals_v2 RENAME TO totals;

-- Per opponent, beside its hands against you, how it played the hands it was
-- dealt in: money in beyond the ante, a bet or raise in the first round, its
-- bets and raises and its calls, showdowns it went to and those it won.
CREATE TABLE opponent_totals_v2 (
    variant TEXT NOT NULL,
    ante INTEGER NOT NULL,
    small_bet INTEGER NOT NULL,
    big_bet INTEGER NOT NULL,
    ai_level TEXT NOT NULL,
    opponents TEXT NOT NULL,
    seat INTEGER NOT NULL,
    hands INTEGER NOT NULL,
    faced_your_bet INTEGER NOT NULL,
    folded_to_you INTEGER NOT NULL,
    showdowns INTEGER NOT NULL,
    you_won INTEGER NOT NULL,
    it_won INTEGER NOT NULL,
    split INTEGER NOT NULL,
    dealt_in INTEGER NOT NULL,
    put_money_in INTEGER NOT NULL,
    raised_first INTEGER NOT NULL,
    bets_raises INTEGER NOT NULL,
    calls INTEGER NOT NULL,
    went_to_showdown INTEGER NOT NULL,
    won_at_showdown INTEGER NOT NULL,
    PRIMARY KEY (variant, ante, small_bet, big_bet, ai_level, opponents, seat)
) WITHOUT ROWID;
INSERT INTO opponent_totals_v2
    SELECT variant, ante, small_bet, big_bet, ai_level, 'classic', seat, hands, faced_your_bet,
           folded_to_you, showdowns, you_won, it_won, split, 0, 0, 0, 0, 0, 0, 0
    FROM opponent_totals;
DROP TABLE opponent_totals;
ALTER TABLE opponent_totals_v2 RENAME TO opponent_totals;

-- Your net result hand by hand, an hour of hands to a row, in the order they
-- were dealt: what the chart of all hands draws, read without a pass over
-- the hands. Each hand is 8 bytes: its totals row and its net, both 32-bit
-- little-endian.
CREATE TABLE net_curve (
    hour TEXT PRIMARY KEY,         -- the start of started_at: '2026-12-22T14'
    last_at TEXT NOT NULL,         -- of the hour's last hand: started_at, number and id
    last_number INTEGER NOT NULL,
    last_id INTEGER NOT NULL,
    hands BLOB NOT NULL
);
)sql",
};

// The SQL of the second step leaves two things unfilled: the seven columns on how an opponent
// played, copied over as 0, and net_curve, created empty. Both are worked out here from the stored
// hands. The reader only puts sums into rows of opponent_totals already there, so it has to run
// after the SQL has copied them. If it fails, the curve is not built and the step fails. A new
// file passes through here too, with no hands to read.
bool toVersionTwo(Database& db) {
    return OpponentPlayReader(db).run() && rebuildNetCurve(db);
}

// What a step needs beyond its SQL, run in the same transaction after it.
inline constexpr std::array<bool (*)(Database&), kSchemaVersion> kAfterSteps = {
    nullptr,
    toVersionTwo,
};

// SQLite keeps this number in the header of the database file and reports 0 for one that never had
// it set, so an empty file counts as version 0 and starts at the first step. A query that gives no
// row yields -1, which lies outside the range of real versions and so cannot be taken for a new
// file.
int userVersion(Database& db) {
    Statement version(db, "PRAGMA user_version");
    return version.step() ? static_cast<int>(version.integer(0)) : -1;
}

} // namespace

// Works as a loop that takes the file one version further per pass until it reaches
// kSchemaVersion. A file at 0 goes through both steps, a file at 1 only through the second, and a
// file at 2 skips the loop and is Ready at once. Steps committed before a failure stand, so a
// later call goes on from the version they reached.
SchemaResult migrate(Database& db) {
    int version = userVersion(db);
    if (version < 0) {
        return SchemaResult::Failed;
    }
    // This has to come before the loop: a file at version 3 would otherwise skip the loop and be
    // reported as Ready, though its tables may differ from the ones the program knows.
    if (version > kSchemaVersion) {
        return SchemaResult::Newer;
    }
    bool created = false;
    while (version < kSchemaVersion) {
        // Declared inside the loop, so that each pass has its own transaction, which ends with the
        // pass. If the second step fails, the file keeps the committed first one and stays at
        // version 1.
        Transaction step(db);
        if (!step.begun()) {
            return SchemaResult::Failed;
        }
        // Another copy of the game may have done the step meanwhile.
        const int now = userVersion(db);
        // The version known so far was settled outside this transaction, so it is checked again
        // now that the transaction has begun. Running a step a second time would fail, as its
        // CREATE TABLE and ALTER TABLE statements would meet tables and columns that exist. The
        // loop then goes on from the version found: if the other copy has gone from 0 to 2
        // meanwhile, no step is left to do here.
        if (now != version) {
            version = now;
            continue;
        }
        std::string bump = "PRAGMA user_version = ";
        bump += std::to_string(version + 1);
        const auto index = static_cast<std::size_t>(version);
        // The order matters, and the first failure skips the rest. The SQL makes the tables that
        // the work after it fills, and the new version number is set last, within the same
        // transaction, so that tables and number are committed together. Were the number committed
        // apart, a break in between could leave a file whose number does not match its tables. The
        // index is the version being left: 0 runs the first SQL and has a null entry in
        // kAfterSteps, so nothing is called; 1 runs the second and then toVersionTwo.
        if (!db.run(kMigrations[index]) || (kAfterSteps[index] && !kAfterSteps[index](db)) ||
            !db.run(bump) || !step.commit()) {
            return SchemaResult::Failed;
        }
        // Only a step from version 0 done by this call counts as creating the file, and the flag
        // then holds through the later passes: 0 to 1 to 2 ends as Created, 1 to 2 as Ready. If
        // another copy did the first step, this call reports Ready.
        created = created || version == 0;
        ++version;
    }
    return created ? SchemaResult::Created : SchemaResult::Ready;
}

// Takes the version a step leads to, counted from 1, while the array counts from 0: version 2
// gives kMigrations[1]. A version out of range, such as 0 or 3, never reaches the array. Only the
// SQL is handed out: a file built with it alone lacks what kAfterSteps would fill in, and its
// user_version is not set.
const char* migrationStep(int version) {
    return version >= 1 && version <= kSchemaVersion
               ? kMigrations[static_cast<std::size_t>(version - 1)]
               : "";
}

} // namespace trelvane
