#pragma once
#include "platform/Engine.h"

namespace toss_climb {

// The result screen's pulsing retry button: a press starts a new run.
class RetryBbutton : public platform::Behaviour {
public:
    void Start() override;
    void OnMouseDown() override;
    void DeclareMethods(platform::Methods& m) override;
    platform::Routine grow();
};

}  // namespace toss_climb
