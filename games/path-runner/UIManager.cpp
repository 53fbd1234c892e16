/*
 * Switches the panels as the game state changes, refreshes the texts every frame and passes button
 * presses on to the managers. State changes arrive through a subscription held while the component
 * is enabled; the revive and game-over panels follow half a second later, invoked by method name.
 * The revive panel runs a countdown that ends in GameOver unless the panel is hidden first.
 * Managers are looked up through their Instance at the moment of use, and a missing one just skips
 * its part.
 */
#include "games/path-runner/UIManager.h"

#include "games/path-runner/CoinManager.h"
#include "games/path-runner/DailyRewardManager.h"
#include "games/path-runner/FacebookManager.h"
#include "games/path-runner/GameManager1.h"
#include "games/path-runner/RewardedCoinsController.h"
#include "games/path-runner/ScoreManager.h"
#include "games/path-runner/ShareManager.h"
#include "games/path-runner/SoundManager.h"
#include "platform/render/Camera.h"
#include "platform/services/Services.h"
#include "shell/GlobalValue.h"
#include "shell/Service.h"

namespace path_runner {

using namespace platform;
using namespace VarnelGames;

// The strings are the names methods are found by: OnGameStateChanged invokes ShowReviveUI and
// ShowGameOverUI this way. Changing a string here means changing its users too.
void UIManager::DeclareMethods(Methods& m) {
    m.Add("PlayBtn", &UIManager::PlayBtn);
    m.Add("RestartBtn", &UIManager::RestartBtn);
    m.Add("BackgamestartBtn", &UIManager::BackgamestartBtn);
    m.Add("BackMainBtn", &UIManager::BackMainBtn);
    m.Add("CharacterBtn", &UIManager::CharacterBtn);
    m.Add("DailyRewardBtn", &UIManager::DailyRewardBtn);
    m.Add("ShareBtn", &UIManager::ShareBtn);
    m.Add("RateAppBtn", &UIManager::RateAppBtn);
    m.Add("FacebookBtn", &UIManager::FacebookBtn);
    m.Add("ToggleSound", &UIManager::ToggleSound);
    m.Add("PlayButtonSound", &UIManager::PlayButtonSound);
    m.Add("SettingBtn", &UIManager::SettingBtn);
    m.Add("BackBtn", &UIManager::BackBtn);
    m.Add("SkipReviveBtn", &UIManager::SkipReviveBtn);
    m.Add("ReviveBtn", &UIManager::ReviveBtn);
    m.Add("UpdateMuteButtons", &UIManager::UpdateMuteButtons);
    m.Add("ShowReviveUI", &UIManager::ShowReviveUI);
    m.Add("ShowGameOverUI", &UIManager::ShowGameOverUI);
}

void UIManager::Show(const Ref<GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

void UIManager::Awake() {
    // The newest instance wins and the older object is destroyed. OnDestroy therefore clears
    // Instance only when it still points to itself, or the old UI would wipe out the new one's
    // entry.
    if (Instance && Instance.get() != this) Destroy(Instance->gameObject());
    Instance = this;
}

void UIManager::OnDestroy() {
    if (Instance.get() == this) Instance = nullptr;
}

void UIManager::OnEnable() {
    subscription_ = GameManager1::GameStateChanged().Subscribe([this](GameState1 s) { OnGameStateChanged(s); }, this);
}

// The handler captures a raw this, so it must not stay subscribed after the component is disabled.
void UIManager::OnDisable() { GameManager1::GameStateChanged().Unsubscribe(subscription_); }

void UIManager::Start() {
    GameObject* cam = GameObject::Find("Main Camera");
    // Stays null without a camera of that name, so every use of the field tests it.
    service = cam ? cam->GetComponent<shell::Service>() : nullptr;
    const bool video = shell::GlobalValue::VideoAppear() == 1;
    if (VideoBtn) VideoBtn->gameObject()->SetActive(video);
    Show(VideoBtn1, video);
    if (CommentBtn) CommentBtn->gameObject()->SetActive(shell::GlobalValue::CommentAppear() == 1);
    // The click handlers hold a Ref instead of a raw this, so they can test whether the UI is
    // still there.
    Ref<UIManager> self(this);
    if (VideoBtn)
        VideoBtn->onClick.AddListener([self] {
            if (self && self->service) self->service->CallVideo(1);
        });
    if (CommentBtn)
        CommentBtn->onClick.AddListener([self] {
            if (self && self->service) self->service->CallComment(1);
        });
    // RestartBtn and BackgamestartBtn clear this flag before loading, so unless it is set again
    // the next Start takes this branch and hides what belongs to a run or its end.
    if (!GameManager1::isRestart) {
        Show(gameplayUI, false);
        Show(reviveUI, false);
        if (rewardedCoinsControl) rewardedCoinsControl->gameObject()->SetActive(false);
        Show(restartBtn, false);
        Show(buttonawardBtn, false);
        Show(backgamestartBtn, false);
        if (dailyRewardBtn) dailyRewardBtn->gameObject()->SetActive(false);
    }
    if (service) service->CallUIType();
}

void UIManager::OnGameStateChanged(GameState1 s) {
    switch (s) {
        case GameState1::Playing:
            Show(gameplayUI, true);
            Show(reviveUI, false);
            Show(gameOverUI, false);
            if (rewardedCoinsControl) rewardedCoinsControl->gameObject()->SetActive(false);
            break;
        case GameState1::Revive: Invoke("ShowReviveUI", 0.5f); break;
        case GameState1::GameOver: Invoke("ShowGameOverUI", 0.5f); break;
        // Prepare switches no panel; the opening layout is the work of Start.
        case GameState1::Prepare: break;
    }
}

void UIManager::ShowGameOverUI() {
    Show(gameplayUI, false);
    Show(reviveUI, false);
    if (rewardedCoinsControl) rewardedCoinsControl->gameObject()->SetActive(false);
    Show(gameOverUI, true);
    Show(gameName, false);
    Show(playBtn, false);
    Show(backBtn, false);
    Show(restartBtn, true);
    Show(buttonawardBtn, true);
    Show(backgamestartBtn, true);
    Show(runResult, true);
    // Start may have hidden this button. Whether it can be pressed is decided separately, in
    // Update.
    if (dailyRewardBtn) dailyRewardBtn->gameObject()->SetActive(true);
    Camera* cam = Camera::main();
    // Without a main camera, or a service on it, the panel is already up and just this call is
    // dropped.
    if (auto* s = cam ? cam->GetComponent<shell::Service>() : nullptr) s->CallShowAds();
}

void UIManager::ShowReviveUI() {
    Show(reviveUI, true);
    // Filled before the routine starts, so nothing is left over from an earlier countdown.
    if (reviveCoverImg) reviveCoverImg->setFillAmount(1);
    StartRoutine(ReviveCountdown());
}

Routine UIManager::ReviveCountdown() {
    GameManager1* gm = GameManager1::Instance.get();
    const float wait = gm ? static_cast<float>(gm->reviveWaitTime) : 3.0f;
    float t = 0;
    // A wait of zero or less skips the loop, so t / wait cannot divide by zero, and the run ends
    // at once.
    while (t < wait) {
        // Hiding the panel is how the countdown is cancelled, whether by SkipReviveBtn or by a
        // return to Playing. Leaving here also skips the GameOver call below.
        if (!reviveUI || !reviveUI->activeSelf()) co_return;
        t += Time::deltaTime();
        // The cover empties as time runs: 1.5 s into a 3 s wait the fill is 0.5.
        if (reviveCoverImg) reviveCoverImg->setFillAmount(Mathf::Lerp(1, 0, t / wait));
        co_await NextFrame{};
    }
    Show(reviveUI, false);
    // Fetched again, since many frames may have passed and the pointer taken at the start may be
    // stale.
    if (GameManager1* m = GameManager1::Instance.get()) m->GameOver();
}

std::string UIManager::RewardLabel(bool canReward, long long hours, int minutes, int seconds) {
    if (canReward) return "领取";
    // The parts are not padded: one hour, two minutes and three seconds read 1:2:3.
    return std::to_string(hours) + ":" + std::to_string(minutes) + ":" + std::to_string(seconds);
}

void UIManager::Update() {
    ScoreManager* score = ScoreManager::Instance.get();
    CoinManager* coins = CoinManager::Instance.get();
    const std::string run = std::to_string(score ? score->Score() : 0);
    const std::string best = std::to_string(score ? score->BestScore1() : 0);
    if (scoreTxt) scoreTxt->text = run;
    if (coinsTxt) coinsTxt->text = std::to_string(coins ? coins->Coins() : 0);
    if (bestScoreTxt) bestScoreTxt->text = best;
    if (runScoreTxt) runScoreTxt->text = run;
    if (runBestScoreTxt) runBestScoreTxt->text = best;
    DailyRewardManager* reward = DailyRewardManager::Instance.get();
    // The score and coin texts are done by now; without a reward manager the label and button keep
    // their last state.
    if (!reward) return;
    const TimeSpan left = reward->TimeUntilNextReward();
    // Due from exactly zero on. The same value drives the label and the button, so the two agree.
    const bool can = left.ticks <= 0;
    if (rewardText) rewardText->text = RewardLabel(can, left.Hours(), left.Minutes(), left.Seconds());
    if (dailyRewardBtn) dailyRewardBtn->setInteractable(can);
}

void UIManager::PlayBtn() {
    Show(playBtn, false);
    Show(backBtn, false);
    Show(gameOverUI, false);
    // The in-game panel is not shown here; OnGameStateChanged does that once the state becomes
    // Playing.
    if (GameManager1* gm = GameManager1::Instance.get()) gm->PlayGame();
}

void UIManager::RestartBtn(float delay) {
    GameManager1::isRestart = false;
    // Reloads whichever scene is active and leaves the delay to the game manager. Without a
    // manager nothing loads, though the flag is already cleared.
    if (GameManager1* gm = GameManager1::Instance.get()) gm->LoadScene(SceneManager::GetActiveScene().name, delay);
}

void UIManager::BackgamestartBtn() {
    GameManager1::isRestart = false;
    SceneManager::LoadScene("Gameplay");
}

void UIManager::BackMainBtn() {
    if (service) service->CallUIType();
    // Outside the service test, so the menu opens even when no service was found.
    SceneManager::LoadScene(shell::GlobalValue::UITpyeAppear() == 1 ? "Mainmenu" : "Mainmenu1");
}

void UIManager::CharacterBtn() {
    if (GameManager1* gm = GameManager1::Instance.get()) gm->LoadScene("Character", 0.5f);
}

void UIManager::DailyRewardBtn() {
    DailyRewardManager* reward = DailyRewardManager::Instance.get();
    if (!reward) return;
    // Precondition: the reward is due. Update makes the button interactable only then, and this
    // method does not ask again.
    reward->ResetNextRewardTime();
    // Drawn once and used for both the payment and the popup, so the number counted out matches
    // the coins added.
    const int coins = reward->GetRandomReward();
    // Paid in full now: the popup only counts, so leaving the scene mid-count loses nothing.
    if (CoinManager* c = CoinManager::Instance.get()) c->AddCoins(coins);
    StartReward(0.5f, coins);
}

void UIManager::StartReward(float delay, int coins) { StartRoutine(RewardAfter(delay, coins)); }

Routine UIManager::RewardAfter(float delay, int coins) {
    co_await WaitForSeconds{delay};
    // Tested after the wait, because the popup may have gone in the meantime.
    if (!rewardedCoinsControl) co_return;
    // Start, Playing and the game-over panel all switch the popup off, so it has to be switched on
    // before its count begins.
    rewardedCoinsControl->gameObject()->SetActive(true);
    rewardedCoinsControl->StartReward(coins);
}

void UIManager::ShareBtn() {
    if (ShareManager* s = ShareManager::Instance.get()) s->ShareScreenshotWithText();
}

void UIManager::RateAppBtn() {
    // The link is ShareManager's private copy, taken in its Awake, so later changes to the public
    // appUrl do not reach this button.
    if (ShareManager* s = ShareManager::Instance.get()) WebLink::Open(s->AppUrl());
}

void UIManager::FacebookBtn() {
    if (FacebookManager* f = FacebookManager::Instance.get()) f->FacebookShare();
}

void UIManager::ToggleSound() {
    if (SoundManager* s = SoundManager::Instance.get()) s->ToggleMute();
}

void UIManager::PlayButtonSound() {
    if (SoundManager* s = SoundManager::Instance.get()) s->PlaySound(s->button, true, 1);
}

void UIManager::SettingBtn() {
    // The two groups move in opposite directions, and BackBtn plays the reverse pair, so change
    // both methods together.
    if (settingAnim) settingAnim->Play(settingBtns_Show);
    if (servicesAnim) servicesAnim->Play(servicesBtns_Hide);
}

void UIManager::BackBtn() {
    if (settingAnim) settingAnim->Play(settingBtns_Hide);
    if (servicesAnim) servicesAnim->Play(servicesBtns_Show);
}

void UIManager::SkipReviveBtn() {
    // Needed besides the GameOver call: with the panel left active, ReviveCountdown would run out
    // and call GameOver a second time.
    Show(reviveUI, false);
    if (GameManager1* gm = GameManager1::Instance.get()) gm->GameOver();
}

}  // namespace path_runner
