#pragma once
#include <string>

#include "games/path-runner/GameState1.h"
#include "platform/Engine.h"
#include "platform/anim/Animator.h"
#include "platform/ui/UI.h"

namespace shell {
class Service;
}

namespace path_runner {

class RewardedCoinsController;

// The screens of "Gameplay": the start screen, the in-game panel, the revive and game-over panels, the
// timed reward button and its popup, the settings and services button groups, and the ways out.
class UIManager : public platform::Behaviour {
public:
    static inline platform::Ref<UIManager> Instance;

    platform::Ref<shell::Service> service;
    platform::Ref<platform::GameObject> gameplayUI;
    platform::Ref<platform::Text> bestScoreTxt, scoreTxt, coinsTxt;
    platform::Ref<platform::GameObject> reviveUI;
    platform::Ref<platform::Image> reviveCoverImg;
    platform::Ref<platform::GameObject> gameOverUI;
    // The run's score and the best on the game-over panel, which hides the in-game panel.
    platform::Ref<platform::GameObject> runResult;
    platform::Ref<platform::Text> runScoreTxt, runBestScoreTxt;
    platform::Ref<platform::GameObject> gameName;
    platform::Ref<platform::GameObject> playBtn, restartBtn, buttonawardBtn, backBtn, backgamestartBtn;
    platform::Ref<platform::Button> dailyRewardBtn;
    platform::Ref<platform::Text> rewardText;
    platform::Ref<platform::Button> VideoBtn, CommentBtn;
    platform::Ref<platform::GameObject> VideoBtn1;
    platform::Ref<RewardedCoinsController> rewardedCoinsControl;
    std::string settingBtns_Hide, settingBtns_Show, servicesBtns_Hide, servicesBtns_Show;
    platform::Ref<platform::Animator> settingAnim, servicesAnim;

    // Buttons.
    void PlayBtn();
    void RestartBtn(float delay);
    void BackgamestartBtn();
    void BackMainBtn();
    void CharacterBtn();
    void DailyRewardBtn();
    void ShareBtn();
    void RateAppBtn();
    void FacebookBtn();
    void ToggleSound();
    void PlayButtonSound();
    void SettingBtn();
    void BackBtn();
    void SkipReviveBtn();
    void ReviveBtn() {}
    void UpdateMuteButtons() {}

    void StartReward(float delay, int coins);
    void ShowReviveUI();
    void ShowGameOverUI();
    // The label of the reward button for a remaining time: "领取" when none is left, else h:m:s.
    static std::string RewardLabel(bool canReward, long long hours, int minutes, int seconds);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void DeclareMethods(platform::Methods& m) override;

private:
    void OnGameStateChanged(GameState1 s);
    platform::Routine RewardAfter(float delay, int coins);
    platform::Routine ReviveCountdown();
    static void Show(const platform::Ref<platform::GameObject>& go, bool on);

    uint64_t subscription_ = 0;
};

}  // namespace path_runner
