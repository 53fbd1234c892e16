#pragma once
#include "platform/Engine.h"

namespace ragdoll_duel {

// One score star: grows, lights up and settles back.
class StarsBehaviour : public platform::Behaviour {
public:
    void DeclareMethods(platform::Methods& m) override;
    void GrowTrig();

private:
    platform::Routine G();
};

}  // namespace ragdoll_duel
