#pragma once
#include "platform/Engine.h"

namespace ragdoll_duel {

// The computer on player two's foot: every landing schedules one push 0 to 1.2 s later (real time).
// A foot that stays down a kick's length after its last push (a push that fell before the foot was
// seen down only swings the legs) counts as a landing too, so the computer never stands still.
class AiController : public platform::Behaviour {
public:
    static constexpr float kMaxDelay = 1.2f;

    void DeclareMethods(platform::Methods& m) override;
    void OnCollisionEnter2D(const platform::Collision2D& c) override;
    void OnCollisionStay2D(const platform::Collision2D& c) override;
    void OnCollisionExit2D(const platform::Collision2D& c) override;

private:
    platform::Routine JumpRandomly();
    void Schedule();
    int pending_ = 0;         // pushes scheduled and not yet made
    float lastPush_ = -1e9f;  // real time of the last push made
};

}  // namespace ragdoll_duel
