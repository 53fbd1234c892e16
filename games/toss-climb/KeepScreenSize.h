#pragma once
#include "platform/Engine.h"

namespace toss_climb {

// Grows its object with the main camera's view, about the camera's centre, so what it holds (the start
// sign and its hints) keeps its size and place on screen while the view widens over a climb.
class KeepScreenSize : public platform::Behaviour {
public:
    void Start() override;
    void LateUpdate() override;

private:
    float baseView_ = 0;
    platform::Vector3 basePos_{};
};

}  // namespace toss_climb
