#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/host/Bridge.h"

namespace platform::headless {

struct EngineOptions {
    std::optional<uint64_t> seed;           // none: a seed from the system's entropy source
    std::string storeFile;                  // empty: an in-memory store (tests)
    std::shared_ptr<host::Bridge> host;     // empty: a fresh scripted host
    std::function<void()> registerModules;  // scenes and game modules; may be empty
};

// Start-up shared by both front ends and the tests: frame hooks (input snapshot, store commit, once
// per process), the random seed, the store, the host and the modules.
class Engine {
public:
    // False when the store file could not be opened (the store then runs in memory).
    static bool Init(const EngineOptions& options);
    // Commits and closes the store; values stay readable.
    static void Shutdown();
    static uint64_t seed() { return seed_; }

private:
    static inline uint64_t seed_ = 0;
};

}  // namespace platform::headless
