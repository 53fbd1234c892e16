/*
 * Declares the manager of the play scene. Its fields are the templates, views and sounds set by
 * the scene, followed by the state of the current run. Circle reaches it through instance to
 * report a broken log and to fetch prefabs, and Game2Manager to redraw labels.
 */
#pragma once
#include <string>
#include <vector>

#include "games/knife/Bosses.h"
#include "games/knife/Reward1.h"
#include "platform/Engine.h"
#include "platform/audio/Audio.h"
#include "platform/ui/UI.h"

namespace shell {
class Service;
}

namespace knife {

class Circle;
class Knife;

// Drives the throw loop of the play scene: logs, knives, stages, the continue offer and the result.
class GamePlayManager : public platform::Behaviour {
public:
    // The first manager to wake takes this place; a later one leaves it alone while it is set.
    static inline platform::Ref<GamePlayManager> instance;

    platform::Ref<shell::Service> service;
    // In stage order: stage 1 uses entry 0. Entries at 4, 9, 14 and so on fall on boss stages and
    // are not used for their own stage.
    std::vector<platform::Ref<Circle>> circlePrefabs;
    std::vector<Bosses> BossPrefabs;
    platform::Ref<platform::GameObject> circleSpawnPoint;
    // Share of the screen width that the log fills once its entrance tween ends.
    float circleWidthByScreen = 0.5f;
    platform::Ref<Knife> knifePrefab;
    platform::Ref<platform::GameObject> KnifeSpawnPoint;
    float knifeHeightByScreen = 0.1f;
    platform::Ref<platform::GameObject> ApplePrefab;

    platform::Ref<platform::Text> lblScore, lblStage;
    // The last icon doubles as the boss mark.
    std::vector<platform::Ref<platform::Image>> stageIcons;
    platform::Color stageIconActiveColor = platform::Color::white();
    platform::Color stageIconNormalColor = platform::Color::gray();
    platform::Ref<platform::GameObject> bossFightStart, bossFightEnd;
    std::vector<platform::ClipPtr> bossFightStartSounds, bossFightEndSounds;

    platform::Ref<platform::GameObject> adsShowView;
    platform::Ref<platform::Image> adTimerImage;
    platform::Ref<platform::Text> adSocreLbl, coinText;
    platform::Ref<platform::Button> continueBtn;
    std::vector<std::string> continueSprite;  // [0] with the video switch on, [1] paid with coins

    platform::Ref<platform::GameObject> gameOverView;
    platform::Ref<platform::Text> gameOverSocreLbl, gameOverStageLbl, gameoverHighScore, gameOverCoinReward;
    platform::Ref<platform::GameObject> newBestScore;
    platform::ClipPtr gameOverSfx;
    platform::Ref<platform::Button> starBtn, videoBtn;

    int cLevel = 1;
    bool isDebug = false;
    // Label text with its prefix, kept from the latest boss spawn.
    std::string currentBossName;
    platform::Ref<Circle> currentCircle;
    platform::Ref<Knife> currentKnife;
    // Set by ContinuePlay and cleared by startGame, which limits a run to one continue.
    bool usedAdContinue = false;
    // Knives handed out for the current log, including the one waiting to be thrown.
    int totalSpawnKnife = 0;
    platform::RoutineHandle currentShowingAdsPopup;

    void Awake() override;
    void Start() override;
    void Update() override;
    void DeclareMethods(platform::Methods& m) override;

    void startGame();
    void setupGame();
    void NextLevel();
    void GameOver();
    void ContinuePlay();
    void UpdateLable();

    void OnShowAds();
    void CancleAdsShow();
    void OpenShop();
    void RestartGame();
    void BackToHome();
    void ShareClick();
    void SettingClick();
    void OnStarClick();
    void OnVideoClick();

    void HandleRewardBasedVideoRewarded(const Reward1&) {}
    void HandleRewardBasedVideoClosed() {}

    // True while the continue offer is on screen and can still be taken.
    bool continueOffered() const;
    bool gameOverShown() const;

private:
    platform::Routine GenerateKnife();
    platform::Routine ShowAdsPopup();
    platform::Routine BossBanner(platform::Ref<platform::GameObject> banner, std::vector<platform::ClipPtr> sounds);
    void spawnCircle();
    void showGameOverPopup();
    void AddEvents() {}
    // True from the moment the result appears; it blocks further offers and a second payout.
    bool resultShown_ = false;
};

}  // namespace knife
