#pragma once

namespace shell {

// The rate lock shared by the hubs: one game stays locked while the host's rating switch is on and
// the user has not rated the app yet (record slot 6).
class RateLock {
public:
    static bool Locked();
};

}  // namespace shell
