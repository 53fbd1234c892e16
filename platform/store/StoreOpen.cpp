#include <sys/stat.h>

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <limits>
#include <random>
#include <system_error>

#include "platform/store/FileCheck.h"
#include "platform/store/LogGatherVfs.h"
#include "platform/store/LogOwnership.h"
#include "platform/store/StoreState.h"

namespace platform::store {

namespace {

namespace fs = std::filesystem;

OpenError Prepare(sqlite3* db, const char* sql, sqlite3_stmt** stmt) {
    const int rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr);
    if (rc == SQLITE_OK) return {};
    // The table passed the column check, so a statement that does not compile means a foreign layout
    // (e.g. no unique key).
    OpenError err = Fail(db, rc);
    if (err.outcome == Outcome::Failed && (rc & 0xff) == SQLITE_ERROR) {
        err = {Outcome::Corrupt, "unexpected schema (" + err.reason + ")"};
    }
    return err;
}

OpenError PrepareAll(sqlite3* db, Statements& st) {
    const std::pair<sqlite3_stmt**, const char*> all[] = {
        {&st.begin, "BEGIN IMMEDIATE"},
        {&st.commit, "COMMIT"},
        {&st.rollback, "ROLLBACK"},
        {&st.upsert,
         "INSERT INTO kv(key, type, ival, fval, sval) VALUES(?1, ?2, ?3, ?4, ?5) ON CONFLICT(key) DO UPDATE SET "
         "type = excluded.type, ival = excluded.ival, fval = excluded.fval, sval = excluded.sval"},
        {&st.erase, "DELETE FROM kv WHERE key = ?1"},
        {&st.eraseAll, "DELETE FROM kv"},
    };
    for (const auto& [stmt, sql] : all) {
        OpenError err = Prepare(db, sql, stmt);
        if (err.outcome != Outcome::Ok) return err;
    }
    return {};
}

// Rows of a type we do not know, or whose value column does not hold what the type says, read as absent
// (they stay in the file untouched until overwritten).
bool DecodeRow(sqlite3_stmt* row, Entry& e) {
    if (sqlite3_column_type(row, 1) != SQLITE_INTEGER) return false;
    const bool ivalIsInt = sqlite3_column_type(row, 2) == SQLITE_INTEGER;
    const sqlite3_int64 ival = sqlite3_column_int64(row, 2);
    switch (sqlite3_column_int64(row, 1)) {
        case kTypeInt:
            if (!ivalIsInt || ival < std::numeric_limits<int>::min() || ival > std::numeric_limits<int>::max()) {
                return false;
            }
            e.type = Type::Int;
            e.i = static_cast<int>(ival);
            return true;
        case kTypeFloat:
            if (ivalIsInt && ival >= std::numeric_limits<std::int32_t>::min() &&
                ival <= std::numeric_limits<std::uint32_t>::max()) {
                const auto bits = static_cast<std::uint32_t>(ival);
                std::memcpy(&e.f, &bits, sizeof bits);
            } else if (const int t = sqlite3_column_type(row, 3); t == SQLITE_FLOAT || t == SQLITE_INTEGER) {
                e.f = static_cast<float>(sqlite3_column_double(row, 3));
            } else {
                return false;
            }
            e.type = Type::Float;
            return true;
        case kTypeString: {
            if (sqlite3_column_type(row, 4) != SQLITE_TEXT) return false;
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 4));
            e.s.assign(text, static_cast<size_t>(sqlite3_column_bytes(row, 4)));
            e.type = Type::String;
            return true;
        }
        default: return false;
    }
}

OpenError Load(sqlite3* db, Values& values) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT key, type, ival, fval, sval FROM kv", -1, &stmt, nullptr);
    if (rc != SQLITE_OK) return Fail(db, rc);
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        if (sqlite3_column_type(stmt, 0) != SQLITE_TEXT) continue;
        Entry e;
        if (!DecodeRow(stmt, e)) continue;
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        values.Emplace(std::string(key, static_cast<size_t>(sqlite3_column_bytes(stmt, 0)))).first->second =
            std::move(e);
    }
    sqlite3_finalize(stmt);
    return rc == SQLITE_DONE ? OpenError{} : Fail(db, rc);
}

