#include "platform/store/Store.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <functional>
#include <limits>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <system_error>
#include <thread>
#include <unordered_map>

namespace platform {
namespace {

namespace fs = std::filesystem;
using Type = Store::Type;

// Type codes in the file's `type` column; anything else is a row written by a version we do not know.
constexpr int kTypeInt = 1;
constexpr int kTypeFloat = 2;
constexpr int kTypeString = 3;

// One line per event, whatever the message carries.
void Log(std::string message) {
    std::replace(message.begin(), message.end(), '\n', ' ');
    const std::string line = "[store] " + message + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
}

struct Entry {
    Type type = Type::None;  // None marks a deletion not yet committed
    bool dirty = false;
    int i = 0;
    float f = 0.0f;
    std::string s;
};

// Hashes a key a machine word at a time: keys are short, and std::hash plus the modulo of
// std::unordered_map's prime bucket count alone cost more than the whole read may.
std::uint64_t HashKey(const std::string& key) {
    const char* p = key.data();
    size_t n = key.size();
    std::uint64_t h = 0x9e3779b97f4a7c15ull ^ n;
    for (; n >= 8; p += 8, n -= 8) {
        std::uint64_t w;
        std::memcpy(&w, p, 8);
        h = (h ^ w) * 0xff51afd7ed558ccdull;
        h ^= h >> 32;
    }
    std::uint64_t w = 0;
    std::memcpy(&w, p, n);
    h ^= w;
    // Full avalanche: the index uses the low bits, and keys often differ only in their last bytes.
    h = (h ^ (h >> 33)) * 0xff51afd7ed558ccdull;
    h = (h ^ (h >> 33)) * 0xc4ceb9fe1a85ec53ull;
    return h ^ (h >> 33);
}

// The entries live in an unordered_map (stable nodes, ownership); reads find them through an
// open-addressing index of node pointers with a power-of-two size.
class Values {
public:
    using Map = std::unordered_map<std::string, Entry>;
    using Node = Map::value_type;

    Node* Find(const std::string& key) const {
        if (slots_.empty()) return nullptr;
        const std::uint64_t h = HashKey(key);
        for (size_t i = h & mask_;; i = (i + 1) & mask_) {
            const Slot& slot = slots_[i];
            if (!slot.node) return nullptr;
            if (slot.hash == h && slot.node->first == key) return slot.node;
        }
    }

    // The node for `key`, created empty (type None) if missing.
    std::pair<Node*, bool> Emplace(const std::string& key) {
        if (Node* node = Find(key)) return {node, false};
        Node* node = &*map_.try_emplace(key).first;
        if ((map_.size() + 1) * 2 > slots_.size()) Grow();
        Place({HashKey(key), node});
        return {node, true};
    }

    void Erase(Node* node) {
        const std::uint64_t h = HashKey(node->first);
        size_t i = h & mask_;
        while (slots_[i].node != node) i = (i + 1) & mask_;
        // Backward-shift deletion keeps every probe chain unbroken without tombstones.
        for (size_t j = (i + 1) & mask_; slots_[j].node; j = (j + 1) & mask_) {
            const size_t home = slots_[j].hash & mask_;
            const bool stays = i <= j ? (i < home && home <= j) : (i < home || home <= j);
            if (!stays) {
                slots_[i] = slots_[j];
                i = j;
            }
        }
        slots_[i] = Slot{};
        map_.erase(map_.find(node->first));
    }

    void Clear() {
        map_.clear();
        slots_.clear();
        mask_ = 0;
    }

    const Map& All() const { return map_; }

private:
    struct Slot {
        std::uint64_t hash = 0;
        Node* node = nullptr;
    };

    void Place(const Slot& slot) {
        size_t i = slot.hash & mask_;
        while (slots_[i].node) i = (i + 1) & mask_;
        slots_[i] = slot;
    }

    void Grow() {
        std::vector<Slot> old = std::move(slots_);
        slots_.assign(std::max<size_t>(64, old.size() * 2), Slot{});
        mask_ = slots_.size() - 1;
        for (const Slot& slot : old) {
            if (slot.node) Place(slot);
        }
    }

    Map map_;
    std::vector<Slot> slots_;
    size_t mask_ = 0;
};

using Node = Values::Node;

struct Statements {
    sqlite3_stmt* begin = nullptr;
    sqlite3_stmt* commit = nullptr;
    sqlite3_stmt* rollback = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* erase = nullptr;
    sqlite3_stmt* eraseAll = nullptr;

