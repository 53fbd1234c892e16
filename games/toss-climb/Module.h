#pragma once

namespace toss_climb {
// Adds the toss-and-climb game to the app: its scenes "KWMainMenu" and "pombletoss", the result
// templates, sprites and clips, and its two back-key cases. The game-over video button uses the shell's
// coin order (video 1). Registering twice is harmless.
void RegisterModule();
}  // namespace toss_climb
