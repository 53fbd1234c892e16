#pragma once
#include "platform/Engine.h"

namespace shell {
class Service;
}

namespace ball_shooter {

// The state of the scene (menu, playing, game over), the reset and what a brick at the bottom does.
class BGameManager : public platform::Behaviour {
public:
    enum class GameState { menu = 0, game = 1, gameover = 2, shop = 3 };

    static inline platform::Ref<BGameManager> instance;
    int hideHelpLineAfterXScore = 10;
    GameState gameState = GameState::menu;
    bool oneMoreChanceUsed = false;
    platform::Ref<platform::GameObject> comment, video, CoinRelife, VideoRelife;
    platform::Ref<shell::Service> maincamera;

    void Awake() override;
    void Start() override;

    void GameOver();
    void ResetGame();
    void StartGame();

    void DeclareMethods(platform::Methods& m) override;
};

}  // namespace ball_shooter
