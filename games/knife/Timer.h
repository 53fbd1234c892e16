#pragma once
#include <functional>

#include "platform/Engine.h"

namespace knife {

// Runs a callback after a delay of game time, as a routine of the given behaviour (so it ends with it).
class Timer {
public:
    using Task = std::function<void()>;
    static inline platform::Ref<platform::Behaviour> behaviour;
    static void Schedule(platform::Behaviour* b, float delay, Task task);
};

}  // namespace knife
