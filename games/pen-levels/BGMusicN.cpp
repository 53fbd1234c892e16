/*
 * Marks its object to survive scene loads, then searches the tag every frame and destroys the
 * second match, one per frame.
 */
#include "games/pen-levels/BGMusicN.h"

namespace pen_levels {

using namespace platform;
using namespace platform::Mathf;

void BGMusicN::Start() { DontDestroyOnLoad(gameObject()); }

void BGMusicN::Update() {
    std::vector<GameObject*> found = GameObject::FindGameObjectsWithTag("BGMusic");
    if (found.size() > 1) Destroy(found[1]);
}

}  // namespace pen_levels
