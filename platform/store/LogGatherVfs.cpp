#include "platform/store/LogGatherVfs.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace platform::store {
namespace {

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

}  // namespace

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

}  // namespace platform::store