// Makes the table and names the store in one transaction, so that a run killed half-way, or a second
// run starting at the same moment, never leaves a table without an id or makes the table twice. A new
// file is still in rollback mode here: both reach the file itself before any log exists.
OpenError CreateAndName(sqlite3* db) {
    OpenError err = Exec(db, "BEGIN IMMEDIATE");
    std::vector<std::string> id, table;
    if (err.outcome == Outcome::Ok) err = Query(db, "PRAGMA application_id", id);
    if (err.outcome == Outcome::Ok) {
        err = Query(db, "SELECT name FROM sqlite_schema WHERE type = 'table' AND name = 'kv' COLLATE NOCASE", table);
    }
    if (err.outcome == Outcome::Ok && (id.empty() || id[0] == "0")) {
        std::random_device random;
        const auto name = static_cast<std::int32_t>(random() | 1u);
        err = Exec(db, ("PRAGMA application_id = " + std::to_string(name)).c_str());
    }
    if (err.outcome == Outcome::Ok && table.empty()) err = Exec(db, kCreateTable);
    if (err.outcome == Outcome::Ok) err = Exec(db, "COMMIT");
    if (err.outcome != Outcome::Ok && !sqlite3_get_autocommit(db)) Exec(db, "ROLLBACK");
    return err;
}

// The log restarts once a checkpoint copied all of it; past this size it is cut back to it then.
constexpr int kLogSizeLimitBytes = 1024 * 1024;

OpenError Setup(sqlite3* db, const std::string& path, Statements& st, Values& values, std::uint32_t& commitNumber) {
    if (sqlite3_db_readonly(db, "main") == 1) return {Outcome::Failed, "the file is read-only"};
    sqlite3_busy_timeout(db, 1000);
    // Integrity first: switching the journal mode would already write to a damaged file.
    OpenError err = CheckIntegrity(db);
    if (err.outcome == Outcome::Ok) err = CheckWholePages(db, path);
    if (err.outcome != Outcome::Ok) return err;
    bool hasTable = false;
    err = CheckSchema(db, hasTable);
    if (err.outcome != Outcome::Ok) return err;
    // An existing table must take our statements before anything is written to the file.
    if (hasTable) {
        err = PrepareAll(db, st);
        if (err.outcome != Outcome::Ok) return err;
    }
    std::vector<std::string> id;
    err = Query(db, "PRAGMA application_id", id);
    if (err.outcome == Outcome::Ok && (!hasTable || id.empty() || id[0] == "0")) err = CreateAndName(db);
    if (err.outcome == Outcome::Ok && !hasTable) err = PrepareAll(db, st);
    if (err.outcome != Outcome::Ok) return err;
    // WAL with synchronous=NORMAL: a commit is durable against a killed process (the OS still has it),
    // only a power cut may lose the last commits, and neither corrupts the file.
    err = Exec(db, ("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA journal_size_limit=" +
                    std::to_string(kLogSizeLimitBytes))
                       .c_str());
    if (err.outcome != Outcome::Ok) return err;
    std::vector<std::string> number;
    err = Query(db, "PRAGMA user_version", number);
    if (err.outcome != Outcome::Ok) return err;
    commitNumber = number.empty() ? 0u : static_cast<std::uint32_t>(std::strtoll(number[0].c_str(), nullptr, 10));
    return Load(db, values);
}

// Opens `path` into the state, or leaves the state without a database and says why.
OpenError TryOpen(const std::string& path) {
    State& s = S();
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                                   StoreVfs());
    OpenError err = rc == SQLITE_OK ? OpenError{} : Fail(db, rc);
    if (err.outcome == Outcome::Ok) {
        s.db = db;
        s.path = path;
        err = Setup(db, path, s.st, s.values, s.commitNumber);
        if (err.outcome == Outcome::Ok) {
            sqlite3_busy_timeout(db, 0);  // frames do not wait for a lock (Commit)
            // The log as it is now, to know it again should the file be replaced under it.
            struct stat st {};
            s.logIdentity = ::stat((path + "-wal").c_str(), &st) == 0 ? std::optional(std::pair(st.st_dev, st.st_ino))
                                                                      : std::nullopt;
            sqlite3_wal_hook(db, OnLogWritten, nullptr);
            // Without the thread, commits checkpoint inline (OnLogWritten).
            s.checkpointer.Start(path);
            return err;
        }
        // A damaged file must reach the side exactly as it was: no checkpoint on the way out.
        CloseDb(/*checkpoint=*/false);
    } else {
        sqlite3_close(db);
    }
    Clear();
    return err;
}

