/*
 * Checks the run itself: which input makes the body hop, how hoop zones turn into points, what
 * bounces or ends the run, and how the camera follows and shakes. Most tests feed zone, trigger
 * and collision events straight to the player, so the outcome does not depend on a flight path;
 * the last one lets physics carry the body through a hoop. LoadGame gives a fresh scene with the
 * body hanging until the first hop.
 */
#include <cmath>

#include "games/circle-hop/tests/CircleHopFixture.h"
#include "platform/input/Input.h"
#include "shell/ServiceBase.h"

namespace circle_hop::test {

TEST_F(CircleHopTest, TheBodyHangsUntilTheFirstTapWhichReleasesGravityAndHops) {
    LoadGame();
    MovePlayer* p = player();
    ASSERT_NE(p, nullptr);
    const Vector3 start = p->transform()->position();
    Seconds(1);
    // Exact equality is meant: a kinematic body is not moved by gravity, so not even a small drift
    // is allowed.
    EXPECT_EQ(p->transform()->position(), start);
    EXPECT_TRUE(p->rigidPlayer->isKinematic());
    EXPECT_TRUE(Active("Canvas/PanelGamePLay/tapToJump"));
    EXPECT_TRUE(Active("Canvas/PanelGamePLay/BackButton"));
    TapField();
    Step(3);
    EXPECT_EQ(p->tapCount, 1);
    EXPECT_FALSE(p->rigidPlayer->isKinematic());
    // The hop pushes up and forward, so both coordinates must have grown after three frames.
    EXPECT_GT(p->transform()->position().y, start.y);
    EXPECT_GT(p->transform()->position().x, start.x);
    EXPECT_FALSE(Active("Canvas/PanelGamePLay/tapToJump"));
    EXPECT_FALSE(Active("Canvas/PanelGamePLay/BackButton"));
    // Gravity then pulls it back down.
    Seconds(1.2f);
    EXPECT_LT(p->transform()->position().y, start.y);
}

// A hop belongs to the moment a press begins, not to the time it is held. tapCount rises by one
// for each accepted press, which makes it the measure here.
TEST_F(CircleHopTest, OnlyAFreshFirstTouchOffTheUiOrSpaceOrDHops) {
    LoadGame();
    MovePlayer* p = player();
    runner().Press(Vector2(360, 640));  // held for a second: one hop
    Seconds(1);
    EXPECT_EQ(p->tapCount, 1);
    Input::PointerDown(1, Vector2(500, 500));  // a second finger while the first is held
    Step(2);
    EXPECT_EQ(p->tapCount, 1);
    // Both fingers are lifted before the keys are tried, so the next hops can come only from Space
    // and D.
    Input::PointerUp(1);
    runner().Release();
    Step(2);
    runner().Key(KeyCode::Space);
    Step(1);
    EXPECT_EQ(p->tapCount, 2);
    runner().Key(KeyCode::D);
    Step(1);
    EXPECT_EQ(p->tapCount, 3);
}

TEST_F(CircleHopTest, ATouchThatBeginsOverAButtonDoesNotHop) {
    LoadGame();
    MovePlayer* p = player();
    Vector2 at;
    // The position is taken from the button's layout, so the test keeps aiming at it if the button
    // moves.
    ASSERT_TRUE(UIQuery::ScreenCenter(GameObject::Find("Canvas/PanelGamePLay/BackButton"), at));
    runner().Press(at);
    Step(3);
    EXPECT_EQ(p->tapCount, 0);
    // The body must still hang, since a touch meant for the button may not start the run.
    EXPECT_TRUE(p->rigidPlayer->isKinematic());
}

TEST_F(CircleHopTest, HoopZoneSequencesScoreByDirection) {
    struct Case {
        const char* what;
        std::vector<std::pair<size_t, const char*>> zones;
        int score;
        MovePlayer::Direction after;
    };
    // The first zone sets the direction and the opposite zone completes the pass: 2 points down, 3
    // up. Touching the first zone again changes nothing. The direction is kept on the player and
    // not per hoop, so in the last case hoop 0's upper zone and hoop 1's lower zone together make
    // one downward pass.
    const std::vector<Case> cases = {
        {"down", {{0, "AboveCircle"}, {0, "UnderCircle"}}, 2, MovePlayer::Direction::None},
        {"up", {{0, "UnderCircle"}, {0, "AboveCircle"}}, 3, MovePlayer::Direction::None},
        {"upper zone twice",
         {{0, "AboveCircle"}, {0, "AboveCircle"}, {0, "UnderCircle"}},
         2,
         MovePlayer::Direction::None},
        {"lower zone twice",
         {{0, "UnderCircle"}, {0, "UnderCircle"}, {0, "AboveCircle"}},
         3,
         MovePlayer::Direction::None},
        {"half pass", {{0, "AboveCircle"}}, 0, MovePlayer::Direction::Down},
        {"half pass, then the next hoop's lower zone",
         {{0, "AboveCircle"}, {1, "UnderCircle"}},
         2,
         MovePlayer::Direction::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs a fresh scene, because score, direction and the hoops already passed
        // would carry over.
        LoadGame();
        for (auto [i, zone] : c.zones) Enter(i, zone);
        EXPECT_EQ(gm()->Score, c.score);
        EXPECT_EQ(player()->BallFlyTo, c.after);
        EXPECT_EQ(LabelText("Canvas/PanelGamePLay/score"), std::to_string(c.score));
    }
}

TEST_F(CircleHopTest, ACrossingHidesTheHoopOpensItsGateAndCountsOnceWhileItVanishes) {
    LoadGame();
    Circle* h = hoop(0);
    LineVertical* gate = h->LinkedLineVertical->GetComponent<LineVertical>();
    EXPECT_FALSE(gate->CanMoveAway);
    Enter(0, "AboveCircle");
    Enter(0, "UnderCircle");
    EXPECT_TRUE(gate->CanMoveAway);
    // With both zones off the fading hoop cannot score again, and with the lower colliders off it
    // cannot bounce the body that has just passed.
    EXPECT_FALSE(h->aboveCircle->enabled());
    EXPECT_FALSE(h->underCircle->enabled());
    for (auto& c : h->circleDownColls) EXPECT_FALSE(c->enabled());
    // Taken before any frame runs, so the gate's movement is measured from where it stood when it
    // was released.
    const float upY = gate->lineVerticalUp->localPosition().y;
    Step(10);
    EXPECT_GT(gate->lineVerticalUp->localPosition().y, upY);
    EXPECT_LT(gate->lineVerticalDown->localPosition().y, gate->lineDownPosY);
}

TEST_F(CircleHopTest, AnAcornGivesOnePointAndOneStoredAcorn) {
    Store::SetInt("acorns", 7);
    LoadGame();
    GameObject* acorn = looper()->listAcorns[0]->gameObject();
    // Switched on by hand, so the test does not depend on whether the course shows this acorn at
    // the start.
    acorn->SetActive(true);
    player()->OnTriggerEnter2D(acorn->GetComponent<Collider2D>());
    EXPECT_FALSE(acorn->activeSelf());
    EXPECT_EQ(gm()->Score, 1);
    EXPECT_EQ(Store::GetInt("acorns"), 8);
    EXPECT_EQ(LabelText("Canvas/PanelGamePLay/acornQty"), "8");
}

TEST_F(CircleHopTest, TheLowerHalfBouncesAndLinesAndTheCameraEdgeEndTheRun) {
    struct Case {
        const char* what;
        bool over;
    };
    // The first letter of the first name is the Cyrillic U+0421, which only looks like a Latin C.
    // Searching for the name with a Latin letter will not find it.
    for (const Case& c : {Case{"\u0421irclePartDown", false}, Case{"LineDown", true}, Case{"LineVerticalUp", true},
                          Case{"CameraEdge", true}}) {
        SCOPED_TRACE(c.what);
        LoadGame();
        Store::SetInt("IsSoundOn", 1);
        AudioLog::Clear();
        const std::string name = c.what;
        // The camera edge is a trigger, while the lines and the hoop's lower half are solid, so
        // they reach the player through different handlers.
        if (name == "CameraEdge") {
            player()->OnTriggerEnter2D(GameObject::Find("Main Camera/CameraEdge")->GetComponent<Collider2D>());
        } else {
            Collision2D col;
            GameObject* other = name == "LineDown"         ? GameObject::Find("Line/LineDown")
                                : name == "LineVerticalUp" ? GameObject::Find("LineVertical/LineVerticalUp")
                                                           : hoop(0)->circleDown->gameObject();
            col.gameObject = other;
            player()->OnCollisionEnter2D(col);
        }
        Step(1);
        EXPECT_EQ(gm()->IsGameOver, c.over);
        // Each case plays exactly one of the two sounds: a bounce keeps the run going, the others
        // end it.
        EXPECT_EQ(Played("circle-hop/bounce"), c.over ? 0 : 1);
        EXPECT_EQ(Played("circle-hop/gameover"), c.over ? 1 : 0);
        EXPECT_EQ(Active("Canvas/PanelEnd") != nullptr, c.over);
    }
}

TEST_F(CircleHopTest, TheRunEndsOnceAndNothingIsReadAfterIt) {
    LoadGame();
    // Removes host calls made during the load, so the advert count below belongs to this game
    // over.
    host().Clear();
    MovePlayer* p = player();
    p->GameOver();
    p->GameOver();  // a line and the edge in one step
    Step(1);
    EXPECT_EQ(menu()->gamesCount, 1);
    EXPECT_EQ(host().CountCalls("show_Inter_Ad"), 1);
    EXPECT_FALSE(p->circleCollPlayer->enabled());
    EXPECT_FALSE(p->spriteRenPlayer->enabled());
    // The body's own picture is switched off and the hurt effect is drawn in its place.
    EXPECT_TRUE(p->spriteRenHurtsEff->enabled());
    EXPECT_TRUE(p->animHurtsEff->GetBool("IsHurt"));
    TapField();
    Step(2);
    EXPECT_EQ(p->tapCount, 0);
    Enter(0, "AboveCircle");
    Enter(0, "UnderCircle");
    // Zones entered after the end must not add points to a finished run.
    EXPECT_EQ(gm()->Score, 0);
}

// No tap is made, so the body stays wherever the test puts it and only the camera moves.
TEST_F(CircleHopTest, TheCameraFollowsForwardOnlyAndShakesForAFixedNumberOfFrames) {
    LoadGame();
    MovePlayer* p = player();
    Transform* cam = GameObject::Find("Main Camera")->transform();
    MoveCamera* mc = cam->gameObject()->GetComponent<MoveCamera>();
    const float delta = gm()->Delta;
    const float camY = cam->position().y;
    Vector3 at = p->transform()->position();
    p->transform()->setPosition(at + Vector3(2, 0, 0));
    Step(1);
    // The camera keeps Delta ahead of the body. It moves on for +2, holds for the step back to +1
    // and moves again for +3.
    EXPECT_NEAR(cam->position().x, at.x + 2 + delta, 1e-4);
    p->transform()->setPosition(at + Vector3(1, 0, 0));  // falls back: the camera stays
    Step(1);
    EXPECT_NEAR(cam->position().x, at.x + 2 + delta, 1e-4);
    p->transform()->setPosition(at + Vector3(3, 0, 0));
    Step(1);
    EXPECT_NEAR(cam->position().x, at.x + 3 + delta, 1e-4);
    EXPECT_NEAR(cam->position().y, camY, 1e-4);

    // Both values are exact in binary, so the intensity falls 0.5, 0.375, 0.25, 0.125, 0 without
    // rounding that could add a frame.
    mc->shakeIntensityValue = 0.5f;
    mc->shakeDecayValue = 0.125f;
    p->GameOver();
    const float x = cam->position().x;
    int frames = 0;
    // The limit of 100 makes a shake that never fades fail the count below instead of hanging the
    // test.
    while (mc->shakeIntensity > 0 && frames < 100) {
        Step(1);
        ++frames;
    }
    EXPECT_EQ(frames, 4);  // ceil(0.5 / 0.125)
    const Vector3 rest = cam->position();
    Step(5);
    EXPECT_EQ(cam->position(), rest);
    EXPECT_NEAR(rest.x, x, 1e-4);
    // The shake must give x back, while the camera may come to rest up to the starting intensity
    // away in y.
    EXPECT_LE(std::fabs(rest.y - camY), 0.5f + 1e-4);
}

TEST_F(CircleHopTest, APlayerFallingThroughAHoopScoresTwoAndItsGateOpens) {
    LoadGame();
    MovePlayer* p = player();
    Circle* h = hoop(0);
    const Vector3 c = h->transform()->position();
    TapField();
    Step(1);
    // Above the hoop's centre, falling straight down.
    p->transform()->setPosition(Vector3(c.x, c.y + 1.2f, 0));
    // Removes the speed left by the hop, so the body drops straight through instead of drifting
    // into the ring.
    p->rigidPlayer->setVelocity(Vector2(0, 0));
    // Also stops at a game over, so a body that hits something fails on the score at once rather
    // than running out the 120 frames.
    ASSERT_TRUE(StepUntil([&] { return gm()->Score > 0 || gm()->IsGameOver; }, 120));
    EXPECT_EQ(gm()->Score, 2);
    EXPECT_TRUE(h->LinkedLineVertical->GetComponent<LineVertical>()->CanMoveAway);
}

}  // namespace circle_hop::test
