/*
 * Keeps the counters in memory and writes the lasting ones to the store as they change. Waking
 * loads the stored values, and later calls build on them. The points balance works differently:
 * each change starts from the stored number, so the field is just the latest copy. The scores of
 * the current game are cleared by reset and are not written under keys of their own.
 */
#include "games/ball-shooter/ScoreHandler.h"

#include "platform/core/IntMath.h"
#include "platform/store/Store.h"

namespace ball_shooter {

using platform::Store;

// The loads must come before any increase. The lifetime total is written back from memory, so
// adding 1 to the initial 0 would replace a stored 500 with 1.
void ScoreHandler::Awake() {
    instance = this;
    loadHighScoreFromPrefs();
    loadLifetimeScoreFromPrefs();
    loadSpecialPointsFromPlayerPrefs();
    loadNumberOfGamesFromPlayerPrefs();
}

void ScoreHandler::increaseScore(int valueToAdd) {
    score = platform::AddSaturated(score, valueToAdd);
    lifetimeScore = platform::AddSaturated(lifetimeScore, valueToAdd);
    Store::SetInt(lifetimeScorePlayerPrefsName, lifetimeScore);
    // A tie writes nothing: with a best of 10, reaching 10 leaves the store alone and reaching 11
    // updates it.
    if (score > highScore) {
        highScore = score;
        Store::SetInt(highScorePlayerPrefsName, highScore);
    }
}

void ScoreHandler::increaseSecondaryScore(int valueToAdd) { secondaryScore += valueToAdd; }

void ScoreHandler::increaseSpecialPoints(int valueToAdd) {
    // AddSaturated keeps a large reward within the int range instead of letting it wrap.
    specialPoints = platform::AddSaturated(Store::GetInt(specialPointsPlayerPrefsName, 0), valueToAdd);
    Store::SetInt(specialPointsPlayerPrefsName, specialPoints);
}

// The amount is widened before it is negated, because the negative of the smallest int does not
// fit in an int.
void ScoreHandler::removeSpecialPoints(int specialPointsToRemove) {
    // Based on the stored balance, as the increase is, so a reward paid elsewhere is not lost.
    specialPoints = platform::AddSaturated(Store::GetInt(specialPointsPlayerPrefsName, 0),
                                           -static_cast<long long>(specialPointsToRemove));
    Store::SetInt(specialPointsPlayerPrefsName, specialPoints);
}

// The best score, lifetime total, points and game count carry over to the next game.
void ScoreHandler::reset() {
    score = 0;
    secondaryScore = 0;
}

void ScoreHandler::incrementNumberOfGames() {
    // Counts on from the value loaded at wake-up, unlike the points, which are read again each
    // time.
    numberOfGames = platform::AddSaturated(numberOfGames, 1);
    Store::SetInt(numberOfGamesPlayerPrefsName, numberOfGames);
}

void ScoreHandler::loadHighScoreFromPrefs() { highScore = Store::GetInt(highScorePlayerPrefsName, 0); }
void ScoreHandler::loadLifetimeScoreFromPrefs() { lifetimeScore = Store::GetInt(lifetimeScorePlayerPrefsName, 0); }
void ScoreHandler::loadSpecialPointsFromPlayerPrefs() {
    specialPoints = Store::GetInt(specialPointsPlayerPrefsName, 0);
}
void ScoreHandler::loadNumberOfGamesFromPlayerPrefs() {
    numberOfGames = Store::GetInt(numberOfGamesPlayerPrefsName, 0);
}

// Makes these methods callable by name, so a name must stay in step with whatever refers to it.
void ScoreHandler::DeclareMethods(platform::Methods& m) {
    m.Add("increaseScore", &ScoreHandler::increaseScore);
    m.Add("increaseSecondaryScore", &ScoreHandler::increaseSecondaryScore);
    m.Add("increaseSpecialPoints", &ScoreHandler::increaseSpecialPoints);
    m.Add("removeSpecialPoints", &ScoreHandler::removeSpecialPoints);
    m.Add("reset", &ScoreHandler::reset);
    m.Add("incrementNumberOfGames", &ScoreHandler::incrementNumberOfGames);
}

}  // namespace ball_shooter
