#pragma once
// The duel's static state and the handlers of its home scene and mode menus. The four statics are
// header-only so that the toss game and the back-key router can read them without linking this game.
#include <string>
#include <vector>

#include "platform/Engine.h"

namespace platform {
class Image;
}

namespace ragdoll_duel {

class Global : public platform::Behaviour {
public:
    // A round is under way: pushes work and a round end may still happen.
    static inline bool GameStart = false;
    // The toss game's height score; written only there.
    static inline float Score = 0;
    // The toss game's run has ended; cleared by every start of a Global (its only reset).
    static inline bool GameOver = false;
    static inline int PlaySessionCounterBeforeShowingAds = 0;

    platform::Ref<platform::GameObject> GmCourse;
    int OurSceneNumber = 3;
    int OurPlayerNumber = 9;
    std::vector<std::string> OurScene;
    platform::Ref<platform::GameObject> SceneImage;
    platform::Ref<platform::GameObject> PlayerOneImage, PlayerTwoImage;
    std::vector<std::string> OurChar;
    platform::Ref<platform::GameObject> BuyAndPriceButton;
    platform::Ref<platform::GameObject> CantBuy;
    platform::Ref<platform::GameObject> PadLock;
    platform::Ref<platform::GameObject> PadLockP2;
    platform::Ref<platform::GameObject> CoinNumber;
    platform::Ref<platform::GameObject> CantPlay;

    void Start() override;
    void DeclareMethods(platform::Methods& m) override;

    void SetPrices();
    void NextScene();
    void PreviousScene();
    void NextPlayerOneChar();
    void PreviousPlayerOneChar();
    void NextPlayerTwoChar();
    void PreviousPlayerTwoChar();
    void Buy();
    void StartGameButton();
    void OnePlayerMode();
    void TwoPlayerMode();
    void MainMenuButton();
    void BackJovelMain();

    // Player one's shown character became owned (a purchase or the video reward): its lock and the buy
    // button go, and in the two-player menu player two's lock follows player two's choice.
    void PlayerOneUnlocked();

    // "Char" + n is stored as 1.
    static bool Owned(int character);
    static bool InModeMenu();

private:
    void ChangePlayerOne(int step);
    void ChangePlayerTwo(int step);
    void ShowSceneImage();
    void StartLocks();
    void RefreshLocks();
    static void Show(const platform::Ref<platform::GameObject>& go, bool on);
    static void ShowSprite(const platform::Ref<platform::GameObject>& go, const std::vector<std::string>& list,
                           int index);
};

}  // namespace ragdoll_duel
