#pragma once

namespace water_glass {

// Scenes "game1MainMenu", "LevelMenu" and "1".."150", the drop template, the hint's video reward and
// the back-key rows of these scenes.
void RegisterModule();

}  // namespace water_glass
