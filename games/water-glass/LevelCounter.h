#pragma once
#include "platform/Engine.h"

namespace water_glass {

// On the grid's parent: names its children "1", "2", ... in child order.
class LevelCounter : public platform::Behaviour {
public:
    void Update() override;
};

}  // namespace water_glass
