/*
 * Keeps the running score, the best score and two counters. The best and the counters are loaded
 * from the store on start. A new best is written as soon as the score passes it, and additions
 * saturate at the int limits instead of wrapping.
 */
#include "games/stacking/ScoreHandler1.h"

#include "platform/core/IntMath.h"
#include "platform/store/Store.h"

namespace stacking {

using platform::Store;

void ScoreHandler1::Start() {
    loadHighScoreFromPrefs();
    loadSpecialPointsFromPlayerPrefs();
    loadNumberOfGamesFromPlayerPrefs();
}

void ScoreHandler1::increaseScore() {
    score = platform::AddSaturated(score, 1);
    // Only a strictly higher score is stored: with a best of 2, the first two points write nothing
    // and the third stores 3.
    if (score > highScore) {
        highScore = score;
        saveHighScoreToPrefs();
    }
}

void ScoreHandler1::reset() { score = 0; }
// Must run before the score passes the best, since increaseScore overwrites highScore and the
// earlier best would be lost.
void ScoreHandler1::SaveOriginHighScore() { originHighScore = highScore; }
void ScoreHandler1::loadHighScoreFromPrefs() { highScore = Store::GetInt(highScorePlayerPrefsName, 0); }
void ScoreHandler1::loadSpecialPointsFromPlayerPrefs() {
    specialPoints = Store::GetInt(specialPointsPlayerPrefsName, 0);
}
void ScoreHandler1::loadNumberOfGamesFromPlayerPrefs() {
    numberOfGames = Store::GetInt(numberOfGamesPlayerPrefsName, 0);
}

void ScoreHandler1::increaseSpecialPoints() {
    specialPoints = platform::AddSaturated(specialPoints, 1);
    saveSpecialPointsToPlayerPrefs();
}
void ScoreHandler1::saveSpecialPointsToPlayerPrefs() { Store::SetInt(specialPointsPlayerPrefsName, specialPoints); }
void ScoreHandler1::saveHighScoreToPrefs() { Store::SetInt(highScorePlayerPrefsName, highScore); }
void ScoreHandler1::incrementNumberOfGames() {
    numberOfGames = platform::AddSaturated(numberOfGames, 1);
    Store::SetInt(numberOfGamesPlayerPrefsName, numberOfGames);
}
void ScoreHandler1::removeSpecialPoints(int points) {
    // Widened before negating, because the lowest int has no positive counterpart and negating it
    // as an int would overflow.
    specialPoints = platform::AddSaturated(specialPoints, -static_cast<long long>(points));
}

void ScoreHandler1::DeclareMethods(platform::Methods& m) {
    m.Add("increaseScore", &ScoreHandler1::increaseScore);
    m.Add("reset", &ScoreHandler1::reset);
    m.Add("SaveOriginHighScore", &ScoreHandler1::SaveOriginHighScore);
    m.Add("removeSpecialPoints", &ScoreHandler1::removeSpecialPoints);
}

}  // namespace stacking
