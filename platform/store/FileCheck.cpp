#include "platform/store/FileCheck.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace platform::store {

namespace fs = std::filesystem;

OpenError Fail(sqlite3* db, int rc) {
    const int primary = rc & 0xff;
    const bool corrupt = primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_FORMAT;
    std::string reason = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    if (const int sys = db ? sqlite3_system_errno(db) : 0; sys != 0 && !corrupt) {
        reason += std::string(": ") + std::strerror(sys);
    }
    return {corrupt ? Outcome::Corrupt : Outcome::Failed, reason};
}

OpenError Exec(sqlite3* db, const char* sql) {
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    return rc == SQLITE_OK ? OpenError{} : Fail(db, rc);
}

OpenError Query(sqlite3* db, const char* sql, std::vector<std::string>& rows) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    if (rc != SQLITE_OK) return Fail(db, rc);
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        rows.emplace_back(text ? text : "");
    }
    sqlite3_finalize(stmt);
    return rc == SQLITE_DONE ? OpenError{} : Fail(db, rc);
}

OpenError CheckIntegrity(sqlite3* db) {
    std::vector<std::string> rows;
    OpenError err = Query(db, "PRAGMA quick_check(1)", rows);
    if (err.outcome != Outcome::Ok) return err;
    if (rows.size() == 1 && rows[0] == "ok") return {};
    if (rows.empty()) return {Outcome::Corrupt, "integrity check gave no answer"};
    // The first problem is enough to say why; it comes as "*** in database main ***\n<problem>".
    std::string reason = rows[0];
    if (const size_t nl = reason.rfind('\n'); nl != std::string::npos) reason.erase(0, nl + 1);
    return {Outcome::Corrupt, reason};
}

// The WAL file's own header; a longer log may still hold pages of the file.
constexpr std::uintmax_t kLogHeaderBytes = 32;

// A read of a page the file ends inside of gets zeros for the missing bytes, and the integrity check
// need not notice (a key that loses its last byte reads as another key): a file that is not a whole
// number of pages was cut short. Not while a log beside it holds more than its header: a checkpoint
// that a full disk stopped leaves part of a page at the end, which the log still holds whole.
OpenError CheckWholePages(sqlite3* db, const std::string& path) {
    std::vector<std::string> rows;
    OpenError err = Query(db, "PRAGMA page_size", rows);
    if (err.outcome != Outcome::Ok) return err;
    const std::uintmax_t page = rows.empty() ? 0 : std::strtoull(rows[0].c_str(), nullptr, 10);
    std::error_code ec;
    const std::uintmax_t size = fs::file_size(path, ec);
    if (ec || page == 0 || size % page == 0) return {};
    if (const std::uintmax_t log = fs::file_size(path + "-wal", ec); !ec && log > kLogHeaderBytes) return {};
    return {Outcome::Corrupt, "cut short: " + std::to_string(size) + " bytes is not a whole number of " +
                                  std::to_string(page) + "-byte pages"};
}

// SQL compared as SQLite reads it: case and runs of white space do not matter.
namespace {

std::string Normalized(const std::string& sql) {
    std::string out;
    for (char c : sql) {
        const bool space = c == ' ' || c == '\t' || c == '\n' || c == '\r';
        if (space) {
            if (!out.empty() && out.back() != ' ') out += ' ';
            continue;
        }
        // No space is needed around punctuation.
        if ((c == '(' || c == ')' || c == ',') && !out.empty() && out.back() == ' ') out.pop_back();
        out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    std::string tight;
    for (size_t i = 0; i < out.size(); ++i) {
        if (out[i] == ' ' && i > 0 && (out[i - 1] == '(' || out[i - 1] == ',')) continue;
        tight += out[i];
    }
    return tight;
}

}  // namespace

// A file holding anything but our table (and the index of its key, if it has one) is not ours to
// write into: a trigger, a view or another index may make every write fail or change what it does.
// SQLite's own tables (statistics) are left alone. Names compare as SQLite does, blind to ASCII case.
OpenError CheckSchema(sqlite3* db, bool& hasTable) {
    std::vector<std::string> foreign;
    OpenError err = Query(db,
                          "SELECT type || ' ''' || name || '''' FROM sqlite_schema WHERE NOT (type = 'table' AND "
                          "(name = 'kv' COLLATE NOCASE OR name LIKE 'sqlite\\_%' ESCAPE '\\')) AND NOT (type = 'index' "
                          "AND tbl_name = 'kv' COLLATE NOCASE AND name IN (SELECT name FROM pragma_index_list('kv') "
                          "WHERE origin = 'pk'))",
                          foreign);
    if (err.outcome != Outcome::Ok) return err;
    if (!foreign.empty()) return {Outcome::Corrupt, "unexpected schema (has " + foreign[0] + ")"};
    std::vector<std::string> columns;
    err = Query(db, "SELECT lower(name) FROM pragma_table_info('kv')", columns);
    if (err.outcome != Outcome::Ok) return err;
    hasTable = !columns.empty();
    if (!hasTable) return {};
    for (const char* need : {"key", "type", "ival", "fval", "sval"}) {
        if (std::find(columns.begin(), columns.end(), need) == columns.end()) {
            return {Outcome::Corrupt, std::string("unexpected schema (kv has no '") + need + "')"};
        }
    }
    // The right names are not enough: a column of another type turns every value into one that reads
    // as absent, and an extra NOT NULL column or a CHECK fails every write. The table must be the one
    // this store makes, column by column and then as a whole (constraints, collations).
    std::vector<std::string> layout;
    err = Query(db, "SELECT lower(name) || ' ' || upper(type) FROM pragma_table_xinfo('kv')", layout);
    if (err.outcome != Outcome::Ok) return err;
    const std::vector<std::string> want = {"key TEXT", "type INTEGER", "ival INTEGER", "fval REAL", "sval TEXT"};
    for (const std::string& column : layout) {
        const std::string name = column.substr(0, column.find(' '));
        const auto it = std::find_if(want.begin(), want.end(),
                                     [&](const std::string& w) { return w.substr(0, w.find(' ')) == name; });
        if (it == want.end()) return {Outcome::Corrupt, "unexpected schema (kv has an extra column '" + name + "')"};
        if (*it != column) {
            return {Outcome::Corrupt, "unexpected schema (kv's '" + name + "' is " + column.substr(name.size() + 1) +
                                          ", not " + it->substr(name.size() + 1) + ")"};
        }
    }
    std::vector<std::string> sql;
    err = Query(db, "SELECT sql FROM sqlite_schema WHERE type = 'table' AND name = 'kv' COLLATE NOCASE", sql);
    if (err.outcome != Outcome::Ok) return err;
    // A table with row ids (the same columns, not WITHOUT ROWID) works the same.
    const std::string made = Normalized(kCreateTable), withRowIds = made.substr(0, made.rfind(')') + 1);
    if (sql.size() != 1 || (Normalized(sql[0]) != made && Normalized(sql[0]) != withRowIds)) {
        const std::string shown = sql.empty() ? std::string() : sql[0].substr(0, 160);
        return {Outcome::Corrupt, "unexpected schema (kv is not the table this store makes: " + shown + ")"};
    }
    return {};
}

}  // namespace platform::store
