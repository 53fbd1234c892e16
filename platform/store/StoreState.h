#pragma once

// The store's state shared by its source files: values in memory, what is pending, the open file.

#include <sqlite3.h>
#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/store/Checkpointer.h"
#include "platform/store/DataFolderLock.h"
#include "platform/store/Store.h"
#include "platform/store/StoreValues.h"

namespace platform::store {

using Type = Store::Type;

// Type codes in the file's `type` column; anything else is a row written by a version we do not know.
constexpr int kTypeInt = 1;
constexpr int kTypeFloat = 2;
constexpr int kTypeString = 3;

// One line on stderr per event, whatever the message carries.
void Log(std::string message);

struct Statements {
    sqlite3_stmt* begin = nullptr;
    sqlite3_stmt* commit = nullptr;
    sqlite3_stmt* rollback = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* erase = nullptr;
    sqlite3_stmt* eraseAll = nullptr;

    void Finalize();
};

struct State {
    Values values;
    Checkpointer checkpointer;
    DataFolderLock folderLock;
    int nextWake = 0;  // log size (pages) at which to wake the checkpointer
    // Node pointers stay valid across rehashing; an entry is listed at most once (Entry::dirty).
    std::vector<Node*> dirty;
    bool clearAll = false;
    sqlite3* db = nullptr;
    std::string path;
    Statements st;
    // Written into page 1 with every commit (the header's user version), so that each transaction
    // of the log carries the store's id and its place in the file's history (LogOwnership).
    std::uint32_t commitNumber = 0;
    // The clock commits are coalesced by; tests step one of their own.
    std::chrono::steady_clock::time_point (*now)() = &std::chrono::steady_clock::now;
    std::chrono::steady_clock::time_point lastCommit{};
    // The log file as it was at open (device, inode), to tell it from one put there since.
    std::optional<std::pair<dev_t, ino_t>> logIdentity;
    bool writeFailing = false;
    int retryGap = 0;    // commits skipped between retries while writes fail; doubles up to a cap
    int untilRetry = 0;  // commits left to skip before the next retry
    size_t unsaved = 0;  // changes the last Close could not write
    std::function<void(const std::string&)> onWriteFailure;
    bool exitHookInstalled = false;
    bool fileGone = false;
    std::optional<int> fillIntReads;
    std::set<std::string> intKeysRead;
};

// Never destroyed: statics of other modules may still read the store while the process winds down.
State& S();

void MarkDirty(Node& node);
// Drops every value and pending change in memory.
void Clear();

// Commits what is pending. Coalesced: only once the last commit is a window old (a frame stream);
// Now: at once (Save, a scene change); Closing: at once, retrying a failing disk and waiting a moment
// for a lock another process holds.
enum class When { Coalesced, Now, Closing };
void Commit(When when);
size_t PendingCount();
// Closes the connection. `checkpoint` false leaves the file exactly as it is (a damaged one on its
// way aside, or a file that is no longer at the path).
void CloseDb(bool checkpoint);

// Runs after every commit with the log's size in pages: wakes or runs the checkpoints.
int OnLogWritten(void*, sqlite3* db, const char*, int pages);
// Moves `path`-wal to `path`-wal.<kind>-<unix time> (a name not taken yet).
bool MoveLogAside(const std::string& path, const std::string& kind, std::string& aside);

// An int read that is not of a key held as an int, or one the limit-filling mode watches.
int ColdIntRead(const std::string& key, int defaultValue);

}  // namespace platform::store
