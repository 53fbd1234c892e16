#pragma once
#include <string>

#include "platform/core/Object.h"

namespace knife {

class Circle;

// One boss log: its banner name and its template.
struct Bosses {
    std::string Bossname;
    platform::Ref<Circle> BossPrefab;
};

}  // namespace knife
