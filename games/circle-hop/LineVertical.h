#pragma once
#include "platform/Engine.h"

namespace circle_hop::Pellory {

// A gate: two bars that meet across the course and slide apart once its hoop is crossed.
class LineVertical : public platform::Behaviour {
public:
    float velocity = 9;
    bool CanMoveAway = false;
    platform::Ref<platform::Transform> lineVerticalUp, lineVerticalDown;
    float lineDownPosY = 0, lineUpPosY = 0;

    // Wakes before the course clones it, so the copies start with the bars found.
    int executionOrder() const override { return -80; }
    void Awake() override;
    void Update() override;
    void SetInitial(float xPos);
};

}  // namespace circle_hop::Pellory
