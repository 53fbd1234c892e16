#pragma once
#include <string>
#include <vector>

#include "platform/Engine.h"

namespace water_glass {

// On the grid's parent: names its children "1", "2", ... in child order.
class LevelCounter : public platform::Behaviour {
public:
    void Update() override;

private:
    std::vector<std::string> numbers_;
};

}  // namespace water_glass
