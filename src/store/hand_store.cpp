// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "store/hand_store.h"

#include "eval/hand_names.h"
#include "history/hand_figures.h"
#include "history/hand_text.h"
#include "history/hand_words.h"
#include "history/statistics_totals.h"
#include "store/net_curve.h"
#include "store/schema.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <sqlite3.h>
#include <system_error>
#include <utility>

namespace trelvane {

namespace {

using hand_words::kSeatNames;

// Writes hands into the SQLite database and keeps those that could not be written for a later try.
// Opening checks the file, migrates it and prepares the statements; without prepared statements
// nothing is written. A new hand joins the waiting list, and the list is stored in transactions
// that cover each hand with its seats, actions, totals and place in the net curve. The kind of
// fault decides whether a later call tries again or gives the file up. Commits report the length
// of the write-ahead log, and past a limit it is copied back into the file.
inline constexpr std::array<const char*, 5> kActionKinds = {"check", "bet", "raise", "call",
                                                            "fold"};

// Gives the word kept in the ending column; InPlay shares the word of a showdown.
const char* endingKey(HandEnding ending) {
    switch (ending) {
    case HandEnding::WonByFolds:
        return "folds";
    case HandEnding::Abandoned:
        return "abandoned";
    case HandEnding::InPlay:
    case HandEnding::Showdown:
        break;
    }
    return "showdown";
}

} // namespace

// The statements are prepared once for each opened connection and reused for every hand. They
// belong to that connection, so they have to be dropped before it is closed or replaced.
struct HandStore::Statements {
    explicit Statements(Database& db)
        : find(db, "SELECT 1 FROM hands WHERE started_at = ?1 AND number = ?2 AND text = ?3"),
          hand(db, "INSERT INTO hands (number, started_at, variant, ante, small_bet, big_bet, "
                   "ai_level, first_of_game, abandoned, ending, pot, lost, net, won_showdown, "
                   "won_folds, folded, put_money_in, raised_first, pot_won, source, text, "
                   "opponents) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, "
                   "?14, ?15, ?16, ?17, ?18, ?19, ?20, ?21, ?22)"),
          seat(db, "INSERT INTO seats (hand, seat, player, dealt_in, cash_before, put_in, "
                   "collected, folded_round, shown, hand_name, faced_your_bet, folded_to_you, "
                   "showdown_with_you) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, "
                   "?13)"),
          action(db, "INSERT INTO actions (hand, seq, round, seat, kind, amount) "
                     "VALUES (?1, ?2, ?3, ?4, ?5, ?6)"),
          totals(db, "INSERT INTO totals (variant, ante, small_bet, big_bet, ai_level, opponents, "
                     "hands, won_showdown, won_folds, folded, put_money_in, raised_first, net, "
                     "net_big_bets_x100, biggest_pot_won) VALUES (?1, ?2, ?3, ?4, ?5, ?6, 1, ?7, "
                     "?8, ?9, ?10, ?11, ?12, ?13, ?14) ON CONFLICT (variant, ante, small_bet, "
                     "big_bet, ai_level, opponents) DO UPDATE SET hands = hands + 1, "
                     "won_showdown = won_showdown + excluded.won_showdown, "
                     "won_folds = won_folds + excluded.won_folds, "
                     "folded = folded + excluded.folded, "
                     "put_money_in = put_money_in + excluded.put_money_in, "
                     "raised_first = raised_first + excluded.raised_first, "
                     "net = net + excluded.net, "
                     "net_big_bets_x100 = net_big_bets_x100 + excluded.net_big_bets_x100, "
                     "biggest_pot_won = max(biggest_pot_won, excluded.biggest_pot_won) "
                     "RETURNING id"),
          opponent(db, "INSERT INTO opponent_totals VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, "
                       "?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17, ?18, ?19, ?20, ?21) "
                       "ON CONFLICT DO UPDATE SET "
                       "hands = hands + excluded.hands, "
                       "faced_your_bet = faced_your_bet + excluded.faced_your_bet, "
                       "folded_to_you = folded_to_you + excluded.folded_to_you, "
                       "showdowns = showdowns + excluded.showdowns, "
                       "you_won = you_won + excluded.you_won, "
                       "it_won = it_won + excluded.it_won, split = split + excluded.split, "
                       "dealt_in = dealt_in + excluded.dealt_in, "
                       "put_money_in = put_money_in + excluded.put_money_in, "
                       "raised_first = raised_first + excluded.raised_first, "
                       "bets_raises = bets_raises + excluded.bets_raises, "
                       "calls = calls + excluded.calls, "
                       "went_to_showdown = went_to_showdown + excluded.went_to_showdown, "
                       "won_at_showdown = won_at_showdown + excluded.won_at_showdown"),
          curve(db) {}