    void Finalize() {
        for (sqlite3_stmt** s : {&begin, &commit, &rollback, &upsert, &erase, &eraseAll}) {
            sqlite3_finalize(*s);
            *s = nullptr;
        }
    }
};

// Copies the log back into the file on its own thread and connection, so that the syncs a checkpoint
// needs never stall a frame. PASSIVE never blocks the writer; SQLite keeps the file consistent
// whenever either process dies mid-checkpoint.
class Checkpointer {
public:
    bool Start(const std::string& path) {
        // A connection checkpoints only once a read has shown it the file is in WAL mode.
        if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK ||
            sqlite3_exec(db_, "SELECT count(*) FROM sqlite_schema", nullptr, nullptr, nullptr) != SQLITE_OK) {
            sqlite3_close(db_);
            db_ = nullptr;
            return false;
        }
        stop_ = wake_ = false;
        thread_ = std::thread([this] { Run(); });
        return true;
    }

    void Stop() {
        if (!db_) return;
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        cv_.notify_one();
        thread_.join();
        // Never the last connection here, so closing does not checkpoint on this thread.
        sqlite3_close(db_);
        db_ = nullptr;
    }

    bool Running() const { return db_ != nullptr; }

    void Wake() {
        {
            std::lock_guard lock(mutex_);
            wake_ = true;
        }
        cv_.notify_one();
    }

private:
    void Run() {
        std::unique_lock lock(mutex_);
        for (;;) {
            cv_.wait(lock, [this] { return wake_ || stop_; });
            if (stop_) return;
            wake_ = false;
            lock.unlock();
            // The log starts over only once a pass copied all of it. A pass copies what was there when
            // it began; frames committed meanwhile leave a short tail, so a few more passes run while
            // the log keeps growing.
            for (int pass = 0, seen = -1, log = 0; pass < 4; ++pass, seen = log) {
                if (sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, &log, nullptr) != SQLITE_OK ||
                    log <= seen) {
                    break;
                }
            }
            lock.lock();
            if (stop_) return;
        }
    }

    sqlite3* db_ = nullptr;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable cv_;
    bool wake_ = false;
    bool stop_ = false;
};

// Log size (pages) from which the background checkpoint runs, as SQLite's own default does.
constexpr int kCheckpointPages = 1000;
// Commits outpacing the disk would keep the log from ever being fully copied and so from being
// restarted; past this size the frame copies it itself, once, which lets the log start over.
constexpr int kForceCheckpointPages = 16 * kCheckpointPages;

struct State {
    Values values;
    Checkpointer checkpointer;
    int nextWake = kCheckpointPages;  // log size (pages) at which to wake the checkpointer
    // Node pointers stay valid across rehashing; an entry is listed at most once (Entry::dirty).
    std::vector<Node*> dirty;
    bool clearAll = false;
    sqlite3* db = nullptr;
    std::string path;
    Statements st;
    bool writeFailing = false;
    int retryGap = 0;    // commits skipped between retries while writes fail; doubles up to a cap
    int untilRetry = 0;  // commits left to skip before the next retry
    size_t unsaved = 0;  // changes the last Close could not write
    std::function<void(const std::string&)> onWriteFailure;
    bool exitHookInstalled = false;
    // The open file's identity, to notice the path no longer naming it (removed, renamed, replaced).
    dev_t fileDevice = 0;
    ino_t fileInode = 0;
    bool fileGone = false;
    std::optional<int> fillIntReads;
    std::set<std::string> intKeysRead;
};

// Never destroyed: statics of other modules may still read the store while the process winds down.
State& S() {
    static State* state = new State;
    return *state;
}

void MarkDirty(Node& node) {
    if (!node.second.dirty) {
        node.second.dirty = true;
        S().dirty.push_back(&node);
    }
}

bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// ---- commit ----------------------------------------------------------------------------------------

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

// A failing disk is retried after 1, 2, 4, ... commits, at most this many apart (about a second of
// frames): a retry rewrites every pending change, which costs far more than a frame.
constexpr int kMaxRetryGap = 64;

size_t PendingCount() {
    const State& s = S();
    return s.dirty.size() + (s.clearAll ? 1 : 0);
}

