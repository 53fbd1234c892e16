#pragma once

namespace shell {

// The shell's own part of the app: launch scenes, hubs and placeholders, the coin and rating rewards
// and the back routes of the hub scenes. Safe to call more than once.
class ShellModule {
public:
    static void Register();
};

}  // namespace shell
