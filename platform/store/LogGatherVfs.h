#pragma once

namespace platform::store {

// The name of the store's VFS: the default one, with a transaction's log writes gathered into one
// write per commit.
const char* StoreVfs();

}  // namespace platform::store
