#pragma once
#include <string>

namespace knife {

// Payload of a rewarded-video event (kept for the handlers nothing subscribes).
struct Reward1 {
    std::string Type;
    double Amount = 0;
};

}  // namespace knife
