#pragma once

// Whether a file can be used as the store: SQLite's verdict on it, whole pages, our table alone.

#include <sqlite3.h>

#include <string>
#include <vector>

namespace platform::store {

enum class Outcome { Ok, Corrupt, Failed };

struct OpenError {
    Outcome outcome = Outcome::Ok;
    std::string reason;
};

// The table as this store makes it (SQLite keeps the text without "IF NOT EXISTS").
inline constexpr const char* kCreateTable =
    "CREATE TABLE kv(key TEXT PRIMARY KEY, type INTEGER NOT NULL, ival INTEGER, fval REAL, sval TEXT) WITHOUT ROWID";

OpenError Fail(sqlite3* db, int rc);
OpenError Exec(sqlite3* db, const char* sql);
// Runs a one-column query and collects its text rows.
OpenError Query(sqlite3* db, const char* sql, std::vector<std::string>& rows);
OpenError CheckIntegrity(sqlite3* db);
OpenError CheckWholePages(sqlite3* db, const std::string& path);
// `hasTable` says whether the file holds the table yet.
OpenError CheckSchema(sqlite3* db, bool& hasTable);

}  // namespace platform::store
