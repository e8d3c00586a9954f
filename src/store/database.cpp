// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "store/database.h"

#include <sqlite3.h>
#include <utility>

namespace trelvane {

// Wraps an SQLite connection, its prepared statements and a transaction in objects that release
// what they hold when they are destroyed. The connection keeps the code and message of a failed
// run, prepare or step, so callers get a bare false and ask the connection for the reason. A
// statement is bound, stepped or executed, then reset, which clears the bindings too, so each use
// binds afresh. Statements and transactions refer to the connection, which has to outlive them. A
// kept code is boiled down here to the few kinds of fault the player is told about.
DatabaseFault faultOf(int sqliteCode) {
    // The low byte is the primary code, with the extended detail above it: 517
    // (SQLITE_BUSY_SNAPSHOT) & 0xff is 5, SQLITE_BUSY, and so Locked.
    switch (sqliteCode & 0xff) {
    case SQLITE_OK:
    case SQLITE_ROW:
    case SQLITE_DONE:
        return DatabaseFault::None;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return DatabaseFault::Damaged;
    case SQLITE_READONLY:
    case SQLITE_PERM:
        return DatabaseFault::ReadOnly;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return DatabaseFault::Locked;
    default:
        return DatabaseFault::Other;
    }
}

Database::Database(const std::string& path, Mode mode) {
    const int flags = (mode == Mode::ReadWrite ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE
                                               : SQLITE_OPEN_READONLY) |
                      SQLITE_OPEN_NOMUTEX;
    code_ = sqlite3_open_v2(path.c_str(), &db_, flags, nullptr);
    if (code_ != SQLITE_OK) {
        // A failed open usually still hands back a connection, which has the fuller message and
        // must be closed; without one, only the code can be described.
        message_ = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code_);
        sqlite3_close(db_);
        db_ = nullptr;
        return;
    }
    sqlite3_extended_result_codes(db_, 1);
}

Database::~Database() {
    close();
}

Database::Database(Database&& other) noexcept
    : db_(std::exchange(other.db_, nullptr)), code_(other.code_),
      message_(std::move(other.message_)) {}

Database& Database::operator=(Database&& other) noexcept {
    if (this != &other) {
        // The connection held so far is closed first, or its handle would leak when the other one
        // replaces it.
        close();
        db_ = std::exchange(other.db_, nullptr);
        code_ = other.code_;
        message_ = std::move(other.message_);
    }
    return *this;
}

void Database::close() {
    if (db_) {
        // close_v2 accepts a connection with unfinalized statements: SQLite then frees it once the
        // last of them is finalized.
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }
}

bool Database::run(std::string_view sql) {
    // sqlite3_exec needs a terminated string, which a string_view does not promise.
    const std::string text(sql);
    char* error = nullptr;
    code_ = sqlite3_exec(db_, text.c_str(), nullptr, nullptr, &error);
    if (code_ != SQLITE_OK) {
        message_ = error ? error : sqlite3_errstr(code_);
        sqlite3_free(error);
        return false;
    }
    return true;
}

// Keeps the failure that made the rollback: that is the one to report.
void Database::rollback() {
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
}

bool Database::readOnly() const {
    return db_ && sqlite3_db_readonly(db_, "main") == 1;
}

void Database::setBusyTimeout(int milliseconds) {
    sqlite3_busy_timeout(db_, milliseconds);
}

std::int64_t Database::lastInsertId() const {
    return sqlite3_last_insert_rowid(db_);
}

bool Database::failed() {
    // Reads the connection's current error state, so it has to run before another call on the
    // connection replaces it.
    code_ = sqlite3_extended_errcode(db_);
    message_ = sqlite3_errmsg(db_);
    return false;
}

// A failed prepare leaves stmt_ null and its reason in the connection; step() then returns false
// with done() false.
Statement::Statement(Database& db, std::string_view sql) : db_(db) {
    if (!db.isOpen() ||
        sqlite3_prepare_v3(db.handle(), sql.data(), static_cast<int>(sql.size()),
                           SQLITE_PREPARE_PERSISTENT, &stmt_, nullptr) != SQLITE_OK) {
        if (db.isOpen()) {
            db.failed();
        }
        stmt_ = nullptr;
    }
}

Statement::~Statement() {
    sqlite3_finalize(stmt_);
}

Statement& Statement::bind(int index, std::int64_t value) {
    sqlite3_bind_int64(stmt_, index, value);
    return *this;
}

Statement& Statement::bind(int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the text at once, so a temporary string may be bound.
    sqlite3_bind_text64(stmt_, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    return *this;
}

Statement& Statement::bindBlob(int index, const void* bytes, std::size_t size) {
    sqlite3_bind_blob64(stmt_, index, bytes, size, SQLITE_TRANSIENT);
    return *this;
}

Statement& Statement::bindNull(int index) {
    sqlite3_bind_null(stmt_, index);
    return *this;
}

bool Statement::step() {
    done_ = false;
    if (!stmt_) {
        return false;
    }
    const int code = sqlite3_step(stmt_);
    if (code == SQLITE_ROW) {
        return true;
    }
    done_ = code == SQLITE_DONE;
    if (!done_) {
        db_.failed();
    }
    return false;
}

// Steps past any rows to the end, then resets, so the statement can be bound for the next row
// straight away. A failure was already recorded by step() before the reset.
bool Statement::execute() {
    while (step()) {
    }
    const bool ok = done_;
    reset();
    return ok;
}

void Statement::reset() {
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
}

std::int64_t Statement::integer(int column) const {
    return sqlite3_column_int64(stmt_, column);
}

std::string Statement::text(int column) const {
    // The text is fetched before its size, because the fetch may convert the value and the size
    // must be that of the converted form.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column)))
                : std::string();
}

const unsigned char* Statement::blobData(int column) const {
    return static_cast<const unsigned char*>(sqlite3_column_blob(stmt_, column));
}

std::size_t Statement::blobSize(int column) const {
    return static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column));
}

std::string Statement::blob(int column) const {
    // SQLite gives a null pointer for an empty blob as well as for NULL; both come back as an
    // empty string, and isNull() tells them apart.
    const unsigned char* bytes = blobData(column);
    return bytes ? std::string(reinterpret_cast<const char*>(bytes), blobSize(column))
                 : std::string();
}

bool Statement::isNull(int column) const {
    return sqlite3_column_type(stmt_, column) == SQLITE_NULL;
}

Transaction::Transaction(Database& db) : db_(db) {
    // Immediate: the write lock is taken (or waited for) at once, so that two
    // copies of the game never deadlock upgrading a read.
    begun_ = db_.run("BEGIN IMMEDIATE");
}

Transaction::~Transaction() {
    if (begun_ && !committed_) {
        db_.rollback();
    }
}

bool Transaction::commit() {
    // A COMMIT that fails, say on a lock, leaves committed_ false, so the destructor still rolls
    // back.
    committed_ = begun_ && db_.run("COMMIT");
    return committed_;
}

} // namespace trelvane
