#pragma once
#include <array>
#include <string>

#include "platform/Engine.h"
#include "platform/ui/UI.h"

namespace glass_ball {

class GameManager3;

// A level's screens: tutorial, level label, pause, the win sequence with its stars, the stored
// progress and the ways out.
class ButtonCanvas : public platform::Behaviour {
public:
    platform::Ref<platform::GameObject> pausePanel, LevelCompletePanel, inGamePanel;
    platform::Ref<platform::GameObject> retryBtn;
    platform::Ref<platform::GameObject> Tut;
    platform::Ref<platform::GameObject> balls;
    std::array<platform::Ref<platform::GameObject>, 3> tempYellowStars, tempWhiteStars;
    platform::Ref<platform::Text> levelTxtIngame, levelTxtLvlComplete;
    platform::Ref<GameManager3> gm;
    bool soundOn = true;

    static constexpr int kFirstLevel = 1001;
    static constexpr int kChainEnd = 1100;  // the next-level chain stops before this scene
    static constexpr float kCompleteDelay = 1;
    static constexpr float kMusicVolume = 0.8f;

    void Start() override;
    void DeclareMethods(platform::Methods& m) override;

    // Buttons.
    void OnTut();
    void pauseBtn();
    void ClosePausepanel();
    void Restart();
    void Home();
    void Menu();
    void Levels();
    void Next();
    void SoundOnandOff();
    void CallShowAds();

    void FirstStep();
    void WaitWin();
    void LevelCompleted();

    // The number a scene's whole name reads as; 0 when it is not one.
    static int SceneNumber(const std::string& name);
    // The active level scene's number S.
    static int ActiveScene();
    // The stored keys of level S ("Level-1000", "Star1000" for S = 1001).
    static std::string LevelKey(int scene) { return "Level-" + std::to_string(scene - 1); }
    static std::string StarKey(int scene) { return "Star" + std::to_string(scene - 1); }

private:
    // Every way out of a level runs at the normal time scale, whatever the pause left.
    static void Leave(const std::string& scene);
    void ShowStars(int earned);
    std::string LevelLabel() const;
    int scene_ = 0;
};

}  // namespace glass_ball
