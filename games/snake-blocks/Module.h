#pragma once

namespace snake_blocks {
// Adds the snake-and-blocks game to the app: the scene "Snake", its templates, sprites and clips, the
// video orders 8 (revive) and 9 (coins), the bridge's "Snake" lookups and the scene's two back routes.
// Registering twice is harmless.
void RegisterModule();
}  // namespace snake_blocks