std::string Changes(size_t n) { return std::to_string(n) + (n == 1 ? " change" : " changes"); }

constexpr int kCloseBusyMilliseconds = 1000;

// False, once and for all, when the path no longer names the open file: a player removed the folder
// or moved the file away. Its changes stay pending, so they count as unsaved.
bool StillAtPath() {
    State& s = S();
    struct stat st {};
    if (::stat(s.path.c_str(), &st) == 0 && st.st_dev == s.fileDevice && st.st_ino == s.fileInode) return true;
    s.fileGone = true;
    Log(s.path + " was removed or replaced while the store was open; changes from now on are not saved");
    return false;
}

// `force` retries a failing disk at once (Close).
void Commit(bool force = false) {
    State& s = S();
    if (s.dirty.empty() && !s.clearAll) return;
    if (!s.db) {
        ForgetPending();
        return;
    }
    if (s.fileGone || !StillAtPath()) return;  // nothing goes into a file nobody will open again
    if (s.writeFailing && !force && --s.untilRetry > 0) return;
    // A frame never waits for another process's write lock: it finds it taken, keeps its changes
    // and retries on the schedule below. The last commit, at close, may wait a moment for it.
    if (force) sqlite3_busy_timeout(s.db, kCloseBusyMilliseconds);
    bool ok = Run(s.st.begin);
    if (force) sqlite3_busy_timeout(s.db, 0);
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
}

void Clear() {
    State& s = S();
    s.values.Clear();
    s.dirty.clear();
    s.clearAll = false;
}

// ---- log writes ------------------------------------------------------------------------------------

// SQLite writes each log frame as two writes (header, page), so a commit of a few pages costs a dozen
// syscalls. This VFS gathers a transaction's contiguous log writes and hands them to the OS in one
// write when the commit frame's page arrives, i.e. before the commit is published to any reader and
// before COMMIT returns: a killed process loses nothing that was committed. Any other operation on
// the log writes out what is gathered first. Everything else goes straight to the default VFS.
struct LogFile {
    sqlite3_file base;  // must come first: SQLite sees only this
    sqlite3_file* real;
    std::vector<char>* pending;
    sqlite3_int64 pendingAt;
    bool commitPageNext;
};

constexpr size_t kFrameHeader = 24;
constexpr size_t kMaxPending = 1 << 20;

// The default VFS takes at most 128 KiB in one write (it masks larger sizes), so a large commit goes
// out in pieces below that.
constexpr size_t kWriteChunk = 64 * 1024;

int WriteOut(LogFile* f) {
    const std::vector<char>& p = *f->pending;
    int rc = SQLITE_OK;
    for (size_t at = 0; rc == SQLITE_OK && at < p.size(); at += kWriteChunk) {
        const size_t n = std::min(kWriteChunk, p.size() - at);
        rc = f->real->pMethods->xWrite(f->real, p.data() + at, static_cast<int>(n),
                                       f->pendingAt + static_cast<sqlite3_int64>(at));
    }
    f->pending->clear();
    return rc;
}

LogFile* AsLog(sqlite3_file* file) { return reinterpret_cast<LogFile*>(file); }

int LogClose(sqlite3_file* file) {
    LogFile* f = AsLog(file);
    const int written = WriteOut(f);
    const int rc = f->real->pMethods ? f->real->pMethods->xClose(f->real) : SQLITE_OK;
    delete f->pending;
    sqlite3_free(f->real);
    return written != SQLITE_OK ? written : rc;
}

int LogRead(sqlite3_file* file, void* buf, int amount, sqlite3_int64 offset) {
    LogFile* f = AsLog(file);
    if (const int rc = WriteOut(f); rc != SQLITE_OK) return rc;
    return f->real->pMethods->xRead(f->real, buf, amount, offset);
}

