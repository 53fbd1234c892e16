#pragma once

namespace jump_splash {
// Adds the jump-and-splash game to the app: its scene "game2", templates, sprites and clips, the
// bridge's lookup in "game2" and its two back-key rows. Its video and rating buttons use the shell's
// coin orders (video 1, rating 1). Registering twice is harmless.
void RegisterModule();
}  // namespace jump_splash
