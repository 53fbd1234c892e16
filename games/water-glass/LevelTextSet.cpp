/*
 * Writes the active scene's name after a fixed prefix, once, at the start.
 */
#include "games/water-glass/LevelTextSet.h"

#include "platform/ui/Text.h"

namespace water_glass {

void LevelTextSet::Start() {
    if (auto* t = GetComponent<platform::Text>()) t->text = "关 卡  " + platform::SceneManager::GetActiveScene().name;
}

}  // namespace water_glass
