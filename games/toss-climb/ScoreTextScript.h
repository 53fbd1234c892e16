#pragma once
#include "platform/Engine.h"

namespace platform {
class Text;
}

namespace toss_climb {

// The live height in metres, once the run was started from the sign and until it ends.
class ScoreTextScript : public platform::Behaviour {
public:
    platform::Ref<platform::Text> Score;

    void Start() override;
    void Update() override;
};

}  // namespace toss_climb
