#pragma once
#include "platform/Engine.h"

namespace ragdoll_duel {

// The round end's slow motion: ease the time scale down, hold it in real time, ease it back.
// The scale and the physics step are process-wide, so the next stage keeps easing them back.
class SlowTimeHandler : public platform::Behaviour {
public:
    float MinTimeScaleToReach = 0.2f;
    float NormalTime = 1;
    bool SlowMotion = false;
    bool done = false;
    float SlowmotionTime = 1;

    void Update() override;
    void DeclareMethods(platform::Methods& m) override;

private:
    platform::Routine BackToNormalTime();
};

}  // namespace ragdoll_duel
