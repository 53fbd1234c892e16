#pragma once
#include "platform/Engine.h"

namespace hook_arena {

// Pulses a button between its start scale and `scale` times it.
class ButtonZfix : public platform::Behaviour {
public:
    float sc = 1;
    float startSc = 1;
    int step = 1;
    float scale = 0;
    float speed = 0;
    void Start() override;
    void Update() override;
};

}  // namespace hook_arena
