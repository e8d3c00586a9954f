// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// SQLite is loaded the first time the hand database is opened, not with the
// program: most starts never open the database before the first hand ends,
// and a game that is only looked at never does. Each function of SQLite that
// the store calls is defined here and passes the call on to the library,
// found once, the first time it is needed. Without the library the database
// cannot be opened and play goes on, as with any database that cannot be.

#include <dlfcn.h>
#include <sqlite3.h>

namespace {

constexpr const char* kLibrary = "libsqlite3.so.0";

void* sqliteLibrary() {
    static void* const library = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
    return library;
}

// The library's own `name`, of the same type as the function here that stands
// for it; null without the library.
template <typename Function>
Function* real(Function* /*standIn*/, const char* name) {
    void* library = sqliteLibrary();
    return library ? reinterpret_cast<Function*>(dlsym(library, name)) : nullptr;
}

} // namespace

// Found once per function.
#define TRELVANE_SQLITE(name) static auto* const library = real(&(name), #name)

int sqlite3_open_v2(const char* filename, sqlite3** db, int flags, const char* vfs) {
    TRELVANE_SQLITE(sqlite3_open_v2);
    if (!library) {
        *db = nullptr;
        return SQLITE_CANTOPEN;
    }
    return library(filename, db, flags, vfs);
}

const char* sqlite3_errstr(int code) {
    TRELVANE_SQLITE(sqlite3_errstr);
    return library ? library(code) : "the SQLite library libsqlite3.so.0 is not installed";
}

// Every other function is reached only through an open database, and so only
// once the library is there.
#define TRELVANE_SQLITE_PASS(result, name, params, args)                                           \
    result name params {                                                                           \
        TRELVANE_SQLITE(name);                                                                     \
        return library args;                                                                       \
    }

TRELVANE_SQLITE_PASS(const char*, sqlite3_errmsg, (sqlite3 * db), (db))
TRELVANE_SQLITE_PASS(int, sqlite3_close, (sqlite3 * db), (db))
TRELVANE_SQLITE_PASS(int, sqlite3_close_v2, (sqlite3 * db), (db))
TRELVANE_SQLITE_PASS(int, sqlite3_extended_result_codes, (sqlite3 * db, int on), (db, on))
TRELVANE_SQLITE_PASS(int, sqlite3_extended_errcode, (sqlite3 * db), (db))
TRELVANE_SQLITE_PASS(int, sqlite3_exec,
                     (sqlite3 * db, const char* sql, int (*callback)(void*, int, char**, char**),
                      void* argument, char** error),
                     (db, sql, callback, argument, error))
TRELVANE_SQLITE_PASS(void, sqlite3_free, (void* memory), (memory))
TRELVANE_SQLITE_PASS(int, sqlite3_db_readonly, (sqlite3 * db, const char* name), (db, name))
TRELVANE_SQLITE_PASS(int, sqlite3_busy_timeout, (sqlite3 * db, int ms), (db, ms))
TRELVANE_SQLITE_PASS(sqlite3_int64, sqlite3_last_insert_rowid, (sqlite3 * db), (db))
TRELVANE_SQLITE_PASS(int, sqlite3_prepare_v3,
                     (sqlite3 * db, const char* sql, int bytes, unsigned int flags,
                      sqlite3_stmt** statement, const char** tail),
                     (db, sql, bytes, flags, statement, tail))
TRELVANE_SQLITE_PASS(int, sqlite3_finalize, (sqlite3_stmt * statement), (statement))
TRELVANE_SQLITE_PASS(int, sqlite3_bind_int64,
                     (sqlite3_stmt * statement, int index, sqlite3_int64 value),
                     (statement, index, value))
TRELVANE_SQLITE_PASS(int, sqlite3_bind_text64,
                     (sqlite3_stmt * statement, int index, const char* text, sqlite3_uint64 bytes,
                      void (*destructor)(void*), unsigned char encoding),
                     (statement, index, text, bytes, destructor, encoding))
TRELVANE_SQLITE_PASS(int, sqlite3_bind_blob64,
                     (sqlite3_stmt * statement, int index, const void* bytes, sqlite3_uint64 size,
                      void (*destructor)(void*)),
                     (statement, index, bytes, size, destructor))
TRELVANE_SQLITE_PASS(int, sqlite3_bind_null, (sqlite3_stmt * statement, int index),
                     (statement, index))
TRELVANE_SQLITE_PASS(int, sqlite3_step, (sqlite3_stmt * statement), (statement))
TRELVANE_SQLITE_PASS(int, sqlite3_reset, (sqlite3_stmt * statement), (statement))
TRELVANE_SQLITE_PASS(int, sqlite3_clear_bindings, (sqlite3_stmt * statement), (statement))
TRELVANE_SQLITE_PASS(sqlite3_int64, sqlite3_column_int64, (sqlite3_stmt * statement, int column),
                     (statement, column))
TRELVANE_SQLITE_PASS(const unsigned char*, sqlite3_column_text,
                     (sqlite3_stmt * statement, int column), (statement, column))
TRELVANE_SQLITE_PASS(const void*, sqlite3_column_blob, (sqlite3_stmt * statement, int column),
                     (statement, column))
TRELVANE_SQLITE_PASS(int, sqlite3_column_bytes, (sqlite3_stmt * statement, int column),
                     (statement, column))
TRELVANE_SQLITE_PASS(int, sqlite3_column_type, (sqlite3_stmt * statement, int column),
                     (statement, column))
TRELVANE_SQLITE_PASS(void*, sqlite3_wal_hook,
                     (sqlite3 * db, int (*hook)(void*, sqlite3*, const char*, int), void* argument),
                     (db, hook, argument))
