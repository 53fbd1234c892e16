/*
 * Registers PlayBtn by name and has it open the level grid.
 */
#include "games/glass-ball/Menu.h"

namespace glass_ball {

using namespace platform;

void Menu::DeclareMethods(Methods& m) { m.Add("PlayBtn", &Menu::PlayBtn); }

void Menu::PlayBtn() { SceneManager::LoadScene("LevelSelection"); }

}  // namespace glass_ball
