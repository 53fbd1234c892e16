#pragma once
#include "platform/Engine.h"

namespace pen_levels {

// The entry scene: after `delay` seconds opens the level played last, else the first.
class PreLoad : public platform::Behaviour {
public:
    float delay = 2;

    void Start() override;

private:
    platform::Routine LoadLast();
};

}  // namespace pen_levels
