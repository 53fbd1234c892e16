#pragma once
#include "platform/Engine.h"

namespace shell {

// Keeps one background-music object alive across the pen and toss games' scenes; they destroy it
// through `instance` on the way back to a hub.
class BGMusic : public platform::Behaviour {
public:
    static inline platform::Ref<BGMusic> instance;
    void Awake() override;
};

}  // namespace shell
