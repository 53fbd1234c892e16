#pragma once
#include "platform/Engine.h"

namespace platform {
class Text;
}
namespace shell {
class Service;
}

namespace ball_shooter {

// The revive panel: one more chance by video (order 12) or by the free coin button.
class OneMoreChanceGUI : public platform::Behaviour {
public:
    platform::Ref<shell::Service> service;
    platform::Ref<platform::Text> cointCount;

    void Start() override;

    void OnOneMoreChanceButtonClick();
    void OneMoreChance();
    void OnCoinRelifeButtonClick();
    void OnVideioRelifeButtonClick();
    void OnGameOverButtonClick();
    void Activate();
    void Deactivate();

    void DeclareMethods(platform::Methods& m) override;
};

}  // namespace ball_shooter