int LogWrite(sqlite3_file* file, const void* buf, int amount, sqlite3_int64 offset) {
    LogFile* f = AsLog(file);
    const auto n = static_cast<size_t>(amount);
    const bool contiguous =
        !f->pending->empty() && f->pendingAt + static_cast<sqlite3_int64>(f->pending->size()) == offset;
    if (!contiguous || f->pending->size() + n > kMaxPending) {
        if (const int rc = WriteOut(f); rc != SQLITE_OK) return rc;
        f->pendingAt = offset;
    }
    const char* bytes = static_cast<const char*>(buf);
    f->pending->insert(f->pending->end(), bytes, bytes + n);
    if (f->commitPageNext && n != kFrameHeader) {
        f->commitPageNext = false;
        return WriteOut(f);
    }
    // A frame header whose "database size" field is set belongs to a commit frame.
    if (n == kFrameHeader) {
        std::uint32_t dbSize;
        std::memcpy(&dbSize, bytes + 4, sizeof dbSize);
        f->commitPageNext = dbSize != 0;
    }
    return SQLITE_OK;
}

int LogTruncate(sqlite3_file* file, sqlite3_int64 size) {
    LogFile* f = AsLog(file);
    if (const int rc = WriteOut(f); rc != SQLITE_OK) return rc;
    return f->real->pMethods->xTruncate(f->real, size);
}
int LogSync(sqlite3_file* file, int flags) {
    LogFile* f = AsLog(file);
    if (const int rc = WriteOut(f); rc != SQLITE_OK) return rc;
    return f->real->pMethods->xSync(f->real, flags);
}
int LogFileSize(sqlite3_file* file, sqlite3_int64* size) {
    LogFile* f = AsLog(file);
    if (const int rc = WriteOut(f); rc != SQLITE_OK) return rc;
    return f->real->pMethods->xFileSize(f->real, size);
}
int LogLock(sqlite3_file* file, int lock) { return AsLog(file)->real->pMethods->xLock(AsLog(file)->real, lock); }
int LogUnlock(sqlite3_file* file, int lock) { return AsLog(file)->real->pMethods->xUnlock(AsLog(file)->real, lock); }
int LogCheckReserved(sqlite3_file* file, int* out) {
    return AsLog(file)->real->pMethods->xCheckReservedLock(AsLog(file)->real, out);
}
int LogFileControl(sqlite3_file* file, int op, void* arg) {
    LogFile* f = AsLog(file);
    if (const int rc = WriteOut(f); rc != SQLITE_OK) return rc;
    return f->real->pMethods->xFileControl(f->real, op, arg);
}
int LogSectorSize(sqlite3_file* file) { return AsLog(file)->real->pMethods->xSectorSize(AsLog(file)->real); }
int LogDeviceCharacteristics(sqlite3_file* file) {
    return AsLog(file)->real->pMethods->xDeviceCharacteristics(AsLog(file)->real);
}

// Version 1: the log file uses neither shared memory nor memory mapping.
const sqlite3_io_methods kLogMethods = {
    1,
    LogClose,
    LogRead,
    LogWrite,
    LogTruncate,
    LogSync,
    LogFileSize,
    LogLock,
    LogUnlock,
    LogCheckReserved,
    LogFileControl,
    LogSectorSize,
    LogDeviceCharacteristics,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
};

int VfsOpen(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    sqlite3_vfs* real = static_cast<sqlite3_vfs*>(vfs->pAppData);
    if (!(flags & SQLITE_OPEN_WAL)) return real->xOpen(real, name, file, flags, outFlags);
    LogFile* f = reinterpret_cast<LogFile*>(file);
    f->base.pMethods = nullptr;
    f->real = static_cast<sqlite3_file*>(sqlite3_malloc(real->szOsFile));
    if (!f->real) return SQLITE_NOMEM;
    std::memset(f->real, 0, static_cast<size_t>(real->szOsFile));
    const int rc = real->xOpen(real, name, f->real, flags, outFlags);
    if (rc != SQLITE_OK) {
        if (f->real->pMethods) f->real->pMethods->xClose(f->real);
        sqlite3_free(f->real);
        return rc;
    }
    f->pending = new std::vector<char>;
    f->pending->reserve(64 * 1024);
    f->pendingAt = 0;
    f->commitPageNext = false;
    f->base.pMethods = &kLogMethods;
    return SQLITE_OK;
}

