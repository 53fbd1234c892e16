#pragma once

namespace knife {
// Adds the knife game to the app: its scenes and templates, and the bridge rows for video orders 16
// (continue) and 20 (50 apples). Registering twice is harmless.
void RegisterModule();
}  // namespace knife
