#pragma once
#include <memory>
#include <string>
#include <vector>

#include "games/path-runner/CameraController.h"
#include "games/path-runner/CoinController.h"
#include "games/path-runner/FadingGroundController.h"
#include "games/path-runner/GameState1.h"
#include "games/path-runner/PathController.h"
#include "platform/Engine.h"
#include "platform/render/Texture2D.h"

namespace path_runner {

// The run's manager: the game state and its event, the starting path, the path's growing spread,
// delayed scene loads, the colour wave and the pools the path's pieces come from.
class GameManager1 : public platform::Behaviour {
public:
    static inline platform::Ref<GameManager1> Instance;
    static platform::Event<GameState1>& GameStateChanged();
    // True after every game over; the restart, back-to-start and shop buttons clear it.
    static inline bool isRestart = false;

    // Settings.
    int pathSpace = 5;
    int groundNumber = 10;
    float originalXPathDistance = 1;
    float maxXPathDistance = 4;
    float xPathDistanceIncreaseFactor = 0.1f;
    float xPathDistanceIncreaseDuration = 1;
    float normalGrowingScale = 2;
    float centerGrowingScale = 4;
    float objectFadingTime = 1;
    float colorBlendingTime = 0.5f;
    int reviveWaitTime = 3;
    int centerPointCount = 5;
    float moveToCenterTime = 1;
    float coinFrequency = 0.5f;
    float obstacleFrequency = 0.2f;
    std::vector<platform::Color> groundColors;
    platform::Ref<CameraController> camControl;
    platform::Ref<platform::GameObject> groundPrefab, firstGround, fadingGroundPrefab, coinPrefab, obstaclePrefab,
        coinExplodePrefab;

    // Run state.
    float GroundBottomPosition() const { return groundBottomPosition_; }
    bool IsRevived() const { return isRevived_; }
    GameState1 gameState = GameState1::GameOver;
    std::vector<platform::Ref<PathController>> listPathControl;
    std::vector<platform::Ref<FadingGroundController>> listFadingGroundControl;
    std::vector<platform::Ref<CoinController>> listCoinControl;
    std::vector<platform::Ref<platform::GameObject>> listObstacle;
    std::vector<platform::Ref<platform::GameObject>> listCoinExplode;
    float currentZPos = 0;
    int previousColorIndex = 0;
    float xPathDistance = 0;

    GameState1 GameState() const { return gameState; }
    void SetGameState(GameState1 s);

    void PrepareGame();
    void PlayGame();
    void GameOver();
    void Revive();
    void SetContinueGame();
    void LoadScene(const std::string& sceneName, float delay);
    void ChangeGroundsColor();
    // A new, empty texture of the screen's size in 32-bit ARGB.
    std::shared_ptr<platform::Texture2D> LoadedScrenshot() const;

    void CreatePath();
    void CreateFadingGround(const platform::Vector3& pos, const platform::Color& color, float scaleFactor);
    void PlayCoinExplode(const platform::Vector3& pos);
    std::vector<PathController*> ArrangedList() const;
    platform::Routine ChangingGroundColor();
    platform::Routine MovePathToCenter();

    PathController* GetPathControl();
    FadingGroundController* GetFadingGround();
    CoinController* GetCoinControl();
    platform::GameObject* GetObstacle();
    platform::GameObject* GetCoinExplode();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void DeclareMethods(platform::Methods& m) override;

private:
    platform::Routine SpreadPath();
    platform::Routine LoadAfter(std::string sceneName, float delay);
    platform::Routine CoinExplode(platform::Ref<platform::GameObject> burst);
    // Places a pooled piece (a coin or an obstacle) at a tile's side point and activates it.
    static void PutOn(platform::GameObject* piece, platform::GameObject* point);

    float groundBottomPosition_ = 0;
    bool isRevived_ = false;
};

}  // namespace path_runner
