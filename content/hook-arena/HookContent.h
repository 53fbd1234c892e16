#pragma once

namespace hook_arena::content {
// Clips, templates and the three scenes of the hook arena ("HookEntry", "menu", "game").
void RegisterContent();
}  // namespace hook_arena::content
