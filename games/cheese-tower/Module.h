#pragma once

namespace cheese_tower {
// Adds the cheese-tower game to the app: its scene "Main" (also the hub of UI type 2), the slice
// templates, sprites and clips, video order 5 (20 diamonds), the bridge's "Main" lookup of the
// controller and the back-key row that leaves the game-over screen. Registering twice is harmless.
void RegisterModule();
}  // namespace cheese_tower
