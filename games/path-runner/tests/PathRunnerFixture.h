#pragma once
// The runner's tests: the shell and this game on a fresh engine, with handles on the scene's parts.
#include <string>
#include <vector>

#include "games/path-runner/CameraController.h"
#include "games/path-runner/CharacterManager1.h"
#include "games/path-runner/CharacterScroller.h"
#include "games/path-runner/CoinManager.h"
#include "games/path-runner/DailyRewardManager.h"
#include "games/path-runner/GameManager1.h"
#include "games/path-runner/Module.h"
#include "games/path-runner/PathController.h"
#include "games/path-runner/PlayerController.h"
#include "games/path-runner/ScoreManager.h"
#include "games/path-runner/SoundManager.h"
#include "games/path-runner/UIManager.h"
#include "platform/physics3d/Physics.h"
#include "platform/store/Store.h"
#include "platform/ui/UI.h"
#include "shell/testing/GameTest.h"

namespace path_runner::test {

class PathRunnerTest : public shell::testing::GameTest<&path_runner::RegisterModule> {
protected:
    static GameManager1* Manager() { return GameManager1::Instance.get(); }
    static PlayerController* Ball() { return PlayerController::Instance.get(); }
    static UIManager* Screens() { return UIManager::Instance.get(); }
    static VarnelGames::CoinManager* Coins() { return VarnelGames::CoinManager::Instance.get(); }
    static VarnelGames::ScoreManager* Scores() { return VarnelGames::ScoreManager::Instance.get(); }
    static VarnelGames::SoundManager* Sounds() { return VarnelGames::SoundManager::Instance.get(); }

    // "Gameplay" with its start run (the start screen, or play at once after a game over).
    void LoadGameplay() {
        ASSERT_TRUE(Load("Gameplay"));
        Step(2);
        ASSERT_NE(Manager(), nullptr);
        ASSERT_NE(Ball(), nullptr);
    }
    void StartPlaying() {
        LoadGameplay();
        ASSERT_TRUE(TapObject("Canvas/GameOverUI/PlayBtn"));
        Step(1);
        ASSERT_EQ(Manager()->GameState(), GameState1::Playing);
    }
    // The active tiles from near to far.
    static std::vector<PathController*> Tiles() { return Manager()->ArrangedList(); }
    // Counts the game-state events raised from now on.
    struct StateLog {
        std::vector<GameState1> seen;
        uint64_t id = 0;
        StateLog() {
            id = GameManager1::GameStateChanged().Subscribe([this](GameState1 s) { seen.push_back(s); });
        }
        ~StateLog() { GameManager1::GameStateChanged().Unsubscribe(id); }
    };
};

}  // namespace path_runner::test
