/*
 * Holds the counters of the running game next to those that outlast it. Score and secondary score
 * live in memory, while the best score, lifetime total, points and game count are loaded on waking
 * and stored when changed.
 */
#pragma once
#include <string>

#include "platform/Engine.h"

namespace ball_shooter {

// The turn score, the best turn score, the lifetime total and the points balance, each stored.
class ScoreHandler : public platform::Behaviour {
public:
    static inline platform::Ref<ScoreHandler> instance;
    int score = 0;
    int secondaryScore = 0;
    int lifetimeScore = 0;
    int highScore = 0;
    int specialPoints = 0;
    int numberOfGames = 0;
    // These strings are the store keys; with a changed key, the value saved under the old one is
    // no longer found.
    std::string highScorePlayerPrefsName = "HIGHSCORE";
    std::string specialPointsPlayerPrefsName = "SPECIALPOINTS";
    std::string numberOfGamesPlayerPrefsName = "NUMBEROFGAMES";
    std::string lifetimeScorePlayerPrefsName = "LIFETIMESCORE";

    void Awake() override;

    void increaseScore(int valueToAdd);
    void increaseSecondaryScore(int valueToAdd);
    void increaseSpecialPoints(int valueToAdd);
    void removeSpecialPoints(int specialPointsToRemove);
    void reset();
    void incrementNumberOfGames();
    void loadHighScoreFromPrefs();
    void loadLifetimeScoreFromPrefs();
    void loadSpecialPointsFromPlayerPrefs();
    void loadNumberOfGamesFromPlayerPrefs();

    void DeclareMethods(platform::Methods& m) override;
};

}  // namespace ball_shooter
