#pragma once
#include <vector>

#include "platform/Engine.h"

namespace platform {
class Text;
class Button;
}  // namespace platform
namespace shell {
class Service;
}

namespace ball_shooter {

// The game-over screen: the hits of the last game and the best, and the ways on.
class BGameOverGUI : public platform::Behaviour {
public:
    static inline int ScoreIndex = 0;      // brick hits of the current game
    static inline int HighScoreIndex = 0;  // not used
    platform::Ref<platform::Text> scoreText, highScoreText;
    platform::Ref<platform::Button> GetCoinButton;
    platform::Ref<shell::Service> maincamera;
    void Update() override;

    void OnPlayButtonClick();
    void OnReturnMenuGui();
    void OnBallShopClick();
    void OnVideoBtnClick();
    void OnCommentBtnClick();
    void OnGetCoinButtonClick();
    void OnShareButtonClick();
    void OnLeaderboardButtonClick();
    void Deactivate();

    void DeclareMethods(platform::Methods& m) override;
};

}  // namespace ball_shooter
