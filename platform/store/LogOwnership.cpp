/*
 * Judges a store file and the log beside it from their raw bytes, without going through SQLite.
 * ForeignLogReason walks the "-wal" file frame by frame, keeps what page 1 of each committed
 * transaction says, and compares that with the header of the store file. NonRegularFile is a
 * separate test of file types by path. Both answer with an empty string when they have no
 * objection, and neither writes anything or keeps state between calls.
 */
#include "platform/store/LogOwnership.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

namespace platform::store {

namespace {

// Each byte is widened before its shift: left as it is it would promote to a signed int, where
// 0x80 << 24 does not fit.
std::uint32_t BigEndian(const unsigned char* p) {
    return static_cast<std::uint32_t>(p[0]) << 24 | static_cast<std::uint32_t>(p[1]) << 16 |
           static_cast<std::uint32_t>(p[2]) << 8 | p[3];
}

std::uint32_t LittleEndian(const unsigned char* p) {
    return static_cast<std::uint32_t>(p[3]) << 24 | static_cast<std::uint32_t>(p[2]) << 16 |
           static_cast<std::uint32_t>(p[1]) << 8 | p[0];
}

const char* Kind(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a fifo";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    return "not a regular file";
}

// Reads never block: O_NONBLOCK keeps a fifo from waiting for a writer that never comes.
class ReadOnlyFile {
public:
    explicit ReadOnlyFile(const std::string& path) {
        fd_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        struct stat st {};
        // The type is tested on the descriptor, not the path, so the file tested is the file read
        // even if the path changes in between.
        if (fd_ >= 0 && (fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode))) {
            ::close(fd_);
            fd_ = -1;
        }
    }
    ~ReadOnlyFile() {
        if (fd_ >= 0) ::close(fd_);
    }
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;
    bool Open() const { return fd_ >= 0; }
    // A short read counts as failure, so a frame cut off at the end of the log ends the scan.
    bool Read(void* buf, size_t n, off_t at) const {
        return fd_ >= 0 && pread(fd_, buf, n, at) == static_cast<ssize_t>(n);
    }

private:
    int fd_ = -1;
};

// SQLite's log checksum: pairs of 32-bit words, in the byte order the log's magic names.
struct Checksum {
    bool bigEndian = false;
    std::uint32_t s1 = 0, s2 = 0;
    // The sums feed each other and carry over between calls, so order matters. From zero, the
    // words 1, 2 give s1 = 1, s2 = 3; then 3, 4 give s1 = 7, s2 = 14. A tail under 8 bytes would
    // be skipped; the callers pass multiples of 8.
    void Add(const unsigned char* p, size_t n) {
        for (size_t i = 0; i + 8 <= n; i += 8) {
            const std::uint32_t a = bigEndian ? BigEndian(p + i) : LittleEndian(p + i);
            const std::uint32_t b = bigEndian ? BigEndian(p + i + 4) : LittleEndian(p + i + 4);
            s1 += a + s2;
            s2 += b + s1;
        }
    }
};

constexpr size_t kLogHeader = 32;
constexpr size_t kFrameHeader = 24;
constexpr size_t kIdOffset = 68;      // application id in the file's header
constexpr size_t kCommitOffset = 60;  // user version: the store's commit number

struct Transaction {
    bool hasPage1 = false;
    std::uint32_t id = 0;
    std::uint32_t commit = 0;
};

// The committed transactions of the log, as SQLite would replay them (valid frames only: the log's
// salts and an unbroken checksum chain, up to the last commit frame).
std::vector<Transaction> CommittedTransactions(const ReadOnlyFile& log) {
    std::vector<Transaction> done;
    unsigned char header[kLogHeader];
    if (!log.Read(header, sizeof header, 0)) return done;
    const std::uint32_t magic = BigEndian(header);
    // The lowest bit only picks the checksum's byte order, so it is masked off here; the header
    // fields themselves are big-endian either way.
    if ((magic & 0xFFFFFFFEu) != 0x377F0682u) return done;
    const std::uint32_t pageSize = BigEndian(header + 8);
    if (pageSize < 512 || pageSize > 65536 || (pageSize & (pageSize - 1)) != 0) return done;
    Checksum sum{(magic & 1) != 0};
    sum.Add(header, 24);
    if (sum.s1 != BigEndian(header + 24) || sum.s2 != BigEndian(header + 28)) return done;
    std::vector<unsigned char> frame(kFrameHeader + pageSize);
    Transaction open;
    for (off_t at = kLogHeader;; at += static_cast<off_t>(frame.size())) {
        if (!log.Read(frame.data(), frame.size(), at)) break;
        const unsigned char* page = frame.data() + kFrameHeader;
        // The salts must match the log header's: frames left over from before the log was
        // restarted carry older ones, and the scan stops there.
        if (BigEndian(frame.data()) == 0 || std::memcmp(frame.data() + 8, header + 16, 8) != 0) break;
        // The sum runs on a copy and covers the first 8 header bytes and the page, not the salts
        // or the stored sums.
        Checksum next = sum;
        next.Add(frame.data(), 8);
        next.Add(page, pageSize);
        if (next.s1 != BigEndian(frame.data() + 16) || next.s2 != BigEndian(frame.data() + 20)) break;
        sum = next;
        if (BigEndian(frame.data()) == 1) {
            open.hasPage1 = true;
            open.id = BigEndian(page + kIdOffset);
            open.commit = BigEndian(page + kCommitOffset);
        }
        // Frames after the last commit frame stay in `open` and are dropped on return.
        if (BigEndian(frame.data() + 4) != 0) {  // the commit frame ends a transaction
            done.push_back(open);
            open = Transaction{};
        }
    }
    return done;
}

}  // namespace

std::string NonRegularFile(const std::string& path) {
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        const std::string file = path + suffix;
        struct stat st {};
        // A missing file passes, and stat follows links, so a link to a regular file passes too.
        if (::stat(file.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return file + " is " + Kind(st.st_mode);
    }
    return {};
}

std::string ForeignLogReason(const std::string& path) {
    const ReadOnlyFile log(path + "-wal");
    if (!log.Open()) return {};
    const std::vector<Transaction> done = CommittedTransactions(log);
    if (done.empty()) return {};
    const ReadOnlyFile file(path);
    unsigned char header[100];
    if (!file.Read(header, sizeof header, 0)) return "there is no store file for it";
    // The 16th byte compared is the literal's terminating zero, which belongs to the format's
    // magic.
    if (std::memcmp(header, "SQLite format 3", 16) != 0) return {};
    const std::uint32_t id = BigEndian(header + kIdOffset);
    if (id == 0) return {};
    const std::uint32_t held = BigEndian(header + kCommitOffset);
    for (size_t i = 0; i < done.size(); ++i) {
        const Transaction& t = done[i];
        if (!t.hasPage1) return "a transaction in it does not name its store";
        if (t.id != id) return "it belongs to another store";
        if (i > 0 && t.commit != done[i - 1].commit + 1) return "its transactions do not follow on from each other";
    }
    // Modular: the commit number may wrap.
    if (static_cast<std::int32_t>(done.front().commit - held - 1) > 0) {
        // With the file at commit 7, a log starting at 9 gives 1 and is refused. Starting at 8
        // gives 0, and at 5 gives -3: both pass, since a log may repeat commits the file already
        // has.
        return "commits between the file and it are missing";
    }
    // With the file at 7, a log ending at 7 gives 0 and passes; ending at 6 gives -1, and
    // replaying it would take the file back.
    if (static_cast<std::int32_t>(done.back().commit - held) < 0) return "it is older than the file";
    return {};
}

}  // namespace platform::store
