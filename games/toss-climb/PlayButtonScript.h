#pragma once
#include "platform/Engine.h"

namespace toss_climb {

// The menu's pulsing play button: a press fades the screen out and opens the play scene.
class PlayButtonScript : public platform::Behaviour {
public:
    void Start() override;
    void OnMouseDown() override;
    void DeclareMethods(platform::Methods& m) override;
    platform::Routine grow();
    platform::Routine fadeandchange();
};

}  // namespace toss_climb
