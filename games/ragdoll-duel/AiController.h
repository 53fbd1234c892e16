#pragma once
#include "platform/Engine.h"

namespace ragdoll_duel {

// The computer on player two's foot: every landing schedules one push 0 to 1.2 s later (real time).
class AiController : public platform::Behaviour {
public:
    static constexpr float kMaxDelay = 1.2f;

    void DeclareMethods(platform::Methods& m) override;
    void OnCollisionEnter2D(const platform::Collision2D& c) override;
    void OnCollisionStay2D(const platform::Collision2D& c) override;
    void OnCollisionExit2D(const platform::Collision2D& c) override;

private:
    platform::Routine JumpRandomly();
};

}  // namespace ragdoll_duel
