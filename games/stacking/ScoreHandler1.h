#pragma once
#include <string>

#include "platform/Engine.h"

namespace stacking {

// The running score and the stored best; also the two counters the ball shooter shares with this game.
class ScoreHandler1 : public platform::Behaviour {
public:
    int score = 0;
    int originHighScore = 0;
    int highScore = 0;
    int specialPoints = 0;
    int numberOfGames = 0;
    std::string highScorePlayerPrefsName = "HIGHSCORE";
    std::string specialPointsPlayerPrefsName = "SPECIALPOINTS";
    std::string numberOfGamesPlayerPrefsName = "NUMBEROFGAMES";

    void Start() override;

    void increaseScore();
    void reset();
    void SaveOriginHighScore();
    void loadHighScoreFromPrefs();
    void loadSpecialPointsFromPlayerPrefs();
    void loadNumberOfGamesFromPlayerPrefs();
    void increaseSpecialPoints();
    void saveSpecialPointsToPlayerPrefs();
    void saveHighScoreToPrefs();
    void incrementNumberOfGames();
    void removeSpecialPoints(int points);

    void DeclareMethods(platform::Methods& m) override;
};

}  // namespace stacking
