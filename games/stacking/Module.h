#pragma once

namespace stacking {
// Adds the block-stacking game to the app: its scene "Game5", the ring template, sprites and clips.
// Its video and rating buttons use the shell's coin orders (video 1, rating 1). Registering twice is
// harmless.
void RegisterModule();
}  // namespace stacking
