/*
 * Loads "KWMainMenu" on the press itself, without waiting for the release.
 */
#include "games/toss-climb/MainMenuButton.h"

namespace toss_climb {

void MainMenuButton::OnMouseDown() { platform::SceneManager::LoadScene("KWMainMenu"); }

}  // namespace toss_climb
