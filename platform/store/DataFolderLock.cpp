#include "platform/store/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform::store {

namespace {

// The pid the holder wrote, or empty.
std::string ReadHolder(int fd) {
    char buf[32] = {};
    const ssize_t n = pread(fd, buf, sizeof buf - 1, 0);
    std::string pid;
    for (ssize_t i = 0; i < n && buf[i] >= '0' && buf[i] <= '9'; ++i) pid += buf[i];
    return pid;
}

}  // namespace

bool DataFolderLock::Acquire(const std::string& file, std::string& why) {
    Release();
    // O_NONBLOCK: a fifo put there must not stall the start; close-on-exec: a child the app starts
    // does not inherit the lock.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) {
        why = "cannot open the lock file " + file + ": " + std::strerror(errno);
        return false;
    }
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        why = "the lock file " + file + " is not a regular file";
        return false;
    }
    // flock belongs to this open file: the kernel drops it with the last descriptor, at the latest
    // when the process dies.
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int err = errno;
        // The holder writes its pid right after it took the lock: give it a moment to.
        std::string holder = err == EWOULDBLOCK ? ReadHolder(fd) : std::string();
        for (int wait = 0; err == EWOULDBLOCK && holder.empty() && wait < 5; ++wait) {
            usleep(10'000);
            holder = ReadHolder(fd);
        }
        ::close(fd);
        if (err != EWOULDBLOCK) {
            why = "cannot lock " + file + ": " + std::strerror(err);
        } else {
            why = "the data folder is in use by another run" + (holder.empty() ? "" : " (pid " + holder + ")") +
                  ", which holds " + file;
        }
        return false;
    }
    const std::string pid = std::to_string(static_cast<long long>(getpid())) + "\n";
    if (ftruncate(fd, 0) != 0 || pwrite(fd, pid.data(), pid.size(), 0) != static_cast<ssize_t>(pid.size())) {
        // The lock holds without the pid; a second run just cannot name this one.
    }
    fd_ = fd;
    return true;
}

void DataFolderLock::Release() {
    if (fd_ < 0) return;
    ::close(fd_);
    fd_ = -1;
}

}  // namespace platform::store
