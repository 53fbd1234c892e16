#pragma once
#include "platform/Engine.h"

namespace stacking {

class GUIManager;
class PileContainer;
class PlayerController1;
class ScoreHandler1;

// The game's flow: start screen, play, game over, and back to a fresh pile.
class Game5Manager : public platform::Behaviour {
public:
    platform::Ref<GUIManager> guiManager;
    platform::Ref<ScoreHandler1> scoreHandler;
    platform::Ref<PlayerController1> playerController;
    platform::Ref<PileContainer> pileContainer;

    void Awake() override;
    void Start() override;

    void startGame();
    void activateMainMenu();
    void reset();
    void gameOver();

    void DeclareMethods(platform::Methods& m) override;
};

}  // namespace stacking
