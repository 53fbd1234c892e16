#pragma once

#include <sqlite3.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace platform::store {

// Copies the log back into the file on its own thread and connection, so that the syncs a checkpoint
// needs never stall a frame. PASSIVE never blocks the writer; SQLite keeps the file consistent
// whenever either process dies mid-checkpoint.
class Checkpointer {
public:
    bool Start(const std::string& path);
    void Stop();
    bool Running() const { return db_ != nullptr; }
    void Wake();
    // Runs `copy` once no pass is running, keeping the next one from starting until it returns.
    template <typename F>
    void BetweenPasses(F copy) {
        std::lock_guard pass(pass_);
        copy();
    }

private:
    void Run();

    sqlite3* db_ = nullptr;
    std::thread thread_;
    std::mutex mutex_;
    std::mutex pass_;  // held by a pass
    std::condition_variable cv_;
    bool wake_ = false;
    bool stop_ = false;
};

}  // namespace platform::store
