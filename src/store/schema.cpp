// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "store/schema.h"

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
};

int userVersion(Database& db) {
    Statement version(db, "PRAGMA user_version");
    return version.step() ? static_cast<int>(version.integer(0)) : -1;
}

} // namespace

SchemaResult migrate(Database& db) {
    int version = userVersion(db);
    if (version < 0) {
        return SchemaResult::Failed;
    }
    if (version > kSchemaVersion) {
        return SchemaResult::Newer;
    }
    bool created = false;
    while (version < kSchemaVersion) {
        Transaction step(db);
        if (!step.begun()) {
            return SchemaResult::Failed;
        }
        // Another copy of the game may have done the step meanwhile.
        const int now = userVersion(db);
        if (now != version) {
            version = now;
            continue;
        }
        std::string bump = "PRAGMA user_version = ";
        bump += std::to_string(version + 1);
        if (!db.run(kMigrations[static_cast<std::size_t>(version)]) || !db.run(bump) ||
            !step.commit()) {
            return SchemaResult::Failed;
        }
        created = created || version == 0;
        ++version;
    }
    return created ? SchemaResult::Created : SchemaResult::Ready;
}

} // namespace trelvane
