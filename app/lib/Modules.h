#pragma once

namespace app {
// Registers the shell and every game module (scenes, reward rows, bridge lookups, back-key routes).
void RegisterModules();
}  // namespace app
