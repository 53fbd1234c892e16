#include "games/water-glass/LevelCounter.h"

#include <string>

namespace water_glass {

void LevelCounter::Update() {
    // The numbers are made once; a child already carrying its number is left alone.
    size_t i = 0;
    for (platform::Transform* ch : transform()->children()) {
        if (numbers_.size() <= i) numbers_.push_back(std::to_string(i + 1));
        if (ch->gameObject()->name() != numbers_[i]) ch->gameObject()->setName(numbers_[i]);
        ++i;
    }
}

}  // namespace water_glass
