// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace trelvane {

// What went wrong with the database, as the player is told it.
enum class DatabaseFault { None, Damaged, ReadOnly, Locked, Newer, Other };

DatabaseFault faultOf(int sqliteCode);

// One connection to an SQLite file, closed with the object.
class Database {
public:
    enum class Mode { ReadWrite, ReadOnly };

    Database() = default;
    Database(const std::string& path, Mode mode);
    ~Database();
    Database(Database&& other) noexcept;
    Database& operator=(Database&& other) noexcept;
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    bool isOpen() const { return db_ != nullptr; }
    sqlite3* handle() const { return db_; }
    // The code and message of the last failure.
    int code() const { return code_; }
    const std::string& message() const { return message_; }

    // Runs statements that return no rows; false on failure.
    bool run(std::string_view sql);
    void rollback();
    bool readOnly() const;
    // Gives up a lock held by another connection after this long.
    void setBusyTimeout(int milliseconds);
    std::int64_t lastInsertId() const;
    // Records a failure of the connection's last call, returns false.
    bool failed();
    void close();

private:
    sqlite3* db_ = nullptr;
    int code_ = 0;
    std::string message_;
};

// A prepared statement with its parameters bound from 1 and its columns read from 0.
class Statement {
public:
    Statement(Database& db, std::string_view sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool ok() const { return stmt_ != nullptr; }
    Statement& bind(int index, std::int64_t value);
    Statement& bind(int index, int value) { return bind(index, static_cast<std::int64_t>(value)); }
    Statement& bind(int index, bool value) { return bind(index, static_cast<std::int64_t>(value)); }
    Statement& bind(int index, std::string_view text);
    // Without it a literal would be bound as a bool.
    Statement& bind(int index, const char* text) { return bind(index, std::string_view(text)); }
    Statement& bindNull(int index);
    Statement& bindBlob(int index, const void* bytes, std::size_t size);
    // True while there is a row; false at the end or on failure (see done()).
    bool step();
    // Runs a statement without rows; false on failure.
    bool execute();
    // The last step ended normally rather than failing.
    bool done() const { return done_; }
    void reset();

    std::int64_t integer(int column) const;
    std::string text(int column) const;
    std::string blob(int column) const;
    // The column's bytes, valid until the next step.
    const unsigned char* blobData(int column) const;
    std::size_t blobSize(int column) const;
    bool isNull(int column) const;

private:
    Database& db_;
    sqlite3_stmt* stmt_ = nullptr;
    bool done_ = false;
};

// Rolls back unless committed, so that a failure anywhere leaves nothing half written.
class Transaction {
public:
    explicit Transaction(Database& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    bool begun() const { return begun_; }
    bool commit();

private:
    Database& db_;
    bool begun_ = false;
    bool committed_ = false;
};

} // namespace trelvane
