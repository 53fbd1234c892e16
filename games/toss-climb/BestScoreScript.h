#pragma once
#include "platform/Engine.h"

namespace platform {
class Text;
}

namespace toss_climb {

// The menu's best height, or a single space before any best was stored.
class BestScoreScript : public platform::Behaviour {
public:
    platform::Ref<platform::Text> BestScore;

    void Start() override;
    void Update() override;
};

}  // namespace toss_climb
