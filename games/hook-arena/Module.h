#pragma once

namespace hook_arena {
// Adds the hook arena to the app: its scenes ("HookEntry", "menu", "game"), templates and the hook
// bridge's video orders 31 to 34. Registering twice is harmless.
void RegisterModule();
}  // namespace hook_arena
