#pragma once

namespace path_runner {
// Adds the bouncing-path runner to the app: its scenes "Gameplay" and "Character", templates, sprites
// and clips, video order 3 (thirty of this game's coins), the bridge's lookup in "Gameplay" and its two
// back-key rows. Registering twice is harmless.
void RegisterModule();
}  // namespace path_runner
