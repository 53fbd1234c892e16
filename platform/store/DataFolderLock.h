#pragma once

#include <string>

namespace platform::store {

// One run owns a data folder at a time: an exclusive lock on a file in it, which the kernel drops
// when the process ends however it ends, so a killed run never leaves it held. The holder writes its
// pid into the file, so a second run can say which run it is.
class DataFolderLock {
public:
    DataFolderLock() = default;
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    ~DataFolderLock() { Release(); }

    // Takes the lock on `file` (created when missing). On failure says why in `why`; when another
    // run holds it, `why` names that run and nothing was changed.
    bool Acquire(const std::string& file, std::string& why);
    void Release();
    bool Held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

}  // namespace platform::store
