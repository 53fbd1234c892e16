#pragma once
#include <string>

#include "platform/Engine.h"

namespace path_runner::VarnelGames {

// The run's score and the stored best ("BESTSCORE1"), stored at every improvement. Kept across loads.
class ScoreManager : public platform::Behaviour {
public:
    static inline platform::Ref<ScoreManager> Instance;
    static platform::Event<int>& ScoreUpdated();
    static platform::Event<int>& BestScoreUpdated();
    static inline const std::string BESTSCORE1 = "BESTSCORE1";

    int Score() const { return score_; }
    int BestScore1() const { return bestScore_; }
    bool HasNewBestScore() const { return hasNewBestScore_; }

    void Reset();
    void AddScore(int amount);
    void UpdateHighScore(int newHighScore);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    int score_ = 0;
    int bestScore_ = 0;
    bool hasNewBestScore_ = false;
};

}  // namespace path_runner::VarnelGames
