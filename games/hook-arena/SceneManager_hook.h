/*
 * Declares the round's state and the calls that change it. Per-player data sits in parallel
 * vectors sized together in Start, so one slot number addresses the same player in all of them.
 * Two floats, gameTimer and timerResp, hold the clocks that Update runs down.
 */
#pragma once
#include <string>
#include <vector>

#include "games/hook-arena/GameManager_hook.h"
#include "platform/Engine.h"
#include "platform/audio/Audio.h"

namespace hook_arena {

// The round: spawns both teams, counts kills, hands out the crown, runs the round clock, the
// extra-time offer and the human's respawn countdown, and works out place and gold.
class SceneManager_hook : public platform::Behaviour {
public:
    // Set in Awake; readers such as guiRankSystem test it for null before use.
    static inline platform::Ref<SceneManager_hook> _instance;

    platform::Ref<platform::GameObject> ExtraTime;
    float gameTimer = 90;
    int totalPlayers = 10;
    std::vector<std::string> names;
    std::vector<platform::Ref<platform::GameObject>> players;
    std::vector<int> scores;
    std::vector<int> skin;
    std::vector<int> team;
    platform::Ref<GameManager_hook> GM;
    std::vector<platform::Ref<platform::GameObject>> pivots1, pivots2;
    // Once true, respawns and late ClickOver presses are ignored.
    bool finished = false;
    platform::Ref<platform::GameObject> finishedPanal;
    platform::Ref<platform::GameObject> finished2;
    platform::ClipPtr bg1, bg2;
    platform::Ref<platform::GameObject> Crown;
    // Slot of the leader, -1 until the first kill; only 0 counts as a win.
    int CrownLeader = -1;
    platform::Ref<platform::GameObject> CrownLeaderObj;
    platform::Ref<platform::GameObject> t_bestScore, t_yourScore, t_timer, circleResp, t_respawn, t_place, t_gold;
    // Seconds until the human respawns, with -999 for idle.
    float timerResp = -999;
    int killCount = 0;

    void Awake() override;
    void Start() override;
    void Update() override;

    std::string GenerateNickname();
    void SetNewScore(int n, platform::GameObject* pl, bool bot);
    void RespawnTimer();
    void RespawnPlayer(int vNum);
    void LevelFinished();
    void ClickTime();
    void ClickOver();
    void ButtonReviveNow();
    void SetPlayerPlace(int num, platform::GameObject* pl, bool bot);

    void DeclareMethods(platform::Methods& m) override;

private:
    platform::GameObject* Spawn(int i, const platform::Vector3& at);
    void PlaceAndGold(bool atFinish);
    int ReadKills() const;
    void SetText(const platform::Ref<platform::GameObject>& go, const std::string& s);
};

}  // namespace hook_arena