// The store's VFS: the default one, with log writes gathered per commit.
const char* StoreVfs() {
    static const char* name = [] {
        static sqlite3_vfs vfs;
        sqlite3_vfs* real = sqlite3_vfs_find(nullptr);
        vfs = *real;
        vfs.iVersion = std::min(real->iVersion, 3);
        vfs.szOsFile = std::max<int>(real->szOsFile, sizeof(LogFile));
        vfs.pNext = nullptr;
        vfs.zName = "store-log-gather";
        vfs.pAppData = real;
        vfs.xOpen = VfsOpen;
        // Everything else works on paths and keeps the default VFS's own state.
#define STORE_PASS(m)                                     \
    vfs.m = [](sqlite3_vfs* v, auto... a) {               \
        auto* r = static_cast<sqlite3_vfs*>(v->pAppData); \
        return r->m(r, a...);                             \
    }
        STORE_PASS(xDelete);
        STORE_PASS(xAccess);
        STORE_PASS(xFullPathname);
        STORE_PASS(xDlOpen);
        STORE_PASS(xDlError);
        STORE_PASS(xDlSym);
        STORE_PASS(xDlClose);
        STORE_PASS(xRandomness);
        STORE_PASS(xSleep);
        STORE_PASS(xCurrentTime);
        STORE_PASS(xGetLastError);
        STORE_PASS(xCurrentTimeInt64);
#undef STORE_PASS
        vfs.xSetSystemCall = nullptr;
        vfs.xGetSystemCall = nullptr;
        vfs.xNextSystemCall = nullptr;
        return sqlite3_vfs_register(&vfs, 0) == SQLITE_OK ? vfs.zName : nullptr;
    }();
    return name;
}

// ---- open ------------------------------------------------------------------------------------------

enum class Outcome { Ok, Corrupt, Failed };

struct OpenError {
    Outcome outcome = Outcome::Ok;
    std::string reason;
};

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

// Runs a one-column query and collects its text rows.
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

// The table as this store makes it (SQLite keeps the text without "IF NOT EXISTS").
constexpr const char* kCreateTable =
    "CREATE TABLE kv(key TEXT PRIMARY KEY, type INTEGER NOT NULL, ival INTEGER, fval REAL, sval TEXT) WITHOUT ROWID";

// SQL compared as SQLite reads it: case and runs of white space do not matter.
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

// A file holding anything but our table (and the index of its key, if it has one) is not ours to
// write into: a trigger, a view or another index may make every write fail or change what it does.
// SQLite's own tables (statistics) are left alone.
OpenError CheckSchema(sqlite3* db, bool& hasTable) {
    std::vector<std::string> foreign;
    OpenError err = Query(db,
                          "SELECT type || ' ''' || name || '''' FROM sqlite_schema WHERE NOT (type = 'table' AND "
                          "(name = 'kv' OR name LIKE 'sqlite\\_%' ESCAPE '\\')) AND NOT (type = 'index' AND "
                          "tbl_name = 'kv' AND name IN (SELECT name FROM pragma_index_list('kv') WHERE origin = 'pk'))",
                          foreign);
    if (err.outcome != Outcome::Ok) return err;
    if (!foreign.empty()) return {Outcome::Corrupt, "unexpected schema (has " + foreign[0] + ")"};
    std::vector<std::string> columns;
    err = Query(db, "SELECT name FROM pragma_table_info('kv')", columns);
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
    err = Query(db, "SELECT name || ' ' || upper(type) FROM pragma_table_xinfo('kv')", layout);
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
    err = Query(db, "SELECT sql FROM sqlite_schema WHERE type = 'table' AND name = 'kv'", sql);
    if (err.outcome != Outcome::Ok) return err;
    // A table with row ids (the same columns, not WITHOUT ROWID) works the same.
    const std::string made = Normalized(kCreateTable), withRowIds = made.substr(0, made.rfind(')') + 1);
    if (sql.size() != 1 || (Normalized(sql[0]) != made && Normalized(sql[0]) != withRowIds)) {
        const std::string shown = sql.empty() ? std::string() : sql[0].substr(0, 160);
        return {Outcome::Corrupt, "unexpected schema (kv is not the table this store makes: " + shown + ")"};
    }
    return {};
}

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

