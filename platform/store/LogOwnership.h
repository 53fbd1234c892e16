#pragma once

#include <string>

namespace platform::store {

// The files SQLite keeps beside a store: anything there that is not a regular file (a fifo, a folder,
// a device) would block or break its open. The first such path with what it is, or empty.
std::string NonRegularFile(const std::string& path);

// SQLite replays whatever log lies beside a file. Every transaction this store commits writes page 1,
// whose header carries the store's id (application id, set when the file is made) and the number of
// the commit (user version), so a log is provably the file's own when each of its committed
// transactions names the file's id and they follow on, without a gap, from the commit the file holds.
// Returns why the log beside `path` is not provably its own, or empty when it is, when there is no
// committed transaction in it, or when nothing can tell: a file that names no store (made before the
// id) or whose header is not a store's (the open finds it damaged and moves it aside with its log).
std::string ForeignLogReason(const std::string& path);

}  // namespace platform::store
