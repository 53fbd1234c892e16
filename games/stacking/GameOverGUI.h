#pragma once
#include <array>

#include "platform/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "shell/Service.h"

namespace stacking {

class Game5Manager;

// The game-over screen: score, best before this game, the coin award (paid once per game), the share
// of players beaten, an interstitial, and the video and rating buttons the host allows.
class GameOverGUI : public platform::Behaviour {
public:
    platform::Ref<shell::Service> service;
    platform::Ref<Game5Manager> gameManager;
    platform::Ref<platform::GameObject> RankScore, TotalRankScore;
    platform::Ref<platform::Text> AwardText, RankText;
    bool getedAward = false;
    platform::Ref<platform::Button> VideoBtn, CommentBtn;
    std::array<float, 5> periodBasedScore{0, 72, 80, 90, 99.2f};
    std::array<float, 5> periodUpLimit{0, 0.72f, 0.8f, 0.9f, 0.95f};
    std::array<float, 5> scoredPeriod{0, 100, 200, 500, 1000};
    float RankPercent = 0;

    void Start() override;
    void OnEnable() override;

    void ShowBeyond();
    void OnRetryButtonClick();
    void OnBackButtonClick();

    void DeclareMethods(platform::Methods& m) override;

private:
    int Score() const;
};

}  // namespace stacking
