#pragma once
#include "platform/Engine.h"

namespace platform {
class Text;
}

namespace toss_climb {

// The stored best on the result screen; a single space during play.
class HighScoreOnPombletossscene : public platform::Behaviour {
public:
    platform::Ref<platform::Text> BestScore;

    void Start() override;
    void Update() override;
};

}  // namespace toss_climb