    // One failed prepare is enough for open() to drop the whole set, so other methods need only
    // test statements_ for null.
    bool ok() const {
        return find.ok() && hand.ok() && seat.ok() && action.ok() && totals.ok() && opponent.ok() &&
               curve.ok();
    }

    Statement find;
    Statement hand;
    Statement seat;
    Statement action;
    // Adds a hand to the row of its variant, limit, level and opponents, or starts that row with
    // hands at 1. A row with 12 hands and net 340 becomes 13 and 320 after a hand of net -20,
    // while biggest_pot_won keeps the larger of the two values.
    Statement totals;
    // Its INSERT names no columns, so the 21 values have to follow the column order of the table
    // itself.
    Statement opponent;
    NetCurve curve;
};

// At least one hand may wait: with a limit of 0, keepWaiting() would erase from an empty list.
HandStore::HandStore(std::string path, std::size_t mostWaiting)
    : path_(std::move(path)), mostWaiting_(std::max<std::size_t>(mostWaiting, 1)) {
    open();
}

// The checkpoint thread uses this object's members, so it is joined before they go; then the
// statements are finalized while their connection is still open.
HandStore::~HandStore() {
    if (checkpointer_.joinable()) {
        checkpointer_.join();
    }
    statements_.reset();
}

// Runs at construction and again from store() while there are no statements. Each early return
// leaves statements_ null with fault_ and problem_ set, and that is how callers learn of the
// failure.
void HandStore::open() {
    std::error_code ignored;
    // A folder that could not be made is not reported here, because the open that follows then
    // fails and gives the reason.
    std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), ignored);
    db_ = Database(path_, Database::Mode::ReadWrite);
    if (!db_.isOpen()) {
        fail("the game could not open it");
        return;
    }
    db_.setBusyTimeout(kBusyTimeoutMs);
    // Reading the header first tells a damaged file before anything is written.
    if (!readsHeader()) {
        fail("the game could not open it");
        return;
    }
    // Pages that hold several hand texts each waste little room between them;
    // a file that already has tables keeps its own size.
    db_.run("PRAGMA page_size = 16384");
    // SQLite falls back to reading only when the file is write-protected, and the open still
    // succeeds. This is asked before the change to WAL, which has to write to the file.
    if (db_.readOnly()) {
        fault_ = DatabaseFault::ReadOnly;
        problem_ = "The hand database " + path_ + " is read-only";
        return;
    }
    if (!walMode()) {
        fail("the game could not open it");
        return;
    }
    // In WAL mode a commit at NORMAL is safe from a crash of the program; only
    // the last hands could be lost if the whole computer went down. The log is
    // copied into the file when the owner asks (checkpointInBackground), not
    // by a commit.
    if (!db_.run("PRAGMA synchronous = NORMAL") || !db_.run("PRAGMA wal_autocheckpoint = 0")) {
        fail("the game could not open it");
        return;
    }
    // After the pragma, which would take the hook away again.
    sqlite3_wal_hook(db_.handle(), &HandStore::logWritten, this);
    // The statements name tables and columns that the migration may have to create, so they are
    // prepared only after it.
    switch (migrate(db_)) {
    case SchemaResult::Created:
        created_ = true;
        break;
    case SchemaResult::Ready:
        break;
    case SchemaResult::Newer:
        // Set directly, because Newer is no SQLite error and faultOf() never returns it. As
        // retries() leaves it out, later hands are not written to this file.
        fault_ = DatabaseFault::Newer;
        problem_ = "The hand database " + path_ +
                   " was written by a newer version of the game and is left as it is";
        return;
    case SchemaResult::Failed:
        fail("the game could not open it");
        return;
    }
    statements_ = std::make_unique<Statements>(db_);
    if (!statements_->ok()) {
        statements_.reset();
        fail("the game could not open it");
    }
}

