#pragma once

namespace app {
// Registers the shell and every game module that is built (scenes in build order, reward rows, bridge
// lookups, back-key routes). Safe to call more than once. How a game joins: shell/Module.h.
void RegisterModules();
}  // namespace app
