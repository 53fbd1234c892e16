/*
 * Ends the music, then loads the "LevelSelection" scene, when the method registered as
 * "OnRedJovelGame" is called.
 */
#include "games/water-glass/GoRedJovel.h"

#include "games/water-glass/bgm.h"

namespace water_glass {

void GoRedJovel::DeclareMethods(platform::Methods& m) { m.Add("OnRedJovelGame", &GoRedJovel::OnRedJovelGame); }

void GoRedJovel::OnRedJovelGame() {
    bgm::DestroyMusic();
    platform::SceneManager::LoadScene("LevelSelection");
}

}  // namespace water_glass