bool HandStore::readsHeader() {
    Statement probe(db_, "PRAGMA user_version");
    return probe.step() || probe.done();
}

bool HandStore::walMode() {
    Statement wal(db_, "PRAGMA journal_mode = WAL");
    return wal.step() && wal.text(0) == "wal";
}

void HandStore::fail(const std::string& what) {
    // Reads the code kept by the connection, so it has to be called before another run() replaces
    // it.
    fault_ = db_.isOpen() ? faultOf(db_.code()) : DatabaseFault::Other;
    switch (fault_) {
    case DatabaseFault::Damaged:
        problem_ = "The hand database is damaged: " + db_.message() + " (" + path_ + ")";
        break;
    case DatabaseFault::ReadOnly:
        problem_ = "The hand database " + path_ + " is read-only";
        break;
    case DatabaseFault::Locked:
        problem_ = "The hand database was locked by another program for too long: " + what;
        break;
    case DatabaseFault::None:
    case DatabaseFault::Newer:
    case DatabaseFault::Other:
        // None can arrive here when a step was refused without an SQLite error, as when walMode()
        // gets another mode back. It becomes Other, so a failure never leaves the store looking
        // sound.
        fault_ = DatabaseFault::Other;
        problem_ = "The hand database " + path_ + " cannot be used: " + db_.message();
        break;
    }
}

// SQLite calls this after each commit on db_ in WAL mode, with the number of pages now in the log.
// The hook holds a plain pointer to the store, which must stay at its address while the connection
// is open.
int HandStore::logWritten(void* store, sqlite3*, const char*, int pages) {
    static_cast<HandStore*>(store)->logPages_ = pages;
    return SQLITE_OK;
}

// Writes that never give the background a pause, as the reading-in of day
// files, would let the log grow without end: past ten times its size the
// writer copies it itself, between its own writes.
void HandStore::boundLog() {
    if (logPages_ < 10 * kCheckpointPages || checkpointing_) {
        return;
    }
    // The flag is cleared before the thread's own connection is closed, so the join waits for that
    // as well.
    if (checkpointer_.joinable()) {
        checkpointer_.join();
    }
    db_.run("PRAGMA wal_checkpoint(PASSIVE)");
}

// A passive checkpoint never waits for a reader or a writer: whatever it
// cannot copy now the next one does, and the log starts afresh once one has
// copied it all between two writes.
void HandStore::checkpointInBackground() {
    if (logPages_ < kCheckpointPages || checkpointing_) {
        return;
    }
    // A finished thread stays joinable until joined, and assigning a new thread over a joinable
    // one ends the program.
    if (checkpointer_.joinable()) {
        checkpointer_.join();
    }
    // Set before the thread starts; set afterwards, it could overwrite the thread's own false and
    // block later checkpoints.
    checkpointing_ = true;
    checkpointer_ = std::thread([this, path = path_] {
        // The thread opens a connection of its own, because db_ is opened with NOMUTEX and may not
        // be used by two threads at once.
        Database db(path, Database::Mode::ReadWrite);
        if (db.isOpen()) {
            db.setBusyTimeout(kBusyTimeoutMs);
            db.run("PRAGMA wal_checkpoint(PASSIVE)");
        }
        checkpointing_ = false;
    });
}

