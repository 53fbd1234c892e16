#pragma once

namespace glass_ball {

// Scenes "Menu2", "LevelSelection" and the levels "1001" onward, the shard template, sprites and
// clips, and the back-key rows of the grid and the levels.
void RegisterModule();

}  // namespace glass_ball
