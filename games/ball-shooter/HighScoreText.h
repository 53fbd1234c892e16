#pragma once
#include "platform/Engine.h"

namespace platform {
class Text;
}

namespace ball_shooter {

// The best hit count stored.
class HighScoreText : public platform::Behaviour {
public:
    platform::Ref<platform::Text> text;
    void Awake() override;
    void Update() override;
};

}  // namespace ball_shooter
