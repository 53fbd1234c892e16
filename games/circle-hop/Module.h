#pragma once

namespace circle_hop {
// Adds the circle-hopping game to the app: its scene "game3", its character templates, the bridge's
// "game3" lookups, video order 11 (100 acorns) and the two back-key rows of "game3".
// Registering twice is harmless.
void RegisterModule();
}  // namespace circle_hop