bool HandStore::needsReadIn() {
    if (!statements_) {
        return false;
    }
    Statement state(db_, "SELECT value FROM meta WHERE key = 'read_in'");
    // True only when the row exists and holds something other than "done". A missing row or a
    // failed query counts as nothing to read in.
    return state.step() && state.text(0) != "done";
}

void HandStore::markReadIn() {
    if (statements_) {
        // Should the update fail, the row keeps its old value and the files are read again;
        // alreadyThere() then leaves out the hands that are stored.
        db_.run("UPDATE meta SET value = 'done' WHERE key = 'read_in'");
    }
}

// A lock may be released and a full disk may get room again. A damaged, read-only or newer file is
// given up instead.
bool HandStore::retries() const {
    return fault_ == DatabaseFault::None || fault_ == DatabaseFault::Locked ||
           fault_ == DatabaseFault::Other;
}

// Returns true once this hand and all those waiting are stored. On false they stay in waiting_ for
// the next call, unless the fault is one that retries() gives up on.
bool HandStore::store(const HandRecord& hand, std::string_view text) {
    caughtUp_ = 0;
    // A file that cannot be written keeps nothing waiting: the day file has it.
    if (!retries()) {
        waiting_.clear();
        return false;
    }
    // The hand goes into the list before anything is tried, so a failure below cannot lose it. Its
    // empty source is stored as NULL.
    keepWaiting(StoredHand{hand, std::string(text), {}});
    // Another copy of the game may have held the file while this one opened
    // it, or the disk had no room: the connection is opened again.
    if (!statements_) {
        // The old fault is cleared first, so what stands afterwards comes from this attempt to
        // open.
        fault_ = DatabaseFault::None;
        problem_.clear();
        open();
        if (!statements_) {
            if (!retries()) {
                waiting_.clear();
            }
            return false;
        }
    }
    if (!storeWaiting()) {
        if (!retries()) {
            waiting_.clear();
        }
        return false;
    }
    catchUp();
    return true;
}

// With hands waiting, the oldest goes in alone first: while the disk is still
// full a try costs the click one hand, not all of them.
bool HandStore::storeWaiting() {
    if (waiting_.size() > 1) {
        if (storeAll(std::span(waiting_).first(1)) < 0) {
            return false;
        }
        // Taken out as soon as it is committed, so it no longer waits even if the rest fail.
        waiting_.erase(waiting_.begin());
        ++caughtUp_;
    }
    return storeAll(waiting_) >= 0;
}

// The oldest hand goes first when too many wait; the day files keep it, and
// the next start reads them in again.
void HandStore::keepWaiting(StoredHand hand) {
    // With a limit of 3, a fourth hand pushes out the first. The flag makes catchUp() mark the day
    // files for reading in again.
    if (waiting_.size() >= mostWaiting_) {
        waiting_.erase(waiting_.begin());
        dayFilesAhead_ = true;
    }
    waiting_.push_back(std::move(hand));
}

void HandStore::catchUp() {
    // The newest hand is not counted as caught up. With four in the list, storeWaiting() counts
    // the first, three remain, and 1 + 2 gives 3. The list is never empty here, since store() has
    // just added to it.
    caughtUp_ += waiting_.size() - 1;
    waiting_.clear();
    fault_ = DatabaseFault::None;
    problem_.clear();
    // If the update fails the flag stays set, and the next successful store() tries it again.
    if (dayFilesAhead_ && db_.run("UPDATE meta SET value = 'pending' WHERE key = 'read_in'")) {
        dayFilesAhead_ = false;
    }
}

