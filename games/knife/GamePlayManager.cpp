/*
 * Runs the play scene as a loop of setup, throw and result. setupGame spawns a log for the stage
 * and starts GenerateKnife, a tap in Update throws the current knife and queues the next, and
 * Circle calls NextLevel once its log has broken. A failure goes through GameOver, which offers
 * one continue per run and otherwise shows the result and pays out coins. Score, stage and the
 * game-over flag are Game2Manager statics, so startGame has to reset them before the first setup.
 */
#include "games/knife/GamePlayManager.h"

#include "games/knife/Circle.h"
#include "games/knife/Game2Manager.h"
#include "games/knife/Knife.h"
#include "games/knife/KnifeCounter.h"
#include "games/knife/KnifeShop.h"
#include "games/knife/SettingUI.h"
#include "games/knife/SpriteIcons.h"
#include "games/knife/Timer.h"
#include "platform/core/IntMath.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/services/Services.h"
#include "platform/store/Store.h"
#include "platform/tween/Tween.h"
#include "shell/AudioController.h"
#include "shell/GlobalValue.h"
#include "shell/Service.h"

namespace knife {

using namespace platform;

namespace {
// Used both to grey out the button in ShowAdsPopup and to charge in OnShowAds, so the look and the
// price agree.
constexpr int kContinueCost = 200;
shell::AudioController* Audio() { return shell::AudioController::instance.get(); }
void ButtonSound() {
    if (auto* a = Audio()) a->PlaybtnSfx();
}
}  // namespace

void GamePlayManager::Awake() {
    Application::setTargetFrameRate(60);
    if (!instance) instance = this;
}

// Registers the methods that can be called by name. NextLevel relies on the "setupGame" entry for
// its delayed Invoke, so that text must match in both places.
void GamePlayManager::DeclareMethods(Methods& m) {
    m.Add("OnShowAds", &GamePlayManager::OnShowAds);
    m.Add("CancleAdsShow", &GamePlayManager::CancleAdsShow);
    m.Add("OpenShop", &GamePlayManager::OpenShop);
    m.Add("RestartGame", &GamePlayManager::RestartGame);
    m.Add("BackToHome", &GamePlayManager::BackToHome);
    m.Add("ShareClick", &GamePlayManager::ShareClick);
    m.Add("SettingClick", &GamePlayManager::SettingClick);
    m.Add("ContinuePlay", &GamePlayManager::ContinuePlay);
    m.Add("NextLevel", &GamePlayManager::NextLevel);
    m.Add("GameOver", &GamePlayManager::GameOver);
    m.Add("OnStarClick", &GamePlayManager::OnStarClick);
    m.Add("OnVideoClick", &GamePlayManager::OnVideoClick);
    m.Add("setupGame", &GamePlayManager::setupGame);
}

void GamePlayManager::Start() {
    startGame();
    Timer::Schedule(this, 0.1f, [] {});  // the rewarded-video event set-up, empty in this build
}

void GamePlayManager::OnStarClick() {
    if (service) service->CallComment(1);
}

void GamePlayManager::OnVideoClick() {
    if (service) service->CallVideo(1);
}

void GamePlayManager::startGame() {
    Game2Manager::setScore(0);
    Game2Manager::setStage(1);
    Game2Manager::isGameOver = false;
    usedAdContinue = false;
    resultShown_ = false;
    // Debug runs begin at cLevel. This has to come before setupGame, which picks the log from the
    // stage.
    if (isDebug) Game2Manager::setStage(cLevel);
    setupGame();
}

// Order matters: the counter and GenerateKnife both read totalKnife from the log that spawnCircle
// has just made, and the knife count must be back at 0 before the first knife is generated.
void GamePlayManager::setupGame() {
    spawnCircle();
    if (KnifeCounter* kc = KnifeCounter::intance.get()) kc->setUpCounter(currentCircle ? currentCircle->totalKnife : 0);
    totalSpawnKnife = 0;
    StartRoutine(GenerateKnife());
}

void GamePlayManager::Update() {
    // currentKnife stays on the thrown knife until GenerateKnife replaces it, so the isFire test
    // makes taps in between do nothing.
    if (currentKnife && Input::GetMouseButtonDown(0) && !currentKnife->isFire) {
        // totalSpawnKnife already includes the knife in hand, so the first throw reports 1.
        if (KnifeCounter* kc = KnifeCounter::intance.get()) kc->setHitedKnife(totalSpawnKnife);
        currentKnife->ThrowKnife();
        StartRoutine(GenerateKnife());
    }
}

Routine GamePlayManager::GenerateKnife() {
    // Wait for the thrown knife to leave the spawn point (a failed one stays until destroyed).
    while (KnifeSpawnPoint && KnifeSpawnPoint->transform()->childCount() > 0) co_await NextFrame{};
    // The scene may have changed during the wait, so the spawn point, the log and the game-over
    // flag are tested here and not before it.
    Ref<GameObject> spawn = KnifeSpawnPoint;
    if (!spawn || !currentCircle) co_return;
    // With totalKnife 5 the call after the fifth throw finds 5 >= 5 and ends without a knife.
    if (totalSpawnKnife >= currentCircle->totalKnife || Game2Manager::isGameOver) co_return;
    totalSpawnKnife += 1;
    Knife* prefab = Game2Manager::selectedKnifePrefab ? Game2Manager::selectedKnifePrefab.get() : knifePrefab.get();
    if (!prefab) co_return;
    Transform* sp = spawn->transform();
    // The knife appears 2 units below the spawn point and slides up to local y 0 in the tween
    // further down.
    GameObject* go = Instantiate(prefab->gameObject(), sp->position() - Vector3(0, 2, 0), Quat::identity, sp);
    Knife* k = go ? go->GetComponent<Knife>() : nullptr;
    if (!k) co_return;
    // The sprite is measured at scale one, then scaled to a fixed share of the screen height: a
    // height of 2 on a screen 10 units high with share 0.1 gives 10 * 0.1 / 2 = 0.5.
    go->transform()->setLocalScale(Vec::one);
    if (auto* sr = go->GetComponentInChildren<SpriteRenderer>()) {
        const float h = sr->bounds().size().y;
        if (h > 0) {
            const float s = Game2Manager::ScreenHeight() * knifeHeightByScreen / h;
            go->transform()->setLocalScale(Vector3(s, s, s));
        }
    }
    Tweens::LocalMoveY(go->transform(), 0.0f, 0.1f);
    go->setName("Knife" + std::to_string(totalSpawnKnife));
    // Set last, so a tap cannot throw a knife that is not yet fully set up.
    currentKnife = k;
}

// Picks a log template for the stage and spawns it at circleSpawnPoint. Each fifth stage draws a
// boss at random; the others up to 50 use entry stage - 1, so stage 6 takes index 5 and index 4 is
// passed over. Without a usable template it logs an error and spawns nothing.
void GamePlayManager::spawnCircle() {
    const int stage = Game2Manager::Stage();
    Circle* prefab = nullptr;
    if (stage % 5 != 0) {
        const int n = static_cast<int>(circlePrefabs.size());
        int index = stage - 1;
        // Later stages draw from index 11 upwards; the upper bound is not part of the draw.
        if (stage > 50) index = Random::Range(11, n - 1);
        if (index >= 0 && index < n) prefab = circlePrefabs[static_cast<size_t>(index)].get();
    } else if (!BossPrefabs.empty()) {
        const Bosses& b = BossPrefabs[static_cast<size_t>(Random::Range(0, static_cast<int>(BossPrefabs.size())))];
        prefab = b.BossPrefab.get();
        currentBossName = "首领 : " + b.Bossname;
        // setStage has already redrawn the labels with the former boss name, so they are drawn
        // again now that the new one is known.
        UpdateLable();
    }
    if (!prefab || !circleSpawnPoint) {
        Log::Error("knife: no log template for stage ", stage);
        return;
    }
    Transform* parent = circleSpawnPoint->transform();
    GameObject* go = Instantiate(prefab->gameObject(), parent->position(), Quat::identity, parent);
    if (!go) return;
    go->transform()->setLocalScale(Vec::one);
    float w = 1;
    // The width must be read before the log shrinks to 0.2 for its entrance. A sprite 3 units wide
    // on a screen 6 units wide with share 0.5 ends at scale 6 * 0.5 / 3 = 1.
    if (auto* sr = go->GetComponent<SpriteRenderer>()) w = sr->bounds().size().x;
    if (w <= 0) w = 1;
    go->transform()->setLocalScale(Vector3(0.2f, 0.2f, 0.2f));
    const float target = Game2Manager::ScreenWidth() * circleWidthByScreen / w;
    Tweens::Scale(go->transform(), Vector3(target, target, target), 0.3f).SetEase(Ease::OutBounce);
    currentCircle = go->GetComponent<Circle>();
}

// Clears the broken log, raises the stage and chooses the pause before the next setup. Going from
// 3 to 4 waits 0.3 seconds, 4 to 5 shows the boss start banner, and 5 to 6 the boss end banner.
void GamePlayManager::NextLevel() {
    Log::Info("Next Level");
    if (currentCircle) currentCircle->destroyMeAndAllKnives();
    const int played = Game2Manager::Stage();
    Game2Manager::setStage(played + 1);
    if (played % 5 != 0) {
        if (Game2Manager::Stage() % 5 != 0) Invoke("setupGame", 0.3f);
        else StartRoutine(BossBanner(bossFightStart, bossFightStartSounds));
    } else {
        StartRoutine(BossBanner(bossFightEnd, bossFightEndSounds));
    }
}

// Takes its arguments by value because the routine goes on after the caller has returned. The next
// setup waits until the banner is hidden again.
Routine GamePlayManager::BossBanner(Ref<GameObject> banner, std::vector<ClipPtr> sounds) {
    if (banner) banner->SetActive(true);
    if (!sounds.empty()) {
        // The draw leaves out the last clip, as the stored content expects.
        const int i = Random::Range(0, static_cast<int>(sounds.size()) - 1);
        if (auto* a = Audio()) a->PlaySingle(sounds[static_cast<size_t>(i)], 1.0f);
    }
    co_await WaitForSeconds{2.0f};
    if (banner) banner->SetActive(false);
    setupGame();
}

void GamePlayManager::UpdateLable() {
    if (lblScore) lblScore->text = std::to_string(Game2Manager::score());
    const int stage = Game2Manager::Stage();
    const int n = static_cast<int>(stageIcons.size());
    if (stage % 5 != 0) {
        if (lblStage) {
            lblStage->text = "关卡 " + std::to_string(stage);
            lblStage->color = stageIconNormalColor;
        }
        for (int i = 0; i < n; ++i) {
            Image* icon = stageIcons[static_cast<size_t>(i)].get();
            if (!icon) continue;
            icon->gameObject()->SetActive(true);
            // With five icons, stage 7 gives 7 % 5 = 2 and lights icons 0 and 1. An empty list
            // skips the loop, so the remainder is not taken with 0.
            icon->color = i < stage % n ? stageIconActiveColor : stageIconNormalColor;
        }
    } else {
        for (int i = 0; i < n; ++i) {
            Image* icon = stageIcons[static_cast<size_t>(i)].get();
            if (!icon) continue;
            const bool last = i == n - 1;
            // On a boss stage the last icon stands alone.
            icon->gameObject()->SetActive(last);
            if (last) icon->color = stageIconActiveColor;
        }
        if (lblStage) {
            lblStage->color = stageIconActiveColor;
            lblStage->text = currentBossName;
        }
    }
}

void GamePlayManager::GameOver() {
    // Set even for a repeated call, since GenerateKnife and Circle read it to stop handing out
    // knives and breaking the log.
    Game2Manager::isGameOver = true;
    if (resultShown_ || continueOffered()) return;  // one failure is handled once
    // The one continue is spent, so this failure goes straight to the result.
    if (usedAdContinue) {
        showGameOverPopup();
        return;
    }
    currentShowingAdsPopup = StartRoutine(ShowAdsPopup());
}

// The handle and the visible view are both required, so the offer ends as soon as its countdown
// stops or its view is hidden.
bool GamePlayManager::continueOffered() const {
    return !resultShown_ && currentShowingAdsPopup.running() && adsShowView && adsShowView->activeSelf();
}

bool GamePlayManager::gameOverShown() const { return resultShown_; }

// Shows the continue offer and counts it down. The fill drops by 0.01 about every 0.034 seconds,
// so the offer lasts roughly 100 * 0.034 = 3.4 seconds, then closes as if declined.
Routine GamePlayManager::ShowAdsPopup() {
    if (adsShowView) adsShowView->SetActive(true);
    if (adSocreLbl) adSocreLbl->text = std::to_string(Game2Manager::score());
    if (coinText) coinText->text = std::to_string(Store::GetInt("Coin", 0));
    if (continueBtn && continueSprite.size() >= 2) {
        if (auto* img = continueBtn->GetComponent<Image>())
            img->sprite = continueSprite[shell::GlobalValue::VideoAppear() == 1 ? 0 : 1];
        auto* looks = continueBtn->GetComponent<SpriteIcons>();
        if (looks) looks->Apply();
        // Coins short of the price: the button, its price and the balance say so before the tap does.
        const bool shortOfCoins = shell::GlobalValue::VideoAppear() != 1 && Store::GetInt("Coin", 0) < kContinueCost;
        if (auto* img = continueBtn->GetComponent<Image>())
            img->color = shortOfCoins ? Color(0.55f, 0.55f, 0.55f) : Color::white();
        const Color warning(1, 0.42f, 0.36f);
        if (looks && looks->caption) looks->caption->color = shortOfCoins ? warning : Color::white();
        if (coinText) coinText->color = shortOfCoins ? warning : Color(1, 0.85f, 0.3f);
    }
    if (auto* a = Audio()) a->PlayTimerSound();
    float fill = 1;
    if (adTimerImage) adTimerImage->setFillAmount(fill);
    while (true) {
        co_await WaitForSeconds{0.034f};
        fill -= 0.01f;
        if (adTimerImage) adTimerImage->setFillAmount(fill);
        if (fill <= 0) {
            CancleAdsShow();
            if (auto* a = Audio()) a->StopTimerSound();
            co_return;
        }
    }
}

void GamePlayManager::OnShowAds() {
    if (!continueOffered()) return;
    if (shell::GlobalValue::VideoAppear() == 1) {
        // No coins are taken and play does not resume here; that is left to ContinuePlay.
        if (service) service->CallVideo(16);
        return;
    }
    const int c = Store::GetInt("Coin", 0);
    if (c < kContinueCost) {
        if (service) service->CallShowToast("金币不足");
        return;
    }
    // Reached with the offer showing and enough coins, so a payment is followed by the continue:
    // 250 coins leave 50.
    Store::SetInt("Coin", AddSaturated(c, -static_cast<long long>(kContinueCost)));
    ContinuePlay();
}

// Resumes the run after a failure and gives the lost knife back: if the third knife failed, the
// count drops from 3 to 2 and the next one is number 3 again.
void GamePlayManager::ContinuePlay() {
    // A reward that arrives once the offer is gone (declined, timed out, or already taken) must not
    // resume play under the result panel or pay the run a second time.
    if (!continueOffered() || usedAdContinue) {
        Log::Info("knife: continue ignored, no offer showing");
        return;
    }
    if (auto* a = Audio()) {
        a->StopTimerSound();
        a->PlaybtnSfx();
    }
    usedAdContinue = true;
    // The countdown has to stop, or it would run out during play and bring up the result.
    StopRoutine(currentShowingAdsPopup);
    currentShowingAdsPopup = {};
    if (adsShowView) adsShowView->SetActive(false);
    totalSpawnKnife -= 1;
    if (totalSpawnKnife < 0) totalSpawnKnife = 0;
    if (KnifeCounter* kc = KnifeCounter::intance.get()) kc->setHitedKnife(totalSpawnKnife);
    Game2Manager::isGameOver = false;
    // The flag is cleared first because GenerateKnife ends at once while it is set. If the failed
    // knife is still at the spawn point, the GenerateKnife begun by its throw is still waiting and
    // will supply the next one, so a second is not started.
    if (KnifeSpawnPoint && KnifeSpawnPoint->transform()->childCount() == 0) StartRoutine(GenerateKnife());
}

// Serves both a declined offer and one that ran out of time.
void GamePlayManager::CancleAdsShow() {
    if (auto* a = Audio()) {
        a->StopTimerSound();
        a->PlaybtnSfx();
    }
    if (currentShowingAdsPopup.running()) StopRoutine(currentShowingAdsPopup);
    currentShowingAdsPopup = {};
    if (adsShowView) adsShowView->SetActive(false);
    showGameOverPopup();
}

void GamePlayManager::showGameOverPopup() {
    // Keeps the coins from being paid twice for one run; startGame clears the flag.
    if (resultShown_) return;
    resultShown_ = true;
    if (service) service->CallShowAds();
    if (gameOverView) gameOverView->SetActive(true);
    const int best = Game2Manager::HighScore();
    const int score = Game2Manager::score();
    // Written before the new best is stored, so the panel shows the record as it stood before this
    // run.
    if (gameoverHighScore) gameoverHighScore->text = "历史最高分：" + std::to_string(best);
    // Equalling the record also counts as a new best.
    if (score >= best) {
        Game2Manager::setHighScore(score);
        if (newBestScore) newBestScore->SetActive(true);
    } else if (newBestScore) {
        newBestScore->SetActive(false);
    }
    if (videoBtn) videoBtn->gameObject()->SetActive(shell::GlobalValue::VideoAppear() == 1);
    if (starBtn) starBtn->gameObject()->SetActive(shell::GlobalValue::CommentAppear() == 1);
    if (gameOverSocreLbl) gameOverSocreLbl->text = std::to_string(score);
    if (gameOverStageLbl) gameOverStageLbl->text = "关卡 " + std::to_string(Game2Manager::Stage());
    if (gameOverCoinReward) gameOverCoinReward->text = "获得奖励：" + std::to_string(score) + "金币";
    // Each point is worth one coin.
    Store::SetInt("Coin", AddSaturated(Store::GetInt("Coin", 0), score));
    if (auto* a = Audio()) a->PlaySingle(gameOverSfx, 1.0f);
}

void GamePlayManager::OpenShop() {
    ButtonSound();
    KnifeShop::showShop();
}

// A scene load does not reset the statics in Game2Manager; startGame does that when the new
// manager starts.
void GamePlayManager::RestartGame() {
    ButtonSound();
    SceneManager::LoadScene("TGame2");
}

void GamePlayManager::BackToHome() {
    ButtonSound();
    SceneManager::LoadScene("Home2");
}

void GamePlayManager::SettingClick() {
    ButtonSound();
    SettingUI::showUI();
}

void GamePlayManager::ShareClick() {
    ButtonSound();
    // The picture is shared from the callback, since it does not exist until the frame has ended.
    Screenshot::CaptureAtEndOfFrame("screenshot.png", [](bool ok, const std::string& path) {
        if (ok) Share::Image(path, "image/png");
    });
}

}  // namespace knife
