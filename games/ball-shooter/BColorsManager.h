#pragma once
#include "platform/Engine.h"

namespace ball_shooter {

// The two brick colours of the colour rule.
class BColorsManager : public platform::Behaviour {
public:
    static inline platform::Ref<BColorsManager> instance;
    platform::Color brickColorOnMaxLife = platform::Color::white();
    platform::Color brickColorOnMinLife = platform::Color::white();
    void Awake() override { instance = this; }
};

}  // namespace ball_shooter
