#pragma once
#include <string>

#include "platform/Engine.h"
#include "platform/render/Camera.h"
#include "platform/ui/UI.h"

namespace shell {
class Service;
}

namespace cheese_tower::EndlessManager {

// The game's controller on "Game Controller _ Canvas": the state, score, best score and diamonds as
// statics the other components read and write, the five screens and their fades, the stored keys, the
// host calls and the replay. The ball, tower and shop only raise request flags; it serves them in its
// next frame.
class Game_Controller : public platform::Behaviour {
public:
    enum class GameState { MENU = 0, GAME = 1, GAMEOVER = 2, PAUSE = 3, TUTORIAL = 4, SHOP = 5 };

    static inline GameState gameState = GameState::MENU;
    static inline int SCORE = 0;
    static inline int BESTSCORE = 0;
    static inline int LASTSCORE = 0;
    static inline int COINS = 0;
    static inline bool saveTrigger = false;
    static inline bool gameoverTrigger = false;
    static inline bool gameoverTrigger1 = false;

    platform::Ref<shell::Service> service;
    platform::Ref<platform::Button> VideoBtn, CommentBtn;
    platform::Ref<platform::GameObject> backbtn;
    platform::Ref<platform::GameObject> B_Replay;
    platform::Ref<platform::GameObject> ShopVideoBtn;
    platform::Ref<platform::CanvasGroup> MENU, GAME, GAMEOVER, PAUSE, SHOP;
    int previousScore = -1, previousCoins = 0;
    bool coinsSeen_ = false;  // the loaded balance was shown once
    platform::Ref<platform::Text> ScoreText, BestScoreText, BestScoreText1, GameoverText, CoinsMenuText, CoinsGameText,
        CoinsShop, PauseBestText, MenuScoreText;
    std::string androidRateLink, facebookLink;
    bool canClick = true;
    platform::Ref<platform::Image> fadeImage;
    platform::Ref<platform::Camera> mainCamera;
    platform::Ref<platform::GameObject> shopPrefab;
    bool windowed = false;  // the share window is open; nothing reads it

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void SetMenu();
    void SetGame();
    void SetPause();
    void SetGameFromPause();
    void SetGameover();
    void SetMenuFromPause();
    void SetagainGame();
    void SetShop();
    void SetMenuFromShop();
    void BackMainBtn();
    void CloseBtn();
    void TakeScreenshot();
    void RateGame();
    void OpenFacebookLink();
    void OpenLeaderboard() {}
    void SaveScoreToLeaderboard() {}
    void ShowScreenshot() {}
    void OnButtonShareIsClosed();
    void OnButtonShareIsOpened();
    void LoadBestScore();
    void LoadCoins();
    void SaveBestScore();
    void SaveCoins();
    void UpdateTexts();
    static void EnableCG(platform::CanvasGroup* cg);
    static void DisableCG(platform::CanvasGroup* cg);

    platform::Routine GameoverCoroutine();
    platform::Routine GoToShopCoroutine();
    platform::Routine BackToMenuFromShopCoroutine();

    void DeclareMethods(platform::Methods& m) override;

    static constexpr const char* kScreenshotFile = "cheese-tower-screenshot.png";

private:
    platform::Routine FadeIn();
    platform::Routine FadeOut();
    void CaptureScreen(bool share);
    uint64_t shareOpened_ = 0, shareClosed_ = 0;
};

}  // namespace cheese_tower::EndlessManager
