#pragma once
#include "platform/Engine.h"

namespace toss_climb {

// Rocks its object between +10 and -10 degrees.
class RotateBody : public platform::Behaviour {
public:
    void Start() override;
    void DeclareMethods(platform::Methods& m) override;
    platform::Routine rotate();
};

}  // namespace toss_climb
