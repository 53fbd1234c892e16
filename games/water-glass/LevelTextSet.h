#pragma once
#include "platform/Engine.h"

namespace water_glass {

// A level's title: "关 卡  " and the level's number.
class LevelTextSet : public platform::Behaviour {
public:
    void Start() override;
};

}  // namespace water_glass
