// The round manager: kills, crown and catch-up, place and gold, the clock and its extra minute,
// respawns, and the level layouts.
#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "games/hook-arena/CameraMovement.h"
#include "games/hook-arena/tests/HookFixture.h"
#include "platform/headless/ScriptUi.h"
#include "platform/render/Camera.h"
#include "platform/render/TextMesh.h"
#include "platform/ui/LayoutCheck.h"

namespace hook_arena::test {

namespace {
// Plays whole rounds headlessly and checks the outcome in the manager's own fields, in the saved
// Store values and in the label texts. A test writes the Store values it depends on before
// LoadGame, then overwrites scores or cuts the clock short, steps frames and reads the results
// back. Random draws, such as a place behind the leader, are checked as ranges or over many seeds,
// not as fixed values. The later tests freeze the bots and walk one of them across the screen to
// see where its name label goes.
class RoundTest : public HookTest {
protected:
    // Replaces all the scores at once; the index is the player number, with the human at 0. No
    // label is touched, so a test that needs the shown kills to agree sets the text itself.
    void SetScores(std::vector<int> s) { manager()->scores = std::move(s); }
};
}  // namespace

TEST_F(RoundTest, KillsMoveTheCrownAndPayTheHumanByPlace) {
    struct Case {
        const char* what;
        // Kills by player number before the kill under test; the killer's own kill is not yet in
        // it.
        std::vector<int> before;
        int killer;
        int crown;
        // The leader's kills after this one, as the best-score label shows them.
        int best;
        int gold;  // -1: a place in 2..5 decides it
    };
    // In the second case player 6 goes from 1 to 2 and draws level with player 2, so the crown
    // goes to the lower number, 2. In the fourth the human goes from 1 to 2, level with player 3,
    // and leads because 0 is the lowest number.
    const Case cases[] = {
        {"a bot's first kill", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 4, 4, 1, 0},
        {"bots tied: the lower number", {0, 0, 2, 0, 0, 0, 1, 0, 0, 0}, 6, 2, 2, 0},
        {"the human's first kill leads", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, 0, 1, 120},
        {"the human ties a bot and wins it", {1, 0, 0, 2, 0, 0, 0, 0, 0, 0}, 0, 0, 2, 120},
        {"the human behind a bot", {0, 0, 0, 0, 0, 3, 0, 0, 0, 0}, 0, 5, 3, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fixed seed makes the drawn place and the catch-up pick the same on each run.
        Random::InitState(7);
        // A known balance, set again for each case, so that the payment shows as a plain
        // difference from 50.
        Store::SetInt("Gold", 50);
        LoadGame();
        SetScores(c.before);
        SetTextOf("t_yourScore", std::to_string(c.before[0]));
        // A copy, because the kill changes the manager's scores in place and the loop below
        // compares the two.
        const std::vector<int> before = manager()->scores;
        manager()->SetNewScore(c.killer, manager()->players[c.killer].get(), c.killer != 0);
        EXPECT_EQ(manager()->CrownLeader, c.crown);
        EXPECT_EQ(manager()->CrownLeaderObj.get(), manager()->players[c.crown].get());
        EXPECT_EQ(LabelText("t_bestScore"), std::to_string(c.best));
        EXPECT_EQ(LabelText("t_yourScore"), std::to_string(manager()->scores[0]));
        // A bot's kill pays nothing and leaves the outcome at "leave", the value written when the
        // round starts.
        if (c.killer != 0) {
            EXPECT_EQ(Store::GetInt("Gold"), 50);
            EXPECT_EQ(Store::GetString("winlose"), "leave");
        } else if (c.gold > 0) {
            EXPECT_EQ(Store::GetInt("Gold"), 50 + c.gold);
            EXPECT_EQ(LabelText("t_place"), "1");
            EXPECT_EQ(LabelText("t_gold"), "120");
            EXPECT_EQ(Store::GetString("winlose"), "win");
            EXPECT_EQ(Store::GetInt("progress"), 100);
            EXPECT_EQ(LabelText("t_killsMax"), std::to_string(manager()->scores[0]));
        } else {
            // Behind a leader the place is drawn, so the test reads it from the label and works
            // out the rest: place 3 pays 120 - 30 = 90, for a balance of 140 and a progress of 80.
            int p = std::stoi(LabelText("t_place"));
            EXPECT_GE(p, 2);
            EXPECT_LE(p, 5);
            EXPECT_EQ(Store::GetInt("Gold"), 50 + 120 - 10 * p);
            EXPECT_EQ(Store::GetString("winlose"), "lose");
            EXPECT_EQ(Store::GetInt("progress"), 110 - 10 * p);
        }
        // While the human leads, exactly one other player is set to his kills or one fewer.
        int changed = 0;
        for (int i = 1; i < 10; ++i) {
            // What the bot would have if the kill counted and nothing else happened; any other
            // value is the work of the catch-up.
            int expect = before[i] + (i == c.killer ? 1 : 0);
            if (manager()->scores[i] != expect) {
                ++changed;
                if (c.crown == 0) {
                    EXPECT_GE(manager()->scores[i], manager()->scores[0] - 1);
                }
            }
        }
        // At most one, not exactly one, since the catch-up can land on the value a bot already
        // had. In the fourth case the human has 2; if player 3 is picked and set to 2, nothing
        // differs.
        EXPECT_LE(changed, c.crown == 0 ? 1 : 0);
    }
}

TEST_F(RoundTest, CatchUpMayLowerAScoreAndEveryPlaceTwoToFiveIsDrawnPerKill) {
    LoadGame();
    bool lowered = false;
    std::set<int> places;
    // Stops as soon as a lowered score and all four places have been seen. If 199 seeds do not
    // show them, the checks after the loop fail.
    for (int seed = 1; seed < 200 && (!lowered || places.size() < 4); ++seed) {
        Random::InitState(seed);
        // The human catches up with nine bots on 3: whoever is picked gets 3 or 2.
        SetScores({2, 3, 3, 3, 3, 3, 3, 3, 3, 3});
        // The human goes from 2 to 3, level with nine bots and ahead by number, so the catch-up
        // runs. A bot set to 2 has lost a kill it had.
        manager()->SetNewScore(0, nullptr, false);
        for (int i = 1; i < 10; ++i) lowered = lowered || manager()->scores[i] == 2;
        // Behind a leader, each kill draws its own place.
        SetScores({0, 9, 0, 0, 0, 0, 0, 0, 0, 0});
        // Read after the first kill, which led and so was paid into the same balance; read
        // earlier, the difference would include both payments.
        const int gold = Store::GetInt("Gold");
        manager()->SetNewScore(0, nullptr, false);
        int p = std::stoi(LabelText("t_place"));
        places.insert(p);
        EXPECT_EQ(Store::GetInt("Gold") - gold, 120 - 10 * p);
    }
    EXPECT_TRUE(lowered);
    EXPECT_EQ(places, (std::set<int>{2, 3, 4, 5}));  // p = 5 pays 70
}

TEST_F(RoundTest, TimeOutEndsTheRoundOrOffersAMinuteByTheSwitches) {
    struct Case {
        int videoAppear;
        int reviveCount;
        bool offered;
    };
    // 48 and 49 are the two sides of the limit: the offer is still made at 48 and no longer at 49.
    // VideoAppear must be exactly 1, as the case with 2 shows.
    for (const Case& c :
         {Case{0, 0, false}, Case{1, 0, true}, Case{1, 48, true}, Case{1, 49, false}, Case{2, 0, false}}) {
        SCOPED_TRACE("VideoAppear " + std::to_string(c.videoAppear) + ", reviveCount " + std::to_string(c.reviveCount));
        LoadGame(c.videoAppear);
        // The count is shared by all rounds, so each case sets its own instead of taking what the
        // last one left.
        shell::Service_hook::reviveCount = c.reviveCount;
        // Forgets the host calls made while loading, so the ad check below sees only what the
        // time-out causes.
        host().Clear();
        // About three frames at 1/60 s, so ten steps carry the clock well past zero.
        manager()->gameTimer = 0.05f;
        Step(10);
        EXPECT_EQ(manager()->finished, !c.offered);
        EXPECT_EQ(Active("Canvas/extraTime") != nullptr, c.offered);
        EXPECT_EQ(host().HasCall("show_Inter_Ad"), !c.offered);
        if (!c.offered) {
            EXPECT_EQ(manager()->t_timer->GetComponent<Text>()->text, "0");
            EXPECT_NEAR(manager()->finishedPanal->transform()->localPosition().y, 0, 1e-3f);
            // This object holds the stick and its hint, so with it off there is nothing left to
            // steer with.
            EXPECT_FALSE(manager()->finished2->activeSelf());
            EXPECT_EQ(fighter(0), nullptr);  // nobody moves or throws any more
        }
    }
}

TEST_F(RoundTest, TheFinishPanelOffersTripleGoldOnlyWithTheVideoSwitchAndAlwaysTheMenu) {
    for (int videoAppear : {0, 1, 2}) {
        SCOPED_TRACE("VideoAppear " + std::to_string(videoAppear));
        LoadGame(videoAppear);
        shell::Service_hook::reviveCount = 49;  // no extra-minute offer first
        manager()->gameTimer = 0.05f;
        Step(10);
        ASSERT_TRUE(manager()->finished);
        EXPECT_EQ(HasText("看视频 三倍金币"), videoAppear == 1);
        EXPECT_TRUE(HasText("返回菜单"));
        EXPECT_EQ(Active("Canvas/finishedPanal/ButtonRestart") != nullptr, videoAppear == 1);
        host().Clear();
        ASSERT_TRUE(TapObject("Canvas/finishedPanal/ButtonMenu"));
        Step(2);
        // The way back to the menu must not ask for a video, even when the triple-gold button
        // stands beside it.
        EXPECT_FALSE(host().HasCall("show_Inter_Video_Ad"));
        EXPECT_EQ(SceneManager::GetActiveScene().name, "menu");
    }
}

TEST_F(RoundTest, TheExtraMinuteByVideoThenTheNextTimeOutFinishes) {
    LoadGame(1);
    manager()->gameTimer = 0.05f;
    Step(5);
    ASSERT_TRUE(Active("Canvas/extraTime"));
    ASSERT_TRUE(TapObject("Canvas/extraTime/Box/ClickTime"));
    // The tap only asks the host for the video; the minute comes with the answer "true" below.
    EXPECT_TRUE(host().HasCall("show_Inter_Video_Ad", "34"));
    HostAnswer("GetVideoCallback", "true");
    Step();
    EXPECT_FALSE(Active("Canvas/extraTime"));
    EXPECT_NEAR(manager()->gameTimer, 60, 0.1f);
    // One watched video takes the count to 50, past the last value that still brings an offer, so
    // the next time-out finishes the round.
    EXPECT_EQ(shell::Service_hook::reviveCount, 50);
    // A second watched order 34 in the same round adds a second minute.
    Watched(34);
    // The second minute is added to what is left, 60 + 60, and does not reset the clock to 60. The
    // tolerance covers the frames that ran in between.
    EXPECT_NEAR(manager()->gameTimer, 120, 0.1f);
    EXPECT_EQ(shell::Service_hook::reviveCount, 100);
    EXPECT_FALSE(manager()->finished);
    manager()->gameTimer = 0.05f;
    Step(5);
    EXPECT_TRUE(manager()->finished);
    // An answer that arrives after the finish pays nothing.
    Watched(34);
    EXPECT_EQ(shell::Service_hook::reviveCount, 100);
    // Had the late answer been honoured, the clock would stand near 60 again in a round that is
    // already over.
    EXPECT_LE(manager()->gameTimer, 0);
}

TEST_F(RoundTest, DecliningTheMinuteEndsTheRoundOnce) {
    Store::SetInt("LevelIndex", 3);
    LoadGame(1);
    manager()->SetNewScore(0, nullptr, false);  // the human leads: first place
    manager()->gameTimer = 0.05f;
    Step(5);
    manager()->ClickOver();
    manager()->ClickOver();  // a second press finds the round over
    Step();
    EXPECT_TRUE(manager()->finished);
    // From 3 to 4 and not to 5: first place moves the level on, and the second press does not do
    // it again.
    EXPECT_EQ(Store::GetInt("LevelIndex"), 4);
    EXPECT_EQ(LabelText("t_place"), "1");
    EXPECT_EQ(LabelText("t_goldEarn"), "120");
    EXPECT_EQ(Store::GetString("winlose"), "win");
}

TEST_F(RoundTest, ARoundWithoutKillsLosesAndTheShownGoldIsNotPaid) {
    Store::SetInt("Gold", 40);
    Store::SetInt("LevelIndex", 2);
    LoadGame();
    manager()->gameTimer = 0.05f;
    Step(5);
    ASSERT_TRUE(manager()->finished);
    // With no kill, no place was drawn during play, yet the panel still shows one from 2 to 5.
    // Place 4, for example, shows 80 gold while the balance stays at 40.
    int p = std::stoi(LabelText("t_place"));
    EXPECT_GE(p, 2);
    EXPECT_LE(p, 5);
    EXPECT_EQ(LabelText("t_goldEarn"), std::to_string(120 - 10 * p));
    EXPECT_EQ(Store::GetInt("Gold"), 40);
    EXPECT_EQ(Store::GetInt("LevelIndex"), 2);
    EXPECT_EQ(Store::GetString("winlose"), "lose");
    EXPECT_EQ(LabelText("t_killsMax"), "0");
}

TEST_F(RoundTest, TheFinishCompletesWhenTheKillTextIsNoNumber) {
    LoadGame();
    manager()->scores[0] = 2;
    // A text that cannot be read as a number: the finish has to take the kills from the score, 2,
    // and still go on to fill in the gold.
    SetTextOf("t_yourScore", "x");
    manager()->gameTimer = 0.05f;
    Step(5);
    ASSERT_TRUE(manager()->finished);
    EXPECT_EQ(manager()->killCount, 2);
    EXPECT_EQ(LabelText("t_killsMax"), "2");
    EXPECT_NE(LabelText("t_goldEarn"), "0");
}

TEST_F(RoundTest, RespawnAfterThreeSecondsHalfASecondOrAtOnce) {
    struct Case {
        int rewardHook;
        bool now;
        float seconds;
    };
    for (const Case& c : {Case{0, false, 3.0f}, Case{120, false, 0.5f}, Case{0, true, 0.0f}}) {
        SCOPED_TRACE("RewardHook " + std::to_string(c.rewardHook) + (c.now ? ", respawn now" : ""));
        Store::SetInt("RewardHook", c.rewardHook);
        LoadGame();
        Ref<GameObject> old = manager()->players[0];
        Destroy(old.get());
        manager()->RespawnTimer();
        // RewardHook at 120 shortens the wait to half a second; pressing the revive button skips
        // whatever wait was set.
        EXPECT_FLOAT_EQ(manager()->timerResp, c.rewardHook == 120 ? 0.5f : 3.0f);
        Step();
        if (c.now) {
            manager()->ButtonReviveNow();
            Step();
            EXPECT_NE(manager()->players[0].get(), nullptr);
            continue;
        }
        EXPECT_EQ(manager()->players[0].get(), nullptr);
        // The banner counts the whole seconds left, rounded up: "3", "2", "1" (or "1" alone).
        float waited = 1 / 60.0f;
        for (int left = static_cast<int>(std::ceil(c.seconds)); left >= 1; --left) {
            // Looks at the banner in the middle of each whole second: for a wait of 3 s, at 0.5,
            // 1.5 and 2.5 s, where it reads 3, 2 and 1. For a wait of 0.5 s the middle would fall
            // at 0 s, so the cap moves the look to 0.1 s.
            const float at = c.seconds - std::min(left - 0.5f, c.seconds - 0.1f);
            // Runs only the time still missing, as waited already counts the frame stepped after
            // the timer started and every earlier look.
            Seconds(at - waited);
            waited = at;
            EXPECT_EQ(LabelText("t_respawn"), std::to_string(left)) << "after " << waited << " s";
            EXPECT_EQ(manager()->players[0].get(), nullptr);
        }
        // Up to 0.1 s before the end the slot must still be empty; the next 0.15 s passes the end
        // by 0.05 s, and the player must be back.
        Seconds(c.seconds - 0.1f - waited);
        EXPECT_EQ(manager()->players[0].get(), nullptr);
        Seconds(0.15f);
        GameObject* back = manager()->players[0].get();
        ASSERT_NE(back, nullptr);
        EXPECT_NEAR(back->transform()->position().z, -18, 0.5f);
        GameObject* cam = GameObject::Find("Main Camera");
        // The return makes a new object, so the camera has to follow that one and not the
        // destroyed fighter.
        EXPECT_EQ(cam->GetComponent<CameraMovement>()->hero.get(), back);
    }
}

TEST_F(RoundTest, NameLabelsStayWholeOnScreenAtTheArenaEdges) {
    LoadGame();
    for (int i = 1; i < 10; ++i) Freeze(i);
    Seconds(1);
    Camera* cam = Camera::main();
    const Vector3 hero = fighter(0)->transform()->position();
    for (int i = 2; i < 10; ++i) Place(i, hero.x + 200 + 5.0f * i, hero.z);  // out of the way, far out of sight
    // Ten pixels inside a 720 by 1280 screen. The depth test comes first because a point behind
    // the camera also projects to some x and y, which mean nothing.
    auto onScreen = [&](Vector3 p) {
        Vector3 s = cam->WorldToScreenPoint(p);
        return s.z > 0 && s.x >= 10 && s.x <= 710 && s.y >= 10 && s.y <= 1270;
    };
    struct Case {
        const char* what;
        Vector3 step;  // walked from the hero until the next step would leave the screen
        bool moved;
    };
    for (Case c : {Case{"beside the hero", {0, 0, 0}, false}, Case{"at the right edge", {0.1f, 0, 0}, true},
                   Case{"at the left edge", {-0.1f, 0, 0}, true}, Case{"at the far edge", {0, 0, 0.1f}, true},
                   Case{"out of sight", {0, 0, 0}, false}}) {
        SCOPED_TRACE(c.what);
        Vector3 at = hero + Vector3(2, 0, 0);
        // A zero step would never leave the screen and the walk would not end, so the cases that
        // stay put skip it.
        if (c.step != Vector3(0, 0, 0))
            while (onScreen(at + c.step)) at += c.step;
        if (std::string(c.what) == "out of sight") at = hero + Vector3(60, 0, 0);
        // Clear of the hero's own tag too, which a crowded tag would make way for.
        if (std::string(c.what) == "beside the hero") at = hero + Vector3(3, 0, 4);
        Place(1, at.x, at.z);
        Controll* bot = fighter(1);
        for (TextMesh* tm : bot->nameText->GetComponentsInChildren<TextMesh>()) tm->text = "暗影战神";
        Step(1);
        // An unshifted label stands exactly at its fighter's position, so this distance is how far
        // it was pushed to stay on screen.
        const float off = Vec::Distance(bot->nameText->transform()->position(), bot->transform()->position());
        // A fighter out of sight belongs here too: its label stays with it and is not dragged to
        // the edge.
        if (!c.moved) {
            EXPECT_LT(off, 1e-3f);
            continue;
        }
        EXPECT_GT(off, 0.01f);
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (TextMesh* tm : bot->nameText->GetComponentsInChildren<TextMesh>()) {
            Bounds b = tm->bounds();
            // The three bits of i choose the sign on each axis, so 5 is right, bottom, far. All
            // eight corners are projected because, in perspective, the outermost on screen need
            // not lie on one face.
            for (int i = 0; i < 8; ++i) {
                Vector3 s = cam->WorldToScreenPoint(b.center + Vector3(i & 1 ? b.extents.x : -b.extents.x,
                                                                       i & 2 ? b.extents.y : -b.extents.y,
                                                                       i & 4 ? b.extents.z : -b.extents.z));
                x0 = std::min(x0, s.x);
                x1 = std::max(x1, s.x);
                y0 = std::min(y0, s.y);
                y1 = std::max(y1, s.y);
            }
        }
        EXPECT_GE(x0, 0);
        EXPECT_LE(x1, 720);
        EXPECT_GE(y0, 0);
        EXPECT_LE(y1, 1280);
    }
}

TEST_F(RoundTest, TheCrownReturnsToARespawnedLeaderTheFrameAfter) {
    LoadGame();
    manager()->SetNewScore(3, nullptr, true);
    Step();
    ASSERT_EQ(manager()->CrownLeader, 3);
    Destroy(manager()->players[3].get());
    Step(2);
    // With the leader's object gone the crown is parked at a height of 999, far above the arena,
    // while the lead itself is kept for the return.
    EXPECT_NEAR(manager()->Crown->transform()->position().y, 999, 1e-3f);
    manager()->RespawnPlayer(3);
    GameObject* back = manager()->players[3].get();
    Step();
    Step();
    EXPECT_EQ(manager()->CrownLeaderObj.get(), back);
    EXPECT_LT(manager()->Crown->transform()->position().y, 100);
    // A finished round brings nobody back.
    manager()->LevelFinished();
    manager()->finished = true;
    Destroy(manager()->players[5].get());
    Step();
    manager()->RespawnPlayer(5);
    // The slot still refers to the destroyed fighter and so reads as null; a respawn would have
    // put a new object there.
    EXPECT_EQ(manager()->players[5].get(), nullptr);
}

TEST_F(RoundTest, LevelsPickTheirLayout) {
    struct Case {
        int level;
        std::set<int> allowed;  // layout indices that may be on
    };
    // Levels 1 to 10 use the layout one below their number, so level 5 turns on index 4. From 11
    // on it may be any of 2 to 9, and level 0 turns on none.
    const Case cases[] = {
        {0, {}}, {1, {0}}, {5, {4}}, {10, {9}}, {11, {2, 3, 4, 5, 6, 7, 8, 9}}, {40, {2, 3, 4, 5, 6, 7, 8, 9}}};
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        Store::SetInt("LevelIndex", c.level);
        LoadGame();
        std::set<int> on;
        GameObject* gm = GameObject::Find("GameManager");
        auto* holder = gm->GetComponent<GameManager_hook>();
        for (int i = 0; i < 10; ++i)
            if (holder->levelObj[i]->activeSelf()) on.insert(i);
        // The membership check below passes when nothing is on, so the count has to be checked as
        // well.
        EXPECT_EQ(on.size(), c.allowed.empty() ? 0u : 1u);
        for (int i : on) EXPECT_TRUE(c.allowed.count(i));
        EXPECT_EQ(LabelText("leveltxt"), "第 " + std::to_string(c.level) + " 关");
    }
}

TEST_F(RoundTest, StartRecordsTheRoundAndSpawnsBothTeams) {
    Store::SetString("Nickname", "阿钩");
    Store::SetInt("CurSkin", 3);
    Store::SetInt("level_count", 4);
    LoadGame();
    // Starting a round counts it at once, from 4 to 5, whether or not it is ever finished.
    EXPECT_EQ(Store::GetInt("level_count"), 5);
    EXPECT_EQ(Store::GetString("winlose"), "leave");
    EXPECT_EQ(Store::GetInt("progress"), 0);
    EXPECT_EQ(manager()->names[0], "阿钩");
    EXPECT_EQ(manager()->skin[0], 3);
    // Numbers 0 to 4 form team 1, the human with four bots, and 5 to 9 form team 2.
    for (int i = 0; i < 10; ++i) {
        Controll* c = fighter(i);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->num, i);
        EXPECT_EQ(c->Bot, i != 0);
        EXPECT_EQ(manager()->team[i], i < 5 ? 1 : 2);
        EXPECT_EQ(c->team, manager()->team[i]);
    }
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
}

}  // namespace hook_arena::test