// Stores all the hands or none. The result counts the newly added ones: three hands of which one
// was there already give 2. As 0 means that all were there, failure is -1.
int HandStore::storeAll(std::span<const StoredHand> hands) {
    if (!statements_) {
        return -1;
    }
    Transaction transaction(db_);
    int stored = 0;
    bool ok = transaction.begun();
    for (std::size_t i = 0; ok && i < hands.size(); ++i) {
        if (alreadyThere(hands[i])) {
            continue;
        }
        ok = insert(hands[i]);
        stored += ok;
    }
    // A failed insert or commit returns with the transaction uncommitted, and its destructor rolls
    // back every hand of this call.
    if (!ok || !transaction.commit()) {
        const std::size_t kept = waiting_.size();
        fail(kept > 1 ? std::to_string(kept) + " hands wait to be stored"
                      : "a hand waits to be stored");
        return -1;
    }
    // Comes after the commit, because a checkpoint cannot run inside a write transaction.
    boundLog();
    return stored;
}

// Inserts the hands and drops the connection with its transaction still open, so SQLite rolls them
// back and none remain. The fault is set to Other, which retries() accepts, so the next store()
// opens the file again.
void HandStore::writeWithoutCommit(std::span<const StoredHand> hands) {
    if (!statements_ || !db_.run("BEGIN IMMEDIATE")) {
        return;
    }
    for (const StoredHand& hand : hands) {
        insert(hand);
    }
    // Finalized before the close: with statements left, close_v2 would keep the connection, and
    // its write lock, alive.
    statements_.reset();
    db_.close();
    fault_ = DatabaseFault::Other;
    problem_ = "The connection to the hand database was dropped";
}

// The same hand means the same time, number and full text. The query runs inside the transaction,
// so it also finds a hand inserted earlier in the same call.
bool HandStore::alreadyThere(const StoredHand& hand) {
    Statement& find = statements_->find;
    find.bind(1, isoTime(hand.record.dealtAt)).bind(2, hand.record.number).bind(3, hand.text);
    const bool found = find.step();
    find.reset();
    return found;
}

bool HandStore::insert(const StoredHand& hand) {
    const HandFigures figures = handFigures(hand.record);
    std::int64_t id = 0;
    std::int64_t totals = 0;
    // The order matters: the curve entry needs the hand's id from insertHand() and the totals
    // row's id from addToTotals(). The first failure stops the chain, and storeAll() rolls back
    // what was already written.
    return insertHand(hand, figures, id) && addToTotals(hand.record, figures, totals) &&
           statements_->curve.add({isoTime(hand.record.dealtAt), hand.record.number, id},
                                  {static_cast<std::int32_t>(totals), figures.net});
}

bool HandStore::insertHand(const StoredHand& stored, const HandFigures& f, std::int64_t& id) {
    const HandRecord& hand = stored.record;
    const std::string level = aiLevelName(hand.aiLevel);
    Statement& row = statements_->hand;
    row.bind(1, hand.number)
        .bind(2, isoTime(hand.dealtAt))
        .bind(3, variantKey(hand.variant))
        .bind(4, hand.ante)
        .bind(5, hand.smallBet)
        .bind(6, hand.bigBet);
    // An unknown level is NULL here but '' in the totals tables.
    level.empty() ? row.bindNull(7) : row.bind(7, level);
    row.bind(8, hand.firstOfGame)
        .bind(9, hand.ending == HandEnding::Abandoned)
        .bind(10, endingKey(hand.ending))
        .bind(11, hand.pot)
        .bind(12, hand.lost)
        .bind(13, f.net)
        .bind(14, f.wonAtShowdown)
        .bind(15, f.wonByFolds)
        .bind(16, f.folded)
        .bind(17, f.putMoneyIn)
        .bind(18, f.raisedFirstRound)
        .bind(19, f.potWon);
    stored.source.empty() ? row.bindNull(20) : row.bind(20, stored.source);
    row.bind(21, stored.text).bind(22, tableOpponentsWord(hand.opponents));
    if (!row.execute()) {
        return false;
    }
    // Read before the seats and actions are inserted, since their inserts would change the last
    // row id.
    id = db_.lastInsertId();

    Statement& seat = statements_->seat;
    for (Seat s : kAllSeats) {
        const OpponentFigures& o = f.opponents[s];
        const Street* folded = foldedOn(hand, s);
        const ShownHand* shown = shownHandOf(hand, s);
        // Each execute() clears the bindings, so every seat binds all its values again, including
        // the hand's id.
        seat.bind(1, id)
            .bind(2, static_cast<int>(indexOf(s)) + 1)
            .bind(3, kSeatNames[s])
            .bind(4, hand.dealtIn[s])
            .bind(5, hand.cashBefore[s])
            .bind(6, putIn(hand, s))
            .bind(7, hand.collected[s]);
        // The round in which the seat folded, or NULL if it never did.
        folded ? seat.bind(8, folded->round) : seat.bindNull(8);
        if (shown) {
            seat.bind(9, cardListText(shown->cards)).bind(10, handName(shown->value));
        } else {
            seat.bindNull(9).bindNull(10);
        }
        seat.bind(11, o.facedYourBet).bind(12, o.foldedToYourBet).bind(13, o.showdownWithYou);
        if (!seat.execute()) {
            return false;
        }
    }

    // The word for an action is looked up by the number of its kind, so the order of kActionKinds
    // has to follow that enum. seq runs on through the streets: four actions and then three are
    // numbered 1 to 7.
    Statement& action = statements_->action;
    int seq = 0;
    for (const Street& street : hand.streets) {
        for (const RecordedAction& a : street.actions) {
            action.bind(1, id)
                .bind(2, ++seq)
                .bind(3, street.round)
                .bind(4, static_cast<int>(indexOf(a.seat)) + 1)
                .bind(5, kActionKinds[static_cast<std::size_t>(a.kind)])
                .bind(6, a.amount);
            if (!action.execute()) {
                return false;
            }
        }
    }
    return true;
}