std::string TimeSuffix() { return std::to_string(static_cast<long long>(std::time(nullptr))); }

// Renames the file (and the journal files that belong to it, which would otherwise be replayed into
// the fresh store) to a name that is not taken yet.
bool MoveAside(const std::string& path, std::string& aside, std::string& why) {
    const std::string base = path + ".corrupt-" + TimeSuffix();
    aside = base;
    std::error_code ec;
    for (int n = 1; fs::exists(aside, ec) || fs::exists(aside + "-wal", ec); ++n)
        aside = base + "." + std::to_string(n);
    fs::rename(path, aside, ec);
    if (ec) {
        why = ec.message();
        return false;
    }
    for (const char* suffix : {"-wal", "-journal", "-shm"}) {
        if (!fs::exists(path + suffix, ec)) continue;
        fs::rename(path + suffix, aside + suffix, ec);
        if (ec) {
            why = "cannot move " + path + suffix + ": " + ec.message();
            return false;
        }
    }
    return true;
}

}  // namespace

bool MoveLogAside(const std::string& path, const std::string& kind, std::string& aside) {
    const std::string base = path + "-wal." + kind + "-" + TimeSuffix();
    aside = base;
    std::error_code ec;
    for (int n = 1; fs::exists(aside, ec); ++n) aside = base + "." + std::to_string(n);
    fs::rename(path + "-wal", aside, ec);
    if (ec) return false;
    // The index of the log is rebuilt from the log; a stale one must not describe the one moved away.
    fs::remove(path + "-shm", ec);
    return true;
}

}  // namespace platform::store

namespace platform {

using namespace store;

void Store::OpenInMemory() {
    Close();
    Clear();
    S().fileGone = false;
    S().unsaved = 0;
}

bool Store::OpenFile(const std::string& path) {
    Close();
    Clear();
    State& s = S();
    s.fileGone = false;
    s.unsaved = 0;
    if (!s.exitHookInstalled) {
        s.exitHookInstalled = true;
        std::atexit([] { Store::Close(); });
    }
    const std::string memoryOnly = "; using a memory-only store, nothing will be saved";
    if (path.empty()) {
        Log("no store file given" + memoryOnly);
        return false;
    }
    const fs::path dir = fs::path(path).parent_path();
    if (std::error_code ec; !dir.empty() && (fs::create_directories(dir, ec), ec)) {
        Log("cannot create folder " + dir.string() + " for " + path + ": " + ec.message() + memoryOnly);
        return false;
    }
    // Nothing is opened that could block, and nothing is touched, before the files are known to be files.
    if (const std::string odd = NonRegularFile(path); !odd.empty()) {
        Log("cannot use " + path + " (" + odd + ")" + memoryOnly);
        return false;
    }
    if (std::string why; !s.folderLock.Acquire(path + ".lock", why)) {
        Log("cannot use " + path + " (" + why + ")" + memoryOnly);
        return false;
    }
    if (const std::string foreign = ForeignLogReason(path); !foreign.empty()) {
        // The file is whole without the log; the log is kept beside it for whoever put it there.
        std::string aside;
        if (!MoveLogAside(path, "foreign", aside)) {
            Log(path + "-wal is not this store's own log (" + foreign + ") and cannot be moved aside" + memoryOnly);
            s.folderLock.Release();
            return false;
        }
        Log(path + "-wal is not this store's own log (" + foreign + "); moved it to " + aside + " and opened " + path +
            " without it");
    }
    OpenError err = TryOpen(path);
    if (err.outcome == Outcome::Ok) return true;
    if (err.outcome == Outcome::Failed) {
        Log("cannot use " + path + " (" + err.reason + ")" + memoryOnly);
        s.folderLock.Release();
        return false;
    }
    std::string aside, why;
    if (!MoveAside(path, aside, why)) {
        Log(path + " is not a usable store (" + err.reason + ") and cannot be moved aside (" + why + ")" + memoryOnly);
        s.folderLock.Release();
        return false;
    }
    OpenError fresh = TryOpen(path);
    if (fresh.outcome != Outcome::Ok) {
        Log(path + " was not a usable store (" + err.reason + "), moved it to " + aside +
            ", but a fresh store cannot be created there (" + fresh.reason + ")" + memoryOnly);
        s.folderLock.Release();
        return false;
    }
    Log(path + " was not a usable store (" + err.reason + "); moved it to " + aside + " and started a fresh store");
    return true;
}

}  // namespace platform