namespace hook_arena::test {

// A fighter standing under the stick's hint passes under its plate, and its name tag keeps clear of
// the stick and its hint (or hides): the hint and the name both read whole.
TEST_F(RoundTest, TheStickHintStaysReadableOverFightersAndTheirNames) {
    LoadGame();
    for (int i = 1; i < 10; ++i) Freeze(i);
    Seconds(1);
    Camera* cam = Camera::main();
    ASSERT_TRUE(Active("Canvas/finished2/StickHintBack/StickHint"));
    const Rect hint = ScreenBox("Canvas/finished2/StickHintBack");
    const Rect stick = ScreenBox("Canvas/finished2/Joystick");
    const Vector3 hero = fighter(0)->transform()->position();
    Controll* bot = fighter(1);
    for (TextMesh* tm : bot->nameText->GetComponentsInChildren<TextMesh>()) tm->text = "暗影战神";
    TextMesh* name = bot->nameText->GetComponentInChildren<TextMesh>();
    // Walk the bot toward the camera, its name coming down toward the stick and the hint and then its
    // body onto the hint.
    float feetY = 1e9f;
    int passes = 0;
    // Screen y grows upwards, so the feet's y falls as the bot nears the camera. The walk ends at
    // the hint's middle, and the huge starting value lets the first step run.
    for (float dz = 0; dz < 30 && feetY > hint.center().y; dz += 0.25f) {
        Place(1, hero.x, hero.z - dz);
        Step(1);
        feetY = cam->WorldToScreenPoint(bot->transform()->position()).y;
        if (!name->enabled()) continue;
        const Rect tag = ScreenBox(bot->nameText->GetComponentInChildren<TextMesh>()->gameObject());
        // Counts the frames in which the shown tag was no more than 60 pixels above the higher of
        // the two boxes. Without any, the overlap checks would have passed on a tag that never
        // came near them.
        passes += tag.center().y < std::max(hint.yMax(), stick.yMax()) + 60;
        EXPECT_FALSE(Overlap(tag, hint)) << dz;
        EXPECT_FALSE(Overlap(tag, stick)) << dz;
    }
    EXPECT_GT(passes, 0);  // the tag came down to the stick or the hint
    // Fatal, because the checks that follow mean something only with the bot's feet actually
    // behind the hint.
    ASSERT_LE(feetY, hint.yMax());
    ASSERT_GE(feetY, hint.yMin());
    // Whatever passes below, the hint's glyphs stand on its near-opaque plate, drawn over the world.
    const Image* back = GameObject::Find("Canvas/finished2/StickHintBack")->GetComponent<Image>();
    const Text* text = GameObject::Find("Canvas/finished2/StickHintBack/StickHint")->GetComponent<Text>();
    EXPECT_GE(back->color.a, 0.9f);
    // The contrast is taken between the text and the plate's colour alone, which holds only
    // because the check above keeps the plate nearly opaque.
    EXPECT_GE(LayoutCheck::Contrast(text->color, back->color), 4.5f);
    EXPECT_LE(text->preferredWidth(), hint.width);
    EXPECT_TRUE(HasText("拖动摇杆移动瞄准，松手出钩"));
    std::vector<std::string> findings;
    std::string error;
    ASSERT_TRUE(headless::ui::Readable(findings, error)) << error;
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(findings.empty()) << findings.front();
}

}  // namespace hook_arena::test

