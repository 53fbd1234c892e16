#include "games/water-glass/LevelCounter.h"

#include <string>

namespace water_glass {

void LevelCounter::Update() {
    int i = 0;
    for (platform::Transform* ch : transform()->children()) ch->gameObject()->setName(std::to_string(++i));
}

}  // namespace water_glass
