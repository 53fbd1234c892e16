#include "platform/store/Checkpointer.h"

namespace platform::store {

bool Checkpointer::Start(const std::string& path) {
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

void Checkpointer::Stop() {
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

void Checkpointer::Wake() {
    {
        std::lock_guard lock(mutex_);
        wake_ = true;
    }
    cv_.notify_one();
}

void Checkpointer::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        cv_.wait(lock, [this] { return wake_ || stop_; });
        if (stop_) return;
        wake_ = false;
        lock.unlock();
        std::unique_lock pass(pass_);
        // The log starts over only once a pass copied all of it. A pass copies what was there when
        // it began; frames committed meanwhile leave a short tail, so a few more passes run while
        // the log keeps growing.
        for (int pass = 0, seen = -1, log = 0; pass < 4; ++pass, seen = log) {
            if (sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, &log, nullptr) != SQLITE_OK ||
                log <= seen) {
                break;
            }
        }
        pass.unlock();
        lock.lock();
        if (stop_) return;
    }
}

}  // namespace platform::store