bool HandStore::addToTotals(const HandRecord& hand, const HandFigures& f, std::int64_t& id) {
    // The level stays '' when unknown. SQLite treats NULLs in a unique key as different from each
    // other, so a NULL level would never meet the conflict and would start a new row for every
    // hand.
    const std::string level = aiLevelName(hand.aiLevel);
    auto bindKey = [&](Statement& s) {
        s.bind(1, variantKey(hand.variant))
            .bind(2, hand.ante)
            .bind(3, hand.smallBet)
            .bind(4, hand.bigBet)
            .bind(5, level)
            .bind(6, tableOpponentsWord(hand.opponents));
    };
    Statement& totals = statements_->totals;
    bindKey(totals);
    totals.bind(7, f.wonAtShowdown)
        .bind(8, f.wonByFolds)
        .bind(9, f.folded)
        .bind(10, f.putMoneyIn)
        .bind(11, f.raisedFirstRound)
        .bind(12, f.net)
        .bind(13, bigBetHundredths(f.net, hand.bigBet))
        .bind(14, f.potWon);
    // The row's number comes back with it, for the net curve.
    if (!totals.step()) {
        totals.reset();
        return false;
    }
    id = totals.integer(0);
    // Steps on from the returned row to the end and resets the statement. The id has to be read
    // before this, while the row is current.
    if (!totals.execute()) {
        return false;
    }
    Statement& opponent = statements_->opponent;
    // Each opponent gets its own row under the same key plus the seat, stored counting from 1 as
    // in the seats table.
    for (Seat s : kOpponents) {
        const OpponentFigures& o = f.opponents[s];
        bindKey(opponent);
        opponent.bind(7, static_cast<int>(indexOf(s)) + 1)
            .bind(8, o.played)
            .bind(9, o.facedYourBet)
            .bind(10, o.foldedToYourBet)
            .bind(11, o.showdownWithYou)
            .bind(12, o.youWon)
            .bind(13, o.itWon)
            .bind(14, o.split)
            .bind(15, o.dealtIn)
            .bind(16, o.putMoneyIn)
            .bind(17, o.raisedFirstRound)
            .bind(18, o.betsAndRaises)
            .bind(19, o.calls)
            .bind(20, o.wentToShowdown)
            .bind(21, o.wonAtShowdown);
        if (!opponent.execute()) {
            return false;
        }
    }
    return true;
}

} // namespace trelvane
