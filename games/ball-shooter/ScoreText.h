#pragma once
#include "platform/Engine.h"

namespace platform {
class Text;
}

namespace ball_shooter {

// The hit counter of the current game.
class ScoreText : public platform::Behaviour {
public:
    platform::Ref<platform::Text> text;
    void Awake() override;
    void Update() override;
};

}  // namespace ball_shooter
