#pragma once
#include "platform/Engine.h"

namespace toss_climb {

// The result banner slides in from the left.
class MoveDash : public platform::Behaviour {
public:
    void Start() override;
};

}  // namespace toss_climb
