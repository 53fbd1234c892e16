#pragma once
#include "platform/Engine.h"

namespace glass_ball {

// The title scene's play button.
class Menu : public platform::Behaviour {
public:
    void DeclareMethods(platform::Methods& m) override;
    void PlayBtn();
};

}  // namespace glass_ball
