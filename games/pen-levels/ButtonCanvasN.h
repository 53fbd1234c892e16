#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/anim/Animator.h"
#include "platform/ui/UI.h"
#include "shell/Service.h"

namespace pen_levels {

// The level canvas: run flags, the progress bar and its stars, the menus and result panels, the
// level grid, the coin counter and the gift countdown.
class ButtonCanvasN : public platform::Behaviour {
public:
    static inline bool isActive = false;  // the main menu panel is showing (read by the back key)
    static constexpr int kLevels = 30;

    // Run.
    bool win = false, lose = false, start = false;
    platform::Ref<platform::Slider> progressBar;
    float totalNumberPath = 0;
    std::array<int, 3> startThreshold{20, 50, 80};
    std::vector<platform::Ref<platform::Animator>> stars;
    bool star1 = false, star2 = false, star3 = false;

    // Screens.
    platform::Ref<platform::Text> giftTimerText, coinText;
    std::vector<platform::Ref<platform::Text>> levelNumbers;
    float giftTimer = 0;
    platform::Ref<platform::GameObject> winPanel1, winPanel2, losePanel, mainMenuPanel, gamePanel, levelSelectionPanel,
        tutorial;
    platform::Ref<platform::GameObject> ShopVideoBtn1, ShopVideoBtn2;
    std::string unlockedSprite, lockedSprite, oneStar, twoStar, threeStar;
    std::vector<platform::Ref<platform::Button>> allLevels;  // index i = level i + 1
    platform::Ref<shell::Service> service;
    // Settings: the maker's store page, and the button that opens the gift panel once the countdown is off.
    std::string rateLink;
    platform::Ref<platform::GameObject> giftButton;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void DeclareMethods(platform::Methods& m) override;

    // Run-facing.
    void AddProgress();
    void StarAnimation();
    void SliderColor(const platform::Color& c);
    // One painted piece's share of the bar.
    float ProgressStep() const;

    // Handlers.
    void Play();
    void TutorialScreen();
    void Restart();
    void Next();
    void LevelSelection();
    void LevelSelectionBack();
    void LevelLoad(const std::string& number);
    void Backto();
    void BacktoMenu();
    void Shop();
    void Done();
    void GetWatchVideo();
    void WatchVideo() {}
    void Rate();
    void UnlockAllLevels();
    void CallShowAds();

    void GiftTimerRestart();
    void GiftTimer();
    void LevelSelectionInitialization();

    // The level number of a level scene's name ("PX12" -> 12); 0 when the name is not one.
    static int LevelOf(const std::string& sceneName);
    // Shows a panel and plays its opening state; plays the closing state and hides it after.
    static void OpenPanel(platform::GameObject* panel, const char* state = "PanelOpen");
    void ClosePanel(platform::GameObject* panel, const char* state = "PanelClose");

private:
    platform::Routine WinSequence();
    platform::Routine LoseSequence();
    platform::Routine HideAfter(platform::Ref<platform::GameObject> panel, float seconds);
    // Built once per canvas: the grid's stored keys and the level label (no strings made per frame).
    std::vector<std::string> openKeys_, starKeys_, numberTexts_;
    std::string levelLabel_;
    int shownCoins_ = -1;
};

}  // namespace pen_levels
