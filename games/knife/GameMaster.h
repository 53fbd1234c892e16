#pragma once
#include "platform/Engine.h"

namespace knife {

// The persistent master object of the knife scenes; gone once another game or hub is active.
class GameMaster : public platform::Behaviour {
public:
    static inline platform::Ref<GameMaster> instance;
    void Awake() override;
    void Update() override;
};

}  // namespace knife
