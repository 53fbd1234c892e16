#pragma once
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/ui/Text.h"
#include "shell/Service.h"

namespace ragdoll_duel {

// The match score on a stage: stars, the next round, and the match end at five round wins.
class ScoringSystem : public platform::Behaviour {
public:
    static constexpr int kWinsToEnd = 5;
    static constexpr int kCoinReward = 100;
    static constexpr float kNextRoundSeconds = 2;

    platform::Ref<platform::GameObject> ButtonPlayerTwo;
    // Player one's push button's label: against the computer there is one button, and no side to name.
    platform::Ref<platform::Text> PushLabel;
    static constexpr const char* kOnePlayerPushLabel = "踢!";
    std::vector<platform::Ref<platform::GameObject>> ScoreStarsPlayerOne;
    std::vector<platform::Ref<platform::GameObject>> ScoreStarsPlayerTwo;
    std::string BlueStars;
    std::string RedStars;
    platform::Ref<platform::GameObject> P1Won, P2Won;
    platform::Ref<platform::GameObject> ContinueButton;
    platform::Ref<platform::GameObject> VideoBtn;
    platform::Ref<platform::GameObject> CoinSystemOnParty;
    bool OverWin = false;
    platform::Ref<shell::Service> kvservice;
    // What only play needs (both sides' push buttons, the tutorial): a finished match has no kick left, so
    // they go with the match end's screen, which takes their place below the fighters.
    std::vector<platform::Ref<platform::GameObject>> PlayOnly;

    void Start() override;
    void DeclareMethods(platform::Methods& m) override;

    void PlayerOneWinRound();
    void PlayerTwoWinRound();
    void NP();
    void GameEnd();

private:
    platform::Routine NewParty();
    // Round wins of one side; the stars and sprite of that side.
    void WinRound(const char* key, std::vector<platform::Ref<platform::GameObject>>& stars, const std::string& sprite,
                  bool playerOne);
    static void Star(std::vector<platform::Ref<platform::GameObject>>& stars, int index, const std::string& sprite);
};

}  // namespace ragdoll_duel