OpenError Setup(sqlite3* db, const std::string& path, Statements& st, Values& values) {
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
    // WAL with synchronous=NORMAL: a commit is durable against a killed process (the OS still has it),
    // only a power cut may lose the last commits, and neither corrupts the file.
    err = Exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL");
    if (err.outcome != Outcome::Ok) return err;
    // The store's own name in the file's header (ForeignLog): set once, for new and older files.
    std::vector<std::string> id;
    err = Query(db, "PRAGMA application_id", id);
    if (err.outcome == Outcome::Ok && (id.empty() || id[0] == "0")) {
        std::random_device random;
        const std::int32_t name = static_cast<std::int32_t>(random() | 1u);
        err = Exec(db, ("PRAGMA application_id = " + std::to_string(name)).c_str());
    }
    if (err.outcome != Outcome::Ok) return err;
    if (!hasTable) {
        err = Exec(db, kCreateTable);
        if (err.outcome == Outcome::Ok) err = PrepareAll(db, st);
        if (err.outcome != Outcome::Ok) return err;
    }
    return Load(db, values);
}

// Runs after every commit with the log's size in pages; replaces SQLite's own checkpoint on commit.
int OnLogWritten(void*, sqlite3* db, const char*, int pages) {
    State& s = S();
    if (pages < kCheckpointPages) {
        s.nextWake = kCheckpointPages;  // the log started over
    } else if (pages >= kForceCheckpointPages || !s.checkpointer.Running()) {
        // Busy while the background pass runs; that pass ends without being woken again, so a later
        // frame gets its turn.
        sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    } else if (pages >= s.nextWake) {
        // Waking the thread costs the frame a syscall: once per stretch of log, not per commit.
        s.checkpointer.Wake();
        s.nextWake = pages + kCheckpointPages / 4;
    }
    return SQLITE_OK;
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
        err = Setup(db, path, s.st, s.values);
        if (err.outcome == Outcome::Ok) {
            sqlite3_busy_timeout(db, 0);  // frames do not wait for a lock (Commit)
            struct stat st {};
            if (::stat(path.c_str(), &st) == 0) {
                s.fileDevice = st.st_dev;
                s.fileInode = st.st_ino;
            }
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

// Each store names itself in its file's header (the application id, set when it is made). A log
// copied from another store carries that store's first page, naming the other one: SQLite would
// replay it onto this file. Only valid frames (the log's own salt) count; a file that names no store
// (made before the id, or not yet checkpointed) cannot tell.
std::uint32_t BigEndian(const unsigned char* p) {
    return static_cast<std::uint32_t>(p[0]) << 24 | static_cast<std::uint32_t>(p[1]) << 16 |
           static_cast<std::uint32_t>(p[2]) << 8 | p[3];
}

bool ForeignLog(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return false;
    unsigned char header[100];
    const bool whole = std::fread(header, 1, sizeof header, file) == sizeof header;
    std::fclose(file);
    if (!whole || std::memcmp(header, "SQLite format 3", 16) != 0) return false;
    const std::uint32_t own = BigEndian(header + 68);
    if (own == 0) return false;
    std::FILE* log = std::fopen((path + "-wal").c_str(), "rb");
    if (!log) return false;
    bool foreign = false;
    unsigned char logHeader[32];
    if (std::fread(logHeader, 1, sizeof logHeader, log) == sizeof logHeader &&
        (BigEndian(logHeader) & 0xFFFFFFFEu) == 0x377F0682u) {
        const std::uint32_t pageSize = BigEndian(logHeader + 8);
        if (pageSize >= 512 && pageSize <= 65536) {
            for (long at = 32;; at += 24 + static_cast<long>(pageSize)) {
                unsigned char frame[24 + 72];
                if (std::fseek(log, at, SEEK_SET) != 0 || std::fread(frame, 1, sizeof frame, log) != sizeof frame)
                    break;
                if (std::memcmp(frame + 8, logHeader + 16, 8) != 0) break;  // past the valid frames
                if (BigEndian(frame) == 1 && BigEndian(frame + 24 + 68) != own) {
                    foreign = true;
                    break;
                }
            }
        }
    }
    std::fclose(log);
    return foreign;
}

// Renames the file (and the journal files that belong to it, which would otherwise be replayed into
// the fresh store) to a name that is not taken yet.
bool MoveAside(const std::string& path, std::string& aside, std::string& why) {
    const std::string base = path + ".corrupt-" + std::to_string(static_cast<long long>(std::time(nullptr)));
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

int Store::GetInt(const std::string& key, int defaultValue) {
    State& s = S();
    if (s.fillIntReads) {
        s.intKeysRead.insert(key);
        if (!HasKey(key)) SetInt(key, *s.fillIntReads);
    }
    const Node* node = s.values.Find(key);
    return node && node->second.type == Type::Int ? node->second.i : defaultValue;
}

float Store::GetFloat(const std::string& key, float defaultValue) {
    const Node* node = S().values.Find(key);
    return node && node->second.type == Type::Float ? node->second.f : defaultValue;
}

std::string Store::GetString(const std::string& key, const std::string& defaultValue) {
    const Node* node = S().values.Find(key);
    return node && node->second.type == Type::String ? node->second.s : defaultValue;
}

void Store::SetInt(const std::string& key, int value) {
    auto [node, inserted] = S().values.Emplace(key);
    Entry& e = node->second;
    if (!inserted && e.type == Type::Int && e.i == value) return;
    e.type = Type::Int;
    e.i = value;
    e.s.clear();
    MarkDirty(*node);
}

void Store::SetFloat(const std::string& key, float value) {
    auto [node, inserted] = S().values.Emplace(key);
    Entry& e = node->second;
    if (!inserted && e.type == Type::Float && SameBits(e.f, value)) return;
    e.type = Type::Float;
    e.f = value;
    e.s.clear();
    MarkDirty(*node);
}

void Store::SetString(const std::string& key, const std::string& value) {
    auto [node, inserted] = S().values.Emplace(key);
    Entry& e = node->second;
    if (!inserted && e.type == Type::String && e.s == value) return;
    e.type = Type::String;
    e.s = value;
    MarkDirty(*node);
}

bool Store::HasKey(const std::string& key) { return TypeOf(key) != Type::None; }

Store::Type Store::TypeOf(const std::string& key) {
    const Node* node = S().values.Find(key);
    return node ? node->second.type : Type::None;
}

void Store::DeleteKey(const std::string& key) {
    Node* node = S().values.Find(key);
    if (!node || node->second.type == Type::None) return;
    node->second.type = Type::None;
    node->second.s = std::string();
    MarkDirty(*node);
}

void Store::DeleteAll() {
    Clear();
    S().clearAll = true;
}

void Store::Save() { Commit(); }

void Store::CommitFrame() { Commit(); }

std::vector<std::string> Store::Keys() {
    std::vector<std::string> keys;
    for (const auto& [key, e] : S().values.All()) {
        if (e.type != Type::None) keys.push_back(key);
    }
    std::sort(keys.begin(), keys.end());
    return keys;
}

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
    Commit(/*force=*/true);
    if (!s.db) return;
    if (!s.fileGone) StillAtPath();
    if (s.writeFailing || s.fileGone) {
        s.unsaved = PendingCount();
        Log(Changes(s.unsaved) + " could not be written to " + s.path + " and are lost");
    }
    CloseDb(/*checkpoint=*/true);
}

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
    if (ForeignLog(path)) {
        // The file is whole without the log; the log is kept beside it for whoever copied it there.
        const std::string aside = path + "-wal.foreign-" + std::to_string(static_cast<long long>(std::time(nullptr)));
        std::error_code ec;
        fs::rename(path + "-wal", aside, ec);
        if (!ec) fs::remove(path + "-shm", ec);
        Log(path + "-wal belongs to another store; moved it to " + aside + " and opened " + path + " without it");
    }
    OpenError err = TryOpen(path);
    if (err.outcome == Outcome::Ok) return true;
    if (err.outcome == Outcome::Failed) {
        Log("cannot use " + path + " (" + err.reason + ")" + memoryOnly);
        return false;
    }
    std::string aside, why;
    if (!MoveAside(path, aside, why)) {
        Log(path + " is not a usable store (" + err.reason + ") and cannot be moved aside (" + why + ")" + memoryOnly);
        return false;
    }
    OpenError fresh = TryOpen(path);
    if (fresh.outcome != Outcome::Ok) {
        Log(path + " was not a usable store (" + err.reason + "), moved it to " + aside +
            ", but a fresh store cannot be created there (" + fresh.reason + ")" + memoryOnly);
        return false;
    }
    Log(path + " was not a usable store (" + err.reason + "); moved it to " + aside + " and started a fresh store");
    return true;
}

void Store::FillIntReads(std::optional<int> value) {
    S().fillIntReads = value;
    S().intKeysRead.clear();
}

std::vector<std::string> Store::IntKeysRead() {
    return std::vector<std::string>(S().intKeysRead.begin(), S().intKeysRead.end());
}

}  // namespace platform
