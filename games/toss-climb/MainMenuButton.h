#pragma once
#include "platform/Engine.h"

namespace toss_climb {

// The result screen's menu button: a press opens the game's menu.
class MainMenuButton : public platform::Behaviour {
public:
    void OnMouseDown() override;
};

}  // namespace toss_climb
