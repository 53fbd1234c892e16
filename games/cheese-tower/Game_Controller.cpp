/*
 * Drives the game's screens and keeps the score, best score and coin balance. Buttons call the Set
 * methods, which change gameState and switch the panels, while other classes only write the static
 * counters and triggers that Update polls. canClick locks most of the transitions: a game over or
 * a shop fade clears it, and the coroutine that finishes the transition sets it again. A replay
 * goes through GameoverCoroutine, which resets the score and asks the ball, camera and tower to
 * reset themselves.
 */
#include "games/cheese-tower/Game_Controller.h"

#include "games/cheese-tower/AdManager.h"
#include "games/cheese-tower/Camera_Behavior.h"
#include "games/cheese-tower/Cheese_Spawner.h"
#include "games/cheese-tower/Perfect_Sounds_Manager.h"
#include "games/cheese-tower/Player_Controller.h"
#include "platform/services/Services.h"
#include "platform/store/Store.h"
#include "shell/GlobalValue.h"
#include "shell/Service.h"

namespace cheese_tower::EndlessManager {

using namespace platform;

namespace {
void Show(const Ref<GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
}  // namespace

void Game_Controller::Start() {
    // Statics outlive the scene: a visit left mid-run must not leave the next one latched on game over,
    // with a stale score that builds an all-enemy tower, or with requests for objects now gone.
    gameoverTrigger = gameoverTrigger1 = saveTrigger = false;
    SCORE = 0;
    Player_Controller::cheeseCombo = 0;
    Player_Controller::resetTrigger = false;
    Cheese_Spawner::resetTrigger = false;
    Camera_Behavior::resetCamera = false;
    Perfect_Sounds_Manager::playPerfectSoundTrigger = false;

    if (GameObject* cam = GameObject::Find("Main Camera")) service = cam->GetComponent<shell::Service>();
    // Both values must be loaded before the first Update. That pass takes the balance as its
    // baseline, so a later load would count as a change and be written back.
    LoadBestScore();
    LoadCoins();
    SetMenu();
    Show(B_Replay, false);
    Show(backbtn, true);
    mainCamera = Camera::main();
    if (VideoBtn) VideoBtn->gameObject()->SetActive(shell::GlobalValue::VideoAppear() == 1);
    if (CommentBtn) CommentBtn->gameObject()->SetActive(shell::GlobalValue::CommentAppear() == 1);

    // The callbacks capture this object, so the returned handles are kept and OnDestroy uses them
    // to unsubscribe before the object goes.
    shareOpened_ = Share::opened().Subscribe([this] { OnButtonShareIsOpened(); }, this);
    shareClosed_ = Share::closed().Subscribe([this] { OnButtonShareIsClosed(); }, this);
}

void Game_Controller::OnDestroy() {
    Share::opened().Unsubscribe(shareOpened_);
    Share::closed().Unsubscribe(shareClosed_);
}

void Game_Controller::Update() {
    // Comparing with the last value seen folds several score changes between two passes into one
    // refresh. The best score is raised only in memory here; pausing and game over write it to the
    // store.
    if (SCORE != previousScore) {
        // Raised before the refresh, so the texts never show a best below the score.
        if (SCORE > BESTSCORE) BESTSCORE = SCORE;
        UpdateTexts();
        previousScore = SCORE;
    }
    if (!coinsSeen_ || COINS != previousCoins) {
        UpdateTexts();
        // Stored at once: diamonds and rewards held only in memory were lost to a reload or a killed app.
        // The first pass only shows what was loaded; a stored balance below zero is a balance too.
        if (coinsSeen_) SaveCoins();
        previousCoins = COINS;
        coinsSeen_ = true;
    }
    if (gameoverTrigger) {
        // Only a run under way can end: after a replay the ball still lies on the enemy piece that ended
        // the last run until it is put back, and a fresh contact there must not open a game over on
        // the menu.
        if (gameState == GameState::GAME) SetGameover();
        // Cleared even when the game over was refused, so an old request cannot end the next run
        // as soon as it starts.
        gameoverTrigger = false;
    }
    if (saveTrigger) {
        SaveCoins();
        saveTrigger = false;
    }
}

void Game_Controller::EnableCG(CanvasGroup* cg) {
    if (!cg) return;
    cg->alpha = 1;
    cg->interactable = true;
    cg->blocksRaycasts = true;
}

// All three are switched together: with alpha alone, an invisible panel would still catch taps
// meant for the one beneath it.
void Game_Controller::DisableCG(CanvasGroup* cg) {
    if (!cg) return;
    cg->alpha = 0;
    cg->interactable = false;
    cg->blocksRaycasts = false;
}

// Does not test canClick, because GameoverCoroutine calls it while the lock is still on. It also
// puts the time scale back to 1, which matters when the player arrives from a pause.
void Game_Controller::SetMenu() {
    gameState = GameState::MENU;
    EnableCG(MENU);
    DisableCG(GAME);
    DisableCG(GAMEOVER);
    DisableCG(PAUSE);
    DisableCG(SHOP);
    Show(shopPrefab, false);
    Time::setTimeScale(1);
}

// Starts a fresh run from the menu. Unlike SetGameFromPause, it sets the score to zero, and Update
// then refreshes the texts.
void Game_Controller::SetGame() {
    if (!canClick) return;
    Show(backbtn, false);
    // An enemy met while the replay faded (its game over refused) latched the ball; a new run starts
    // unlatched, or the ball would ignore every cheese slice and rest on the first one for good.
    gameoverTrigger1 = false;
    gameState = GameState::GAME;
    EnableCG(GAME);
    DisableCG(MENU);
    DisableCG(GAMEOVER);
    DisableCG(PAUSE);
    SCORE = 0;
    Time::setTimeScale(1);
}

// Lays the pause panel over the game panel, which stays enabled. The best score is stored here, so
// it is kept even if the app is closed during the pause.
void Game_Controller::SetPause() {
    if (!canClick) return;
    gameState = GameState::PAUSE;
    EnableCG(PAUSE);
    SaveBestScore();
    UpdateTexts();
    Time::setTimeScale(0);
}

// Resumes the same run: score and combo stay as they were, and only the pause panel and the time
// scale change.
void Game_Controller::SetGameFromPause() {
    if (!canClick) return;
    gameState = GameState::GAME;
    DisableCG(PAUSE);
    Time::setTimeScale(1);
}

void Game_Controller::SetGameover() {
    // Turns away a second game over while the first is still being handled, so the ad count rises
    // once per run and the ad call is not repeated.
    if (!canClick) return;
    gameState = GameState::GAMEOVER;
    AdManager::gameoverCounter += 1;
    // With false, the picture is written to the file but no share dialog opens.
    CaptureScreen(false);
    SaveBestScore();
    SaveCoins();
    // Locks the menu, pause and shop actions from here until the end of GameoverCoroutine.
    canClick = false;
    EnableCG(GAMEOVER);
    DisableCG(GAME);
    DisableCG(PAUSE);
    DisableCG(MENU);
    Show(B_Replay, true);
    if (mainCamera)
        if (auto* bridge = mainCamera->GetComponent<shell::Service>()) bridge->CallShowAds();
}

void Game_Controller::SetMenuFromPause() {
    EnableCG(GAMEOVER);
    DisableCG(GAME);
    DisableCG(PAUSE);
    DisableCG(MENU);
    // Called directly so that the time scale is 1 again before SetagainGame starts a coroutine
    // that waits.
    SetMenu();
    SetagainGame();
}

// Leaves canClick untested: after a game over it is false, and only the coroutine started here
// sets it again, so a test would block the replay for good.
void Game_Controller::SetagainGame() {
    gameoverTrigger1 = false;
    Show(B_Replay, false);
    Show(backbtn, true);
    StartRoutine(GameoverCoroutine());
}

void Game_Controller::SetShop() {
    if (!canClick) return;
    StartRoutine(GoToShopCoroutine());
}

void Game_Controller::SetMenuFromShop() {
    if (!canClick) return;
    StartRoutine(BackToMenuFromShopCoroutine());
}

void Game_Controller::BackMainBtn() { SceneManager::LoadScene("Mainmenu"); }
void Game_Controller::CloseBtn() { SceneManager::LoadScene("Main"); }

void Game_Controller::CaptureScreen(bool share) {
    // One file, overwritten by each capture.
    Ref<Game_Controller> self(this);
    // The callback runs later, when a scene change may have removed this object. It therefore
    // holds a Ref and tests it before sharing; the file is written either way.
    Screenshot::CaptureAtEndOfFrame(kScreenshotFile, [self, share](bool ok, const std::string& path) {
        if (!ok) {
            Log::Warn("Game_Controller: the screenshot could not be written");
            return;
        }
        if (share && self) Share::Image(path);
    });
}

void Game_Controller::TakeScreenshot() { CaptureScreen(true); }
void Game_Controller::RateGame() { WebLink::Open(androidRateLink); }
void Game_Controller::OpenFacebookLink() { WebLink::Open(facebookLink); }
void Game_Controller::OnButtonShareIsClosed() { Log::Info("Share button closed"); }
void Game_Controller::OnButtonShareIsOpened() { windowed = true; }

void Game_Controller::LoadBestScore() { BESTSCORE = Store::GetInt("BESTSCORE", 0); }
void Game_Controller::LoadCoins() { COINS = Store::GetInt("COINS", 0); }
void Game_Controller::SaveBestScore() { Store::SetInt("BESTSCORE", BESTSCORE); }
void Game_Controller::SaveCoins() { Store::SetInt("COINS", COINS); }

// Brings every label in line with the current values and skips labels that are not assigned. It
// only reads the best score, so a caller must raise BESTSCORE first.
void Game_Controller::UpdateTexts() {
    if (ScoreText) ScoreText->text = std::to_string(SCORE);
    if (BestScoreText) BestScoreText->text = std::to_string(BESTSCORE);
    // Copies the finished text, so the main best-score label has to be written before its copies.
    if (BestScoreText1 && BestScoreText) BestScoreText1->text = BestScoreText->text;
    LASTSCORE = SCORE;
    if (GameoverText) GameoverText->text = std::to_string(LASTSCORE);
    if (PauseBestText && BestScoreText) PauseBestText->text = BestScoreText->text;
    if (MenuScoreText) {
        if (SCORE >= 1) {
            MenuScoreText->gameObject()->SetActive(true);
            MenuScoreText->text = std::to_string(SCORE - 1);
        } else {
            MenuScoreText->gameObject()->SetActive(false);
            MenuScoreText->text.clear();
        }
    }
    const std::string coins = std::to_string(COINS);
    if (CoinsGameText) CoinsGameText->text = coins;
    if (CoinsMenuText) CoinsMenuText->text = coins;
    if (CoinsShop) CoinsShop->text = coins;
}

// Steps of 0.04 take a clear image to opaque in about 25 passes, at least 0.125 seconds of
// waiting. The clamp stops alpha at exactly 1, which ends the loop. Without an image it finishes
// at once and the transition goes on.
Routine Game_Controller::FadeIn() {
    while (fadeImage && fadeImage->color.a < 1) {
        fadeImage->color.a = std::min(1.0f, fadeImage->color.a + 0.04f);
        co_await WaitForSeconds{0.005f};
    }
}

// The reverse of FadeIn, clamped at 0. An image that is already clear needs no pass at all.
Routine Game_Controller::FadeOut() {
    while (fadeImage && fadeImage->color.a > 0) {
        fadeImage->color.a = std::max(0.0f, fadeImage->color.a - 0.04f);
        co_await WaitForSeconds{0.005f};
    }
}

// Leaves the last screen up for half a second, then returns to the menu and resets the world. The
// buttons are released only after the fade.
Routine Game_Controller::GameoverCoroutine() {
    co_await WaitForSeconds{0.5f};
    SetMenu();
    // Zeroed before the tower is asked to reset, because the spawner picks enemy slices by score
    // and would otherwise rebuild the tower from them.
    SCORE = 0;
    Player_Controller::resetTrigger = true;
    // Only a request: the camera and the tower act on their flags in their own Update.
    Camera_Behavior::resetCamera = true;
    Cheese_Spawner::resetTrigger = true;
    co_await FadeOut();
    canClick = true;
}

// Locks the buttons for the whole transition and swaps the panels between the two fades, while the
// image covers the screen, so the change itself is not seen.
Routine Game_Controller::GoToShopCoroutine() {
    canClick = false;
    co_await FadeIn();
    gameState = GameState::SHOP;
    Show(shopPrefab, true);
    Show(ShopVideoBtn, shell::GlobalValue::VideoAppear() == 1);
    EnableCG(SHOP);
    DisableCG(GAME);
    DisableCG(GAMEOVER);
    DisableCG(PAUSE);
    DisableCG(MENU);
    co_await FadeOut();
    canClick = true;
}

// Mirrors GoToShopCoroutine. The shop object is switched off while the screen is covered, and the
// lock opens only after the fade, so a quick tap cannot start a run halfway through.
Routine Game_Controller::BackToMenuFromShopCoroutine() {
    canClick = false;
    co_await FadeIn();
    gameState = GameState::MENU;
    Show(shopPrefab, false);
    EnableCG(MENU);
    DisableCG(GAME);
    DisableCG(GAMEOVER);
    DisableCG(PAUSE);
    DisableCG(SHOP);
    co_await FadeOut();
    canClick = true;
}

// Pairs each method with a string. Code that looks a method up by name depends on the string, so
// keep it when renaming the method.
void Game_Controller::DeclareMethods(Methods& m) {
    m.Add("SetMenu", &Game_Controller::SetMenu);
    m.Add("SetGame", &Game_Controller::SetGame);
    m.Add("SetPause", &Game_Controller::SetPause);
    m.Add("SetGameFromPause", &Game_Controller::SetGameFromPause);
    m.Add("SetGameover", &Game_Controller::SetGameover);
    m.Add("SetMenuFromPause", &Game_Controller::SetMenuFromPause);
    m.Add("SetagainGame", &Game_Controller::SetagainGame);
    m.Add("SetShop", &Game_Controller::SetShop);
    m.Add("SetMenuFromShop", &Game_Controller::SetMenuFromShop);
    m.Add("BackMainBtn", &Game_Controller::BackMainBtn);
    m.Add("CloseBtn", &Game_Controller::CloseBtn);
    m.Add("TakeScreenshot", &Game_Controller::TakeScreenshot);
    m.Add("RateGame", &Game_Controller::RateGame);
    m.Add("OpenFacebookLink", &Game_Controller::OpenFacebookLink);
    m.Add("OpenLeaderboard", &Game_Controller::OpenLeaderboard);
    m.Add("SaveScoreToLeaderboard", &Game_Controller::SaveScoreToLeaderboard);
    m.Add("ShowScreenshot", &Game_Controller::ShowScreenshot);
    m.Add("OnButtonShareIsClosed", &Game_Controller::OnButtonShareIsClosed);
    m.Add("LoadBestScore", &Game_Controller::LoadBestScore);
    m.Add("LoadCoins", &Game_Controller::LoadCoins);
    m.Add("SaveBestScore", &Game_Controller::SaveBestScore);
    m.Add("SaveCoins", &Game_Controller::SaveCoins);
    m.Add("UpdateTexts", &Game_Controller::UpdateTexts);
    m.Add("GameoverCoroutine", &Game_Controller::GameoverCoroutine);
    m.Add("GoToShopCoroutine", &Game_Controller::GoToShopCoroutine);
    m.Add("BackToMenuFromShopCoroutine", &Game_Controller::BackToMenuFromShopCoroutine);
}

}  // namespace cheese_tower::EndlessManager
