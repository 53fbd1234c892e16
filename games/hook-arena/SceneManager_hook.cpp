/*
 * Runs one round from spawn to result. Start sizes parallel per-slot arrays, with slot 0 for the
 * human, and tries to spawn a fighter for each slot. Kills reported to SetNewScore may move the
 * crown, and CrownLeader then decides win or loss in PlaceAndGold. Update drives two clocks, the
 * round time and the human's respawn countdown; when the round time is used up it either opens the
 * extra-time panel or sets finished and calls LevelFinished. Results are left in Store keys such
 * as winlose, progress and Gold.
 */
#include "games/hook-arena/SceneManager_hook.h"

#include "games/hook-arena/CameraMovement.h"
#include "games/hook-arena/Controll.h"
#include "games/hook-arena/GameManager_hook.h"
#include "games/hook-arena/Metrica.h"
#include "games/hook-arena/Nicknames.h"
#include "games/hook-arena/textRespawn.h"
#include "platform/core/IntMath.h"
#include "platform/store/Store.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/GlobalValue.h"
#include "shell/Service_hook.h"
#include "shell/TextParse.h"

namespace hook_arena {

using namespace platform;

namespace {
shell::Service_hook* Bridge() {
    GameObject* cam = GameObject::Find("Main Camera");
    return cam ? cam->GetComponent<shell::Service_hook>() : nullptr;
}
GameObject* FindObj(const std::string& name) { return GameObject::Find(name); }
void SetTextOf(GameObject* go, const std::string& s) {
    if (!go) return;
    if (auto* t = go->GetComponent<Text>()) t->text = s;
}
}  // namespace

void SceneManager_hook::Awake() { _instance = this; }

void SceneManager_hook::SetText(const Ref<GameObject>& go, const std::string& s) { SetTextOf(go.get(), s); }

void SceneManager_hook::Start() {
    Store::SetInt("level_count", AddSaturated(Store::GetInt("level_count"), 1));
    // These values stand until PlaceAndGold overwrites them, so a round abandoned before that
    // reads as left with no progress.
    Store::SetString("winlose", "leave");
    Store::SetInt("progress", 0);

    int r = Random::Range(0, 100);
    if (auto* src = GetComponent<AudioSource>()) {
        src->setClip(r >= 50 ? bg1 : bg2);
        src->setLoop(true);
        src->Play();
    }
    if (Metrica* m = Metrica::Find()) m->level_start(1, "01_summer", Store::GetInt("level_count"));

    timerResp = -999;
    Time::setTimeScale(1);

    // A negative total becomes 0 here, since assign would turn it into a huge unsigned size.
    const int n = totalPlayers > 0 ? totalPlayers : 0;
    names.assign(n, "");
    players.assign(n, nullptr);
    scores.assign(n, 0);
    skin.assign(n, 0);
    team.assign(n, 0);
    GameObject* gmObj = FindObj("GameManager");
    GM = gmObj ? gmObj->GetComponent<GameManager_hook>() : nullptr;
    circleResp = FindObj("circleResp");
    t_respawn = FindObj("t_respawn");
    t_bestScore = FindObj("t_bestScore");
    t_yourScore = FindObj("t_yourScore");
    t_timer = FindObj("t_timer");
    t_place = FindObj("t_place");
    t_gold = FindObj("t_gold");

    if (!GM) return;
    // The crown waits at height 999, out of sight, until someone leads.
    if (GM->Crown) Crown = Instantiate(GM->Crown.get(), Vector3(0, 999, 0), transform()->rotation());
    CrownLeader = -1;

    pivots1.clear();
    pivots2.clear();
    for (GameObject* p : GameObject::FindGameObjectsWithTag("Pivot1")) pivots1.emplace_back(p);
    for (GameObject* p : GameObject::FindGameObjectsWithTag("Pivot2")) pivots2.emplace_back(p);
    // Without pivots or skins nobody is spawned, and every entry of players stays null.
    if (pivots1.empty() || pivots2.empty() || GM->Skins.empty()) return;

    const int skins = static_cast<int>(GM->Skins.size());
    const int p1 = static_cast<int>(pivots1.size()), p2 = static_cast<int>(pivots2.size());
    for (int i = 0; i < n; ++i) {
        std::string nickname = GenerateNickname();
        GameObject* fighter = nullptr;
        // With the default 10 players, slots 0 to 4 form team 1 and slots 5 to 9 team 2; an odd
        // total gives team 2 the extra fighter. Team 1 draws from the first half of its pivots and
        // team 2 from the second half of its own: of 8 pivots, 0 to 3 and 4 to 7.
        if (i < n / 2) {
            team[i] = 1;
            GameObject* at = pivots1[Random::Range(0, p1 / 2)].get();
            Vector3 pos = at ? at->transform()->position() : Vector3(0, 0, -18);
            if (i == 0) {
                // A stored skin out of range (an older install, a hand-edited store) wears skin 0.
                int s = Store::GetInt("CurSkin");
                skin[i] = s >= 0 && s < skins ? s : 0;
                fighter = Spawn(i, pos);
                if (fighter) {
                    if (GameObject* cam = FindObj("Main Camera"))
                        if (auto* follow = cam->GetComponent<CameraMovement>()) follow->hero = fighter;
                    // The human plays under the stored name, replacing the generated one before it
                    // is copied to the fighter and to names.
                    nickname = Store::GetString("Nickname");
                    if (GM->playerCircle) Instantiate(GM->playerCircle.get(), fighter->transform(), false);
                }
            } else {
                skin[i] = Random::Range(0, skins);
                fighter = Spawn(i, pos);
                if (fighter)
                    if (auto* c = fighter->GetComponent<Controll>()) {
                        c->Bot = true;
                        c->team = 1;
                    }
            }
        } else {
            team[i] = 2;
            skin[i] = Random::Range(0, skins);
            GameObject* at = pivots2[Random::Range(p2 / 2, p2)].get();
            Vector3 pos = at ? at->transform()->position() : Vector3(0, 0, 40);
            fighter = Spawn(i, pos);
            if (fighter)
                if (auto* c = fighter->GetComponent<Controll>()) {
                    c->Bot = true;
                    c->team = 2;
                }
        }
        if (fighter)
            if (auto* c = fighter->GetComponent<Controll>()) {
                // Slot and name are set before StartSettings runs, here and in RespawnPlayer; keep
                // that order.
                c->num = i;
                c->names = nickname;
                c->StartSettings();
            }
        players[i] = fighter;
        names[i] = nickname;
    }
}

// The caller must have filled skin[i] first. Returns null for a missing manager, a skin out of
// range or an empty skin entry, and both callers test for it.
GameObject* SceneManager_hook::Spawn(int i, const Vector3& at) {
    if (!GM || skin[i] < 0 || skin[i] >= static_cast<int>(GM->Skins.size()) || !GM->Skins[skin[i]]) return nullptr;
    return Instantiate(GM->Skins[skin[i]].get(), at, transform()->rotation());
}

std::string SceneManager_hook::GenerateNickname() {
    const auto& list = Nicknames();
    const int count = static_cast<int>(list.size());
    std::string name = list[Random::Range(0, count)];
    // Only one redraw is made, so a clash with the human's name becomes rare rather than
    // impossible. Two bots may share a name.
    if (name == Store::GetString("Nickname")) name = list[Random::Range(0, count)];
    return name;
}

// Credits one kill to slot n, then works out the leader again from all the scores. An n out of
// range changes nothing. When bot is false the call also goes through PlaceAndGold, which adds to
// the stored gold.
void SceneManager_hook::SetNewScore(int n, GameObject* pl, bool bot) {
    (void)pl;
    const int count = static_cast<int>(scores.size());
    if (n < 0 || n >= count) return;
    scores[n] += 1;
    int best = 0;
    for (int i = 0; i < count; ++i)
        if (scores[i] > best) {
            best = scores[i];
            CrownLeader = i;
            CrownLeaderObj = players[i];
        }
    if (best > 0 && scores[0] == best) {
        CrownLeader = 0;
        CrownLeaderObj = players[0];
    }
    if (n == 0) SetText(t_yourScore, std::to_string(scores[0]));
    SetText(t_bestScore, std::to_string(best));
    // Keeps the race close: while the human leads, a random bot is set level with the human or one
    // behind. With the human on 5 the bot gets 5 or 4, whatever it had before. The crown was
    // settled above, so it does not move now, but a bot on 5 takes it with its next kill.
    if (CrownLeader == 0 && count > 1) {
        int b = Random::Range(1, count);
        scores[b] = scores[0] - Random::Range(0, 2);
    }
    if (bot) return;
    PlaceAndGold(false);
}

void SceneManager_hook::SetPlayerPlace(int num, GameObject* pl, bool bot) {
    (void)num;
    (void)pl;
    (void)bot;
    // The arguments play no part: the result comes from CrownLeader alone, and the call pays gold
    // like a human kill does.
    PlaceAndGold(false);
}

int SceneManager_hook::ReadKills() const {
    // The HUD text is the record; should it not hold a number, the score itself stands in.
    if (GameObject* go = t_yourScore.get())
        if (auto* t = go->GetComponent<Text>())
            if (auto v = shell::TextParse::Int(t->text)) return *v;
    return scores.empty() ? 0 : scores[0];
}

// Turns the crown into a place, a stored result and a gold amount. Anyone but slot 0 leading, or
// no leader yet (-1), is a loss, and the place is drawn from 2 to 5 rather than counted from the
// scores. Place 2 stores progress 90 and gives 100 gold, place 5 stores 60 and gives 70; a win
// stores 100 and gives 120.
void SceneManager_hook::PlaceAndGold(bool atFinish) {
    int g;
    if (CrownLeader != 0) {
        int p = Random::Range(2, 6);
        SetText(t_place, std::to_string(p));
        Store::SetString("winlose", "lose");
        Store::SetInt("progress", 110 - 10 * p);
        g = 120 - 10 * p;
    } else {
        SetText(t_place, "1");
        if (atFinish) Store::SetInt("LevelIndex", AddSaturated(Store::GetInt("LevelIndex"), 1));
        Store::SetString("winlose", "win");
        Store::SetInt("progress", 100);
        g = 120;
    }
    // At the finish the gold is only shown. The stored Gold is left alone, and the t_goldEarn text
    // written here is what ads_go reads for its X3coins reward.
    if (atFinish) {
        killCount = ReadKills();
        SetTextOf(FindObj("t_killsMax"), std::to_string(killCount));
        SetTextOf(FindObj("t_goldEarn"), std::to_string(g));
        SetText(t_gold, std::to_string(g));
        return;
    }
    SetText(t_gold, std::to_string(g));
    Store::SetInt("Gold", AddSaturated(Store::GetInt("Gold"), g));
    killCount = ReadKills();
    SetTextOf(FindObj("t_killsMax"), std::to_string(killCount));
}

void SceneManager_hook::Update() {
    const float dt = Time::deltaTime();
    if (CrownLeaderObj) {
        if (Crown) Crown->transform()->setPosition(CrownLeaderObj->transform()->position());
    } else {
        // With no body to follow, the crown is parked for this frame and the leader's current body
        // is taken from players, which RespawnPlayer keeps up to date. The crown follows it from
        // the next frame.
        if (Crown) Crown->transform()->setPosition(Vector3(0, 999, 0));
        if (CrownLeader >= 0 && CrownLeader < static_cast<int>(players.size()) && players[CrownLeader])
            CrownLeaderObj = players[CrownLeader];
    }

    // While the offer is open, finished stays false and this branch runs each frame, keeping the
    // panel shown until the clock is raised or ClickOver ends the round.
    if (gameTimer <= 0 && !finished) {
        if (shell::GlobalValue::VideoAppear() != 1 || shell::Service_hook::reviveCount > 48) {
            SetText(t_timer, "0");
            finished = true;
            LevelFinished();
        } else if (GameObject* panel = ExtraTime.get()) {
            panel->SetActive(true);
            panel->transform()->setLocalPosition(Vector3(0, 0, 0));
        }
    } else if (gameTimer > 0) {
        gameTimer -= dt;
        // The cast drops the fraction, so 89.98 shows as 89 and a last step slightly below zero
        // still shows 0.
        SetText(t_timer, std::to_string(static_cast<int>(gameTimer)));
    }

    // Values of -100 or less mean no countdown is running.
    if (timerResp > -100) {
        timerResp -= dt;
        if (timerResp <= 0) {
            // Back to idle before the respawn, so one that RespawnPlayer turns down is not tried
            // again every frame.
            timerResp = -999;
            RespawnPlayer(0);
        } else {
            // The circle fills as time runs out: 1.5 s left gives 0.5. The text rounds up, so 2.4
            // s shows as 3. The 0.5 s countdown uses the same scale and starts at about 0.83.
            if (GameObject* c = circleResp.get())
                if (auto* img = c->GetComponent<Image>()) img->setFillAmount(1 - timerResp / 3);
            SetText(t_respawn, std::to_string(static_cast<int>(timerResp) + 1));
        }
    }
}

void SceneManager_hook::RespawnTimer() { timerResp = Store::GetInt("RewardHook") == 120 ? 0.5f : 3.0f; }

// Gives slot vNum a new body with its old skin, name, team and score. Only x comes from a random
// pivot in the team's half; height is 0 and z is fixed at -18 or 40. The previous body is not
// destroyed here: for a caught fighter OnHook does that.
void SceneManager_hook::RespawnPlayer(int vNum) {
    // LevelFinished has taken the controls from the fighters by now, and a new one would still
    // have them.
    if (finished) return;
    if (vNum < 0 || vNum >= static_cast<int>(players.size()) || !GM) return;
    std::vector<Ref<GameObject>>& piv = team[vNum] == 1 ? pivots1 : pivots2;
    const int len = static_cast<int>(piv.size());
    if (len == 0) return;
    int r = team[vNum] == 1 ? Random::Range(0, len / 2) : Random::Range(len / 2, len);
    float x = piv[r] ? piv[r]->transform()->position().x : 0.0f;
    GameObject* fighter = Spawn(vNum, Vector3(x, 0, team[vNum] == 1 ? -18.0f : 40.0f));
    if (!fighter) return;
    players[vNum] = fighter;
    auto* c = fighter->GetComponent<Controll>();
    if (vNum != 0) {
        if (c) {
            c->Bot = true;
            c->team = team[vNum];
        }
    } else {
        if (GM->playerCircle) Instantiate(GM->playerCircle.get(), fighter->transform(), false);
        if (GameObject* banner = FindObj("textRespawn"))
            if (auto* tr = banner->GetComponent<textRespawn>()) tr->show = false;
        if (GameObject* cam = FindObj("Main Camera"))
            if (auto* follow = cam->GetComponent<CameraMovement>()) follow->hero = fighter;
    }
    if (c) {
        c->names = names[vNum];
        c->num = vNum;
        c->StartSettings();
    }
}

// Callers set finished first, as Update and ClickOver do: that flag stops Update from ending the
// round again and RespawnPlayer from adding fighters.
void SceneManager_hook::LevelFinished() {
    if (auto* b = Bridge()) b->CallShowAds();
    if (GameObject* e = FindObj("extraTime")) Destroy(e);
    if (GameObject* e = FindObj("ExtraTime")) Destroy(e);
    if (ExtraTime) Destroy(ExtraTime.get());
    if (finishedPanal) {
        finishedPanal->transform()->setLocalPosition(Vector3(0, 0, 0));
        // The triple-gold offer is a video: with the switch off only the menu button stays, in its place.
        const bool video = shell::GlobalValue::VideoAppear() == 1;
        Transform* offer = finishedPanal->transform()->Find("ButtonRestart");
        if (offer) offer->gameObject()->SetActive(video);
        if (Transform* menu = finishedPanal->transform()->Find("ButtonMenu"); menu && offer && !video)
            menu->setLocalPosition(offer->localPosition());
    }
    if (finished2) finished2->SetActive(false);
    killCount = ReadKills();
    SetTextOf(FindObj("t_killsMax"), std::to_string(killCount));
    PlaceAndGold(true);
    // Fighters stay in the scene but can no longer be steered or found by their tag.
    for (auto& p : players) {
        GameObject* go = p.get();
        if (!go) continue;
        go->setTag("Untagged");
        if (auto* c = go->GetComponent<Controll>()) Destroy(c);
    }
}

void SceneManager_hook::ClickTime() {
    // This only asks for the video; no time is added here.
    if (auto* b = Bridge()) b->CallVideo(34);
}

void SceneManager_hook::ClickOver() {
    if (finished) return;  // the panel is gone with a finished round; a late press ends nothing twice
    Time::setTimeScale(1);
    SetText(t_timer, "0");
    finished = true;
    LevelFinished();
}

void SceneManager_hook::ButtonReviveNow() {
    // The value -1 is due but not idle, so the next Update respawns the human through the normal
    // path. An idle -999 is left as it is.
    if (timerResp > 0) timerResp = -1;
}

void SceneManager_hook::DeclareMethods(Methods& m) {
    m.Add("ClickTime", &SceneManager_hook::ClickTime);
    m.Add("ClickOver", &SceneManager_hook::ClickOver);
    m.Add("ButtonReviveNow", &SceneManager_hook::ButtonReviveNow);
    m.Add("LevelFinished", &SceneManager_hook::LevelFinished);
}

}  // namespace hook_arena
