// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "history/hand_figures.h"
#include "history/hand_record.h"
#include "store/database.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace trelvane {

// A finished hand as it goes into the database: its record, its text as the
// day file holds it, and the day file it was read in from (empty for a hand
// stored as it was played).
struct StoredHand {
    HandRecord record;
    std::string text;
    std::string source;
};

// The hand database, one SQLite file: every finished hand in one short
// transaction of its own, in WAL mode so that other programs may read it while
// the game runs and a kill loses at most the hand in play. A file that is
// damaged, read-only or of a later version is never written. Any other fault
// (a lock held too long by another program, a full or failing disk) keeps the
// hand back: the next hand tries again, and the hands kept back go in with it,
// each once.
class HandStore {
public:
    // How long a write waits for another program's lock.
    static constexpr int kBusyTimeoutMs = 500;
    // Pages of the log worth copying into the file.
    static constexpr int kCheckpointPages = 1000;
    // Hands kept back in memory at most; older ones are left to the day files,
    // read in again at the next start.
    static constexpr std::size_t kMostWaiting = 10000;

    explicit HandStore(std::string path, std::size_t mostWaiting = kMostWaiting);
    ~HandStore();
    HandStore(const HandStore&) = delete;
    HandStore& operator=(const HandStore&) = delete;

    const std::string& path() const { return path_; }
    DatabaseFault fault() const { return fault_; }
    // One line for the player about what is wrong, or empty.
    const std::string& problem() const { return problem_; }
    // This opening made the tables.
    bool created() const { return created_; }

    // The day files from before the database are not all read in yet.
    bool needsReadIn();
    void markReadIn();

    // Stores the hand, after any that a passing fault kept back. False when it
    // could not: the hand then waits too, unless the file is never written.
    bool store(const HandRecord& hand, std::string_view text);
    // Stores the hands in one transaction; one already there is left out.
    // The number stored, or -1 when none could be.
    int storeAll(std::span<const StoredHand> hands);
    // Hands kept back by a fault that may pass, to be stored with the next one.
    std::size_t waiting() const { return waiting_.size(); }
    // The hands kept back that the last store() put in beside its own.
    std::size_t caughtUp() const { return caughtUp_; }
    // A fault that may pass, so that the next hand tries again.
    bool retries() const;

    // Copies the log into the file on a thread of the store's own, when it
    // has grown enough: to be called when nobody is waiting for the game, so
    // that the copying never slows a click.
    void checkpointInBackground();

    // Writes the hands in a transaction that is never committed and lets the
    // connection go: the tests' way to cut a write short, as a kill would.
    void writeWithoutCommit(std::span<const StoredHand> hands);

    Database& database() { return db_; }

private:
    struct Statements;

    void open();
    bool readsHeader();
    bool walMode();
    bool insert(const StoredHand& hand);
    bool insertHand(const StoredHand& hand, const HandFigures& figures, std::int64_t& id);
    bool alreadyThere(const StoredHand& hand);
    bool addToTotals(const HandRecord& hand, const HandFigures& figures, std::int64_t& id);
    void fail(const std::string& what);
    void keepWaiting(StoredHand hand);
    bool storeWaiting();
    void catchUp();
    void boundLog();
    static int logWritten(void* store, struct sqlite3* db, const char* name, int pages);

    std::string path_;
    Database db_;
    std::unique_ptr<Statements> statements_;
    DatabaseFault fault_ = DatabaseFault::None;
    std::string problem_;
    bool created_ = false;
    std::vector<StoredHand> waiting_;
    std::size_t mostWaiting_;
    std::size_t caughtUp_ = 0;
    // Hands were let go from the waiting ones: the day files hold them.
    bool dayFilesAhead_ = false;
    int logPages_ = 0;
    std::thread checkpointer_;
    std::atomic<bool> checkpointing_ = false;
};

} // namespace trelvane
