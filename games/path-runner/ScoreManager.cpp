/*
 * Keeps the running score and the best one, and announces changes through static events that can
 * be subscribed to without an instance. AddScore hands a score above the best to UpdateHighScore,
 * which stores it before announcing it.
 */
#include "games/path-runner/ScoreManager.h"

#include "platform/store/Store.h"

namespace path_runner::VarnelGames {

using namespace platform;

Event<int>& ScoreManager::ScoreUpdated() {
    static Event<int> e;
    return e;
}
Event<int>& ScoreManager::BestScoreUpdated() {
    static Event<int> e;
    return e;
}

void ScoreManager::Awake() { KeepFirstAcrossLoads(Instance, this); }

void ScoreManager::OnDestroy() {
    if (Instance.get() == this) Instance = nullptr;
}

void ScoreManager::Start() {
    if (Instance.get() == this) Reset();
}

// Raises neither event, so listeners hear nothing until the next AddScore.
void ScoreManager::Reset() {
    score_ = 0;
    bestScore_ = Store::GetInt(BESTSCORE1, 0);
    hasNewBestScore_ = false;
}

void ScoreManager::AddScore(int amount) {
    score_ += amount;
    ScoreUpdated().Invoke(score_);
    if (score_ > bestScore_) {
        UpdateHighScore(score_);
        hasNewBestScore_ = true;
    } else {
        // The flag describes the latest call: with a best of 10, reaching 11 sets it and a
        // following AddScore(0) clears it.
        hasNewBestScore_ = false;
    }
}

void ScoreManager::UpdateHighScore(int newHighScore) {
    if (newHighScore <= bestScore_) return;
    bestScore_ = newHighScore;
    Store::SetInt(BESTSCORE1, bestScore_);
    BestScoreUpdated().Invoke(bestScore_);
}

}  // namespace path_runner::VarnelGames
