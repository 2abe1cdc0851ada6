/*
 * Keeps accounts and their named JSON records in one SQLite database. The constructor opens it,
 * checks it and creates the tables, so that a constructed object is ready for use. The other
 * methods go through Run, except Rollback, and errors in Run end in an exception that names the
 * file. Transactions are left to the caller: Begin, then Commit or Rollback.
 */
#include "server/database.h"

#include <stdexcept>

#include <sqlite3.h>
#include <sys/stat.h>

namespace server {

namespace {

constexpr int kBusyMilliseconds = 2000;

// For lookups by a unique key, which find one row or none; none becomes nullopt.
std::optional<std::string> FirstOf(std::vector<std::string> rows) {
    return rows.empty() ? std::nullopt : std::optional(std::move(rows.front()));
}

}  // namespace

// SQLite does not close a connection that still has unfinalised statements, so the cached ones
// must go first.
void Database::Closer::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}

void Database::Closer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

Database::Database(const std::string& path) : path_(path) {
    sqlite3* connection = nullptr;
    const int result = sqlite3_open(path.empty() ? ":memory:" : path.c_str(), &connection);
    // Owned before the result is checked: a failed open usually still yields a handle, which holds
    // the message for Fail and has to be closed.
    connection_.reset(connection);
    if (result != SQLITE_OK) {
        Fail();
    }
    // The user ids in it are the accounts' passwords. SQLite gives its log files the same mode.
    if (!path.empty()) chmod(path.c_str(), S_IRUSR | S_IWUSR);
    // Set before the first statement, which may already meet another connection's lock.
    sqlite3_busy_timeout(connection, kBusyMilliseconds);
    // A commit then survives the death of the process without waiting for the disk in the middle of a frame.
    Run("PRAGMA journal_mode = WAL");
    Run("PRAGMA synchronous = NORMAL");
    // A damaged page would otherwise fail one login after another, long after the start.
    if (const auto verdict = FirstOf(Run("PRAGMA quick_check(1)")); verdict != "ok")
        FailDamaged(verdict.value_or(""));
    Run("CREATE TABLE IF NOT EXISTS accounts (uid TEXT PRIMARY KEY, invite_code TEXT NOT NULL UNIQUE)");
    // The key over owner and name is what lets WriteRecord replace a record instead of adding a
    // second one.
    Run("CREATE TABLE IF NOT EXISTS records (owner TEXT, name TEXT, json TEXT NOT NULL, PRIMARY KEY (owner, "
        "name))");
}

// While changes are off, writes on this connection fail and reads go on working.
void Database::TakeChanges(bool isTaking) {
    Run(isTaking ? "PRAGMA query_only = OFF" : "PRAGMA query_only = ON");
}

// Takes the write lock at once, so a busy database shows here and not at a write half way through.
void Database::Begin() {
    Run("BEGIN IMMEDIATE");
}

void Database::Commit() {
    Run("COMMIT");
}

// Avoids Run, which can throw. An error, such as there being no open transaction, is ignored.
void Database::Rollback() noexcept {
    sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

// Throws when the uid or the invite code is already taken, since both are unique.
void Database::AddAccount(std::string_view uid, std::string_view inviteCode) {
    Run("INSERT INTO accounts VALUES (?, ?)", {uid, inviteCode});
}

std::optional<std::string> Database::InviteCodeOf(std::string_view uid) {
    return FirstOf(Run("SELECT invite_code FROM accounts WHERE uid = ?", {uid}));
}

std::optional<std::string> Database::UidOfInviteCode(std::string_view inviteCode) {
    return FirstOf(Run("SELECT uid FROM accounts WHERE invite_code = ?", {inviteCode}));
}

std::vector<std::string> Database::Uids() {
    return Run("SELECT uid FROM accounts ORDER BY rowid");
}

std::optional<std::string> Database::ReadRecord(std::string_view owner, std::string_view name) {
    return FirstOf(Run("SELECT json FROM records WHERE owner = ? AND name = ?", {owner, name}));
}

void Database::WriteRecord(std::string_view owner, std::string_view name, std::string_view json) {
    Run("INSERT OR REPLACE INTO records VALUES (?, ?, ?)", {owner, name, json});
}

// Prepares each statement once, reuses it, and returns the first column of every row. The
// parameters must match the question marks in number and order.
std::vector<std::string> Database::Run(const char* sql, std::initializer_list<std::string_view> parameters) {
    auto& cached = statements_[sql];
    if (!cached) {
        sqlite3_stmt* prepared = nullptr;
        if (sqlite3_prepare_v2(connection_.get(), sql, -1, &prepared, nullptr) != SQLITE_OK) {
            Fail();
        }
        cached.reset(prepared);
    }
    sqlite3_stmt* statement = cached.get();
    int position = 0;
    for (const std::string_view text : parameters) {
        // An empty view may have no address, which would bind NULL.
        sqlite3_bind_text(statement, ++position, text.empty() ? "" : text.data(), int(text.size()),
                          SQLITE_TRANSIENT);
    }
    std::vector<std::string> rows;
    // Ends alike on completion and on an error; the reset below returns the error of the last
    // step, so it is checked there.
    while (sqlite3_step(statement) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        rows.emplace_back(text, text + sqlite3_column_bytes(statement, 0));
    }
    if (sqlite3_reset(statement) != SQLITE_OK) {
        Fail();
    }
    return rows;
}

// Never returns. Damage gets the message that tells the user how to recover; anything else gets
// SQLite's own text.
void Database::Fail() const {
    const int code = sqlite3_errcode(connection_.get());
    if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB) FailDamaged(sqlite3_errmsg(connection_.get()));
    throw std::runtime_error("The accounts database " + path_ + ": " + sqlite3_errmsg(connection_.get()));
}

void Database::FailDamaged(const std::string& problem) const {
    throw std::runtime_error(
        "The accounts database " + path_ + " is damaged (" + problem +
        "): move it aside to start afresh, or put back a copy, in each case with the files "
        "beside it whose names end in -wal and -shm");
}

}  // namespace server