namespace hook_arena::test {

// A fighter walking out past the bottom edge takes its label along: shown while whole, never cut.
TEST_F(RoundTest, AnOutOfSightFightersLabelShowsOnlyWhileWholeOnScreen) {
    LoadGame();
    for (int i = 1; i < 10; ++i) Freeze(i);
    Seconds(1);
    Camera* cam = Camera::main();
    const Vector3 hero = fighter(0)->transform()->position();
    Controll* bot = fighter(1);
    for (TextMesh* tm : bot->nameText->GetComponentsInChildren<TextMesh>()) tm->text = "暗影战神";
    TextMesh* name = bot->nameText->GetComponentInChildren<TextMesh>();
    const float stickTop = ScreenBox("Canvas/finished2/Joystick").yMax();
    int hidden = 0, cut = 0;
    for (float dz = 0; dz < 30; dz += 0.1f) {
        Place(1, hero.x + 2, hero.z - dz);
        Step(1);
        const Vector3 feet = cam->WorldToScreenPoint(bot->transform()->position());
        // The feet's height splits the walk in three: above the stick the label must show, level
        // with the stick it is not judged here, and below the screen it must be whole or hidden.
        if (feet.y >= stickTop) {
            EXPECT_TRUE(name->enabled()) << dz;  // in sight: shown (and kept on screen)
            continue;
        }
        if (feet.y >= 0) continue;  // over the stick: its tag keeps clear of it or hides (NameTagsTest)
        const Bounds b = name->bounds();
        // The label's lower edge on the side toward the camera, the part that leaves the bottom of
        // the screen first.
        const float bottom = cam->WorldToScreenPoint(b.center - Vector3(0, b.extents.y, b.extents.z)).y;
        if (!name->enabled()) ++hidden;
        else if (bottom < 0) ++cut;
    }
    // Shows that the walk went far enough for the label to hide; otherwise a count of no cut
    // labels would prove little.
    EXPECT_GT(hidden, 0);
    EXPECT_EQ(cut, 0);
    // Back in sight, it shows again.
    Place(1, hero.x + 2, hero.z);
    Step(1);
    EXPECT_TRUE(name->enabled());
}

}  // namespace hook_arena::test
