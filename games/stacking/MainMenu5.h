#pragma once
#include "platform/Engine.h"

namespace stacking {

class Game5Manager;

// The start screen: tap to start, and the back key to the hub while it shows.
class MainMenu5 : public platform::Behaviour {
public:
    platform::Ref<Game5Manager> gameManager;
    platform::Ref<platform::GameObject> GUI, MainMenuGui, InGameGui;

    void Start() override;
    void Update() override;

    void onTapToStart();
    void Back();

    void DeclareMethods(platform::Methods& m) override;
};

}  // namespace stacking
