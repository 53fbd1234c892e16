#pragma once
#include "platform/Engine.h"
#include "platform/ui/Text.h"

namespace stacking {

class Game5Manager;

// The score label during play.
class InGameGUI : public platform::Behaviour {
public:
    platform::Ref<Game5Manager> gameManager;
    platform::Ref<platform::Text> scoreText;

    void Update() override;
};

}  // namespace stacking
