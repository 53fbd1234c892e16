#pragma once

namespace stick_bridge {
// Adds the stick-bridge game to the app: its scene "TGame3", sprites, clips, the cherry template, the
// language tables and the bridge row for video order 17 (the relive). Registering twice is harmless.
void RegisterModule();
}  // namespace stick_bridge
