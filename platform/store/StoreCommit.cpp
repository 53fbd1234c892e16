#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/store/StoreState.h"

namespace platform::store {

namespace {

namespace fs = std::filesystem;

// A frame stream (values changing every frame) is written at most this often; a crash loses at most
// this window. Save, a scene change and the close write at once.
constexpr std::chrono::milliseconds kCommitWindow{200};

// A failing disk is retried after 1, 2, 4, ... commits, at most this many apart (about a second of
// frames): a retry rewrites every pending change, which costs far more than a frame.
constexpr int kMaxRetryGap = 64;

constexpr int kCloseBusyMilliseconds = 1000;

// Log size (pages) from which the background checkpoint runs; a commit is a few pages.
constexpr int kCheckpointPages = 256;
// Past this size a commit copies the log itself (OnLogWritten).
constexpr int kForceCheckpointPages = 4 * kCheckpointPages;

void ForgetPending() {
    State& s = S();
    for (Node* node : s.dirty) {
        node->second.dirty = false;
        if (node->second.type == Type::None) s.values.Erase(node);
    }
    s.dirty.clear();
    s.clearAll = false;
}

bool Run(sqlite3_stmt* stmt) {
    const int rc = sqlite3_step(stmt);
    sqlite3_reset(stmt);
    return rc == SQLITE_DONE;
}

bool WriteRow(const Node& node) {
    Statements& st = S().st;
    const std::string& key = node.first;
    const Entry& e = node.second;
    if (e.type == Type::None) {
        sqlite3_bind_text(st.erase, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        return Run(st.erase);
    }
    sqlite3_stmt* up = st.upsert;
    sqlite3_bind_text(up, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_null(up, 3);
    sqlite3_bind_null(up, 4);
    sqlite3_bind_null(up, 5);
    switch (e.type) {
        case Type::Int:
            sqlite3_bind_int(up, 2, kTypeInt);
            sqlite3_bind_int(up, 3, e.i);
            break;
        case Type::Float: {
            // REAL alone cannot carry every float (SQLite stores NaN as NULL), so the bit pattern is
            // authoritative and fval is there for people reading the file.
            std::int32_t bits;
            std::memcpy(&bits, &e.f, sizeof bits);
            sqlite3_bind_int(up, 2, kTypeFloat);
            sqlite3_bind_int(up, 3, bits);
            sqlite3_bind_double(up, 4, e.f);
            break;
        }
        case Type::String:
            sqlite3_bind_int(up, 2, kTypeString);
            sqlite3_bind_text(up, 5, e.s.data(), static_cast<int>(e.s.size()), SQLITE_STATIC);
            break;
        case Type::None: break;
    }
    return Run(up);
}

// Page 1 carries the commit's number, so every transaction in the log names the store and its place
// in the file's history (LogOwnership).
bool WriteCommitNumber(std::uint32_t number) {
    char sql[48];
    std::snprintf(sql, sizeof sql, "PRAGMA user_version = %d", static_cast<std::int32_t>(number));
    return sqlite3_exec(S().db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

std::string Changes(size_t n) { return std::to_string(n) + (n == 1 ? " change" : " changes"); }

// True, once and for all, when the path no longer names the open file: a player removed the folder
// or moved the file away or another over it. Its changes stay pending, so they count as unsaved.
bool FileMoved() {
    State& s = S();
    int moved = 0;
    if (sqlite3_file_control(s.db, "main", SQLITE_FCNTL_HAS_MOVED, &moved) != SQLITE_OK || !moved) return false;
    s.fileGone = true;
    Log(s.path + " was removed or replaced while the store was open; changes from now on are not saved");
    return true;
}

// The log beside a file that is no longer ours would be replayed onto whatever is at the path now:
// what it holds goes into the file it belongs to, wherever that went, and it leaves the path.
void LeavePathOfMovedFile() {
    State& s = S();
    s.checkpointer.Stop();
    sqlite3_wal_checkpoint_v2(s.db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    const std::string path = s.path;
    const auto ours = s.logIdentity;
    CloseDb(/*checkpoint=*/false);
    struct stat st {};
    if (!ours || ::stat((path + "-wal").c_str(), &st) != 0 || st.st_dev != ours->first || st.st_ino != ours->second) {
        return;
    }
    std::error_code ec;
    if (st.st_size == 0) {
        fs::remove(path + "-wal", ec);
        return;
    }
    std::string aside;
    if (MoveLogAside(path, "replaced", aside)) {
        Log("moved the log of the replaced " + path + " to " + aside);
    } else {
        Log("cannot move the log of the replaced " + path + " away from it");
    }
}

}  // namespace

size_t PendingCount() {
    const State& s = S();
    return s.dirty.size() + (s.clearAll ? 1 : 0);
}

void Commit(When when) {
    State& s = S();
    if (s.dirty.empty() && !s.clearAll) return;
    if (!s.db) {
        ForgetPending();
        return;
    }
    if (s.fileGone) return;  // nothing goes into a file nobody will open again
    if (s.writeFailing) {
        if (when != When::Closing && --s.untilRetry > 0) return;
    } else if (when == When::Coalesced && s.now() - s.lastCommit < kCommitWindow) {
        return;
    }
    if (FileMoved()) return;
    // A frame never waits for another process's write lock: it finds it taken, keeps its changes
    // and retries on the schedule below. The last commit, at close, may wait a moment for it.
    const bool closing = when == When::Closing;
    if (closing) sqlite3_busy_timeout(s.db, kCloseBusyMilliseconds);
    bool ok = Run(s.st.begin);
    if (closing) sqlite3_busy_timeout(s.db, 0);
    const std::uint32_t number = s.commitNumber + 1;
    if (ok) ok = WriteCommitNumber(number);
    if (ok && s.clearAll) ok = Run(s.st.eraseAll);
    for (size_t i = 0; ok && i < s.dirty.size(); ++i) ok = WriteRow(*s.dirty[i]);
    if (ok) ok = Run(s.st.commit);
    if (!ok) {
        // Every change stays pending (a later commit stores them all); say so once, not every retry.
        const std::string why = sqlite3_errmsg(s.db);
        if (!sqlite3_get_autocommit(s.db)) Run(s.st.rollback);
        s.retryGap = std::min(std::max(1, s.retryGap * 2), kMaxRetryGap);
        s.untilRetry = s.retryGap;
        if (!s.writeFailing) {
            s.writeFailing = true;
            Log("cannot write " + s.path + ": " + why + "; changes are kept in memory and retried");
            if (s.onWriteFailure) s.onWriteFailure(why);
        }
        return;
    }
    s.commitNumber = number;
    s.lastCommit = s.now();
    if (s.writeFailing) Log("writing " + s.path + " works again; " + Changes(PendingCount()) + " stored");
    s.writeFailing = false;
    s.retryGap = s.untilRetry = 0;
    ForgetPending();
}

void CloseDb(bool checkpoint) {
    State& s = S();
    if (!s.db) return;
    s.checkpointer.Stop();
    s.st.Finalize();
    if (!checkpoint) sqlite3_db_config(s.db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_close(s.db);
    s.db = nullptr;
    s.path.clear();
    s.writeFailing = false;
    s.retryGap = s.untilRetry = 0;
    s.lastCommit = {};
    s.logIdentity.reset();
}

void Clear() {
    State& s = S();
    s.values.Clear();
    s.dirty.clear();
    s.clearAll = false;
}

int OnLogWritten(void*, sqlite3* db, const char*, int pages) {
    State& s = S();
    if (pages < kCheckpointPages) {
        s.nextWake = kCheckpointPages;  // the log started over
    } else if (pages >= kForceCheckpointPages || !s.checkpointer.Running()) {
        // Commits outpacing the background passes leave each of them a tail, so the log would never
        // be copied whole and never start over: this commit waits for the pass in progress, then
        // copies the rest itself: no reader is left to keep it from completing, so the next commit starts
        // the log over.
        s.checkpointer.BetweenPasses(
            [db] { sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr); });
    } else if (pages >= s.nextWake) {
        // Waking the thread costs the commit a syscall: once per stretch of log, not per commit.
        s.checkpointer.Wake();
        s.nextWake = pages + kCheckpointPages / 4;
    }
    return SQLITE_OK;
}

}  // namespace platform::store

namespace platform {

using namespace store;

void Store::Save() { Commit(When::Now); }

void Store::CommitFrame() { Commit(When::Coalesced); }

size_t Store::Unsaved() {
    const State& s = S();
    return s.db && (s.writeFailing || s.fileGone) ? PendingCount() : s.unsaved;
}

bool Store::FileReplaced() { return S().fileGone; }

void Store::OnWriteFailure(std::function<void(const std::string& reason)> callback) {
    S().onWriteFailure = std::move(callback);
}

void Store::Close() {
    State& s = S();
    Commit(When::Closing);
    if (s.db) {
        if (!s.fileGone) FileMoved();
        if (s.writeFailing || s.fileGone) {
            s.unsaved = PendingCount();
            Log(Changes(s.unsaved) + " could not be written to " + s.path + " and are lost");
        }
        if (s.fileGone) {
            LeavePathOfMovedFile();
        } else {
            CloseDb(/*checkpoint=*/true);
        }
    }
    s.folderLock.Release();
}

}  // namespace platform
