#include <cmath>
#include <limits>

#include "games/ragdoll-duel/AiController.h"
#include "games/ragdoll-duel/CharacaterSelection.h"
#include "games/ragdoll-duel/CreatePollygonCollider.h"
#include "games/ragdoll-duel/GameOverDetect.h"
#include "games/ragdoll-duel/KVPlayerController.h"
#include "games/ragdoll-duel/PlayerTwoController.h"
#include "games/ragdoll-duel/ScoringSystem.h"
#include "games/ragdoll-duel/SlowTimeHandler.h"
#include "games/ragdoll-duel/tests/DuelFixture.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/input/Input.h"
#include "platform/physics2d/CircleCollider2D.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/physics2d/PolygonCollider2D.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"

namespace ragdoll_duel::test {

using namespace platform;

namespace {

KVPlayerController* One() {
    GameObject* go = GameObject::Find("PlayerOne");
    return go ? go->GetComponent<KVPlayerController>() : nullptr;
}
PlayerTwoController* Two() {
    GameObject* go = GameObject::Find("PlayerTwo");
    return go ? go->GetComponent<PlayerTwoController>() : nullptr;
}
Rigidbody2D* LowerLeg(FighterController* f) {
    return f->transform()->GetChild(2)->gameObject()->GetComponent<Rigidbody2D>();
}
// How far the upper body leans from upright, in degrees.
float Lean(FighterController* f) {
    float r = std::fmod(f->transform()->GetChild(0)->gameObject()->GetComponent<Rigidbody2D>()->rotation(), 360.0f);
    if (r > 180) r -= 360;
    if (r < -180) r += 360;
    return std::fabs(r);
}

class RoundTest : public DuelTest {
protected:
    // A two-player stage with both fighters standing.
    void TwoPlayerStage(const std::string& scene = "S1-1") {
        SetInt("mode", 2);
        Open(scene);
        Seconds(0.5f);
        ASSERT_TRUE(One() && Two());
    }
};

}  // namespace

TEST_F(RoundTest, FightersWearTheirCharactersAndTheFootTakesItsSpritesShape) {
    SetInt("CurrentPlayerOne", 4);
    SetInt("CurrentPlayerTwo", 7);
    TwoPlayerStage();
    auto* looks = OnCamera<CharacaterSelection>();
    EXPECT_EQ(One()->transform()->GetChild(0)->gameObject()->GetComponent<SpriteRenderer>()->sprite(),
              looks->UpBody[3]);
    EXPECT_EQ(Two()->transform()->GetChild(2)->gameObject()->GetComponent<SpriteRenderer>()->sprite(),
              looks->DownLeg[6]);
    auto* foot = One()->transform()->GetChild(2)->gameObject()->GetComponent<PolygonCollider2D>();
    ASSERT_NE(foot, nullptr);
    const Sprite* shin = Sprites::Get(looks->DownLeg[3]);
    ASSERT_NE(shin, nullptr);
    EXPECT_EQ(foot->GetPath(0), shin->Outline());
    EXPECT_TRUE(One()->InContact);
    EXPECT_TRUE(Two()->InContact);
    EXPECT_NE(Two()->transform()->GetChild(2)->gameObject()->GetComponent<CreatePollygonCollider>(), nullptr);
}

TEST_F(RoundTest, APushWithTheFootDownLaunchesAndInTheAirOnlySwings) {
    TwoPlayerStage();
    One()->Push();
    Step(2);
    Vector2 launched = LowerLeg(One())->velocity();
    EXPECT_GT(launched.y, 2.0f);
    EXPECT_LT(launched.x, 0.0f);  // player one stands on the right and goes left

    TwoPlayerStage();
    Two()->InContact = false;  // as if the foot were in the air
    Two()->Push();
    Step(2);
    EXPECT_LT(LowerLeg(Two())->velocity().y, 1.0f);
    EXPECT_EQ(Two()->UpperLegJoint->limits().min, 40.0f);
    EXPECT_EQ(Two()->LowerLegJoint->limits().max, -120.0f);
}

TEST_F(RoundTest, AFighterKickingFromStandingWithNobodyNearIsUprightThreeSecondsLater) {
    // Every stage whose floor is flat where a lone kick lands (the others put a step or a mound there).
    for (const char* stage : {"S1-1", "S3-1", "S3-2", "S3-3"})
        for (bool one : {true, false})
            for (float wait : {0.6f, 1.5f}) {
                TwoPlayerStage(stage);
                Destroy(one ? Two()->gameObject() : One()->gameObject());
                Seconds(wait);
                FighterController* f = one ? static_cast<FighterController*>(One()) : Two();
                ASSERT_TRUE(f->InContact);
                float x = f->transform()->GetChild(0)->position().x;
                f->Push();
                Seconds(3);
                std::string what = std::string(stage) + (one ? " blue" : " red") + " after " + std::to_string(wait);
                EXPECT_TRUE(Global::GameStart) << what;
                EXPECT_LT(Lean(f), 15.0f) << what;
                EXPECT_TRUE(f->InContact) << what;
                // A real kick: it went toward the other side (a swing without a launch moves it a few cm).
                EXPECT_GT(std::fabs(f->transform()->GetChild(0)->position().x - x), 0.2f) << what;
            }
}

TEST_F(RoundTest, AOnePlayerMatchWithNoInputIsNotWonByThePlayer) {
    for (int choice = 1; choice <= 3; ++choice) {
        SetInt("CurrentScene", choice);
        SetInt("Coin", 0);
        Open("1PlayerModeMenu");
        global()->StartGameButton();
        bool ended = StepUntil([] { return Int("PlayerOneScore") == 5 || Int("PlayerTwoScore") == 5; }, 150 * 60);
        EXPECT_LT(Int("PlayerOneScore"), 5)
            << "stage choice " << choice << ", " << Int("PlayerOneScore") << ":" << Int("PlayerTwoScore");
        EXPECT_EQ(Int("Coin"), 0) << choice;
        if (ended) {
            EXPECT_EQ(Int("PlayerTwoScore"), 5) << choice;
        }
    }
}

TEST_F(RoundTest, TheKickEndsAfterPointThreeRealSecondsAtAnyTimeScale) {
    TwoPlayerStage();
    OnCamera<SlowTimeHandler>()->setEnabled(false);
    Time::setTimeScale(0.2f);
    Time::setFixedDeltaTime(0.004f);
    One()->Push();
    EXPECT_EQ(One()->UpperLegJoint->limits().min, -40.0f);
    EXPECT_EQ(One()->LowerLegJoint->limits().min, 120.0f);
    EXPECT_EQ(One()->UpperLegJoint->motor().motorSpeed, -100.0f);
    float torque = One()->UpperLegJoint->motor().maxMotorTorque;
    Seconds(0.25f);
    EXPECT_EQ(One()->UpperLegJoint->limits().max, -40.0f);
    Seconds(0.1f);
    for (HingeJoint2D* j : {One()->UpperLegJoint.get(), One()->LowerLegJoint.get()}) {
        EXPECT_EQ(j->limits().min, 0.0f);
        EXPECT_EQ(j->limits().max, 0.0f);
        EXPECT_EQ(j->motor().motorSpeed, -5.0f);
        EXPECT_EQ(j->motor().maxMotorTorque, torque);
    }
}

TEST_F(RoundTest, APushAfterTheRoundEndedDoesNothing) {
    TwoPlayerStage();
    Global::GameStart = false;
    One()->Push();
    EXPECT_EQ(One()->UpperLegJoint->limits().min, 0.0f);
    EXPECT_EQ(One()->UpperLegJoint->motor().motorSpeed, -5.0f);
}

TEST_F(RoundTest, DetectorsOfBothFightersInOneStepAreToldApartByWhichTouchedFirst) {
    // One fighter's part alone; both fighters' parts in one step: the one in the ground longer (its depth
    // over its speed into it) touched first and loses, and touching at the same instant (no depth known,
    // or a mirror image) is a draw; one or two steps apart: the first down loses, however close the other
    // came.
    struct Contact {
        float depth, speed;  // metres in the ground and metres per second into it at the touch
    };
    struct Case {
        int apart;  // steps between the two fighters' detections; -1: player two's never comes
        int one, two;
        Contact a, b;  // player one's part, player two's ({0, 0}: a contact without points)
    };
    for (Case c : {Case{-1, 0, 1, {}, {}}, Case{0, 0, 0, {}, {}}, Case{0, 0, 0, {0.004f, 1}, {0.004f, 1}},
                   Case{0, 1, 0, {0.002f, 1}, {0.006f, 1}}, Case{0, 0, 1, {0.006f, 1}, {0.002f, 1}},
                   Case{0, 1, 0, {0.006f, 1.5f}, {0.003f, 0.5f}},  // deeper, but it came in faster: later
                   Case{1, 0, 1, {}, {}}, Case{2, 0, 1, {}, {}}}) {
        SetInt("PlayerOneScore", 0);
        SetInt("PlayerTwoScore", 0);
        TwoPlayerStage();
        GameObject* ground = GameObject::Find("Ground");
        auto hitting = [ground](Contact k) {
            Collision2D hit;
            hit.gameObject = ground;
            hit.collider = ground->GetComponent<Collider2D>();
            if (k.speed > 0) {
                hit.relativeVelocity = Vector2(0, k.speed);  // the ground's velocity less the falling part's
                ContactPoint2D p;
                p.normal = Vector2(0, 1);
                p.separation = -k.depth;
                hit.contacts.push_back(p);
            }
            return hit;
        };
        const Collision2D oneHit = hitting(c.a), twoHit = hitting(c.b);
        auto* oneHead = GameObject::Find("PlayerOne/UpBody/Head")->GetComponent<GameOverDetect>();
        auto* twoTorso = GameObject::Find("PlayerTwo/UpBody/Torso")->GetComponent<GameOverDetect>();
        oneHead->OnCollisionEnter2D(oneHit);
        EXPECT_TRUE(oneHead->Done);
        EXPECT_FALSE(Global::GameStart);
        EXPECT_TRUE(OnCamera<SlowTimeHandler>()->SlowMotion);
        for (int step = 0; step <= c.apart + 1; ++step) {
            float before = Time::fixedTime();
            if (step == c.apart) twoTorso->OnCollisionEnter2D(twoHit);
            for (int frames = 0; Time::fixedTime() == before && frames < 10; ++frames) Step();  // the next step
        }
        EXPECT_EQ(twoTorso->Done, c.apart == 0) << c.apart;
        EXPECT_EQ(GameObject::FindObjectsOfType<ParticleSystem>().size(), twoTorso->Done ? 2u : 1u);  // the hits
        Seconds(0.2f);
        EXPECT_EQ(Int("PlayerOneScore"), c.one) << c.apart;
        EXPECT_EQ(Int("PlayerTwoScore"), c.two) << c.apart;
        // Both fell and lie limp; a draw's round is played again at the same score.
        EXPECT_FALSE(GameObject::Find("PlayerOne/DownLeg/Ballast")->GetComponent<Collider2D>()->enabled());
        EXPECT_EQ(GameObject::Find("PlayerTwo/DownLeg/Ballast")->GetComponent<Collider2D>()->enabled(),
                  !twoTorso->Done);
        Seconds(2.5f);
        EXPECT_TRUE(Global::GameStart) << c.apart;
        EXPECT_EQ(Int("PlayerOneScore") + Int("PlayerTwoScore"), c.one + c.two) << c.apart;
    }
}

TEST_F(RoundTest, AFighterThatFallsOnItsHeadLosesTheRound) {
    TwoPlayerStage();
    // Tip player two over toward the left wall's side, the whole fighter at once and hard enough that
    // its round sole does not roll it back up.
    for (const char* part : {"PlayerTwo/UpBody", "PlayerTwo/UpLeg", "PlayerTwo/DownLeg"}) {
        auto* body = GameObject::Find(part)->GetComponent<Rigidbody2D>();
        body->setAngularVelocity(300);
        body->setVelocity({-3, 0});
    }
    ASSERT_TRUE(StepUntil([] { return !Global::GameStart; }, 600));
    Step(2);  // the round is scored after the step that ended it
    EXPECT_EQ(Int("PlayerOneScore"), 1);
    EXPECT_EQ(Int("PlayerTwoScore"), 0);
}

TEST_F(RoundTest, SlowMotionEasesDownHoldsAndComesBack) {
    TwoPlayerStage();
    auto* slow = OnCamera<SlowTimeHandler>();
    slow->SlowMotion = true;
    float last = Time::timeScale();
    int frames = 0;
    while (Time::timeScale() >= slow->MinTimeScaleToReach + 0.1f && frames < 600) {
        Step();
        ++frames;
        EXPECT_LE(Time::timeScale(), last);
        EXPECT_NEAR(Time::fixedDeltaTime(), Time::timeScale() * 0.02f, 1e-6f);
        last = Time::timeScale();
    }
    ASSERT_LT(frames, 600);
    EXPECT_GT(frames, 5);  // eased, not cut
    Step();
    EXPECT_TRUE(slow->done);
    // Held for SlowmotionTime real seconds.
    Seconds(slow->SlowmotionTime - 0.1f);
    EXPECT_TRUE(slow->SlowMotion);
    EXPECT_LT(Time::timeScale(), slow->MinTimeScaleToReach + 0.1f);
    Seconds(0.2f);
    EXPECT_FALSE(slow->SlowMotion);
    Seconds(2);
    EXPECT_NEAR(Time::timeScale(), slow->NormalTime, 0.01f);
    EXPECT_NEAR(Time::fixedDeltaTime(), 0.02f, 0.001f);
}

TEST_F(RoundTest, TheComputerTakesPlayerTwosFootAndPushesAfterLanding) {
    SetInt("mode", 1);
    Open("S1-1");
    GameObject* foot = GameObject::Find("PlayerTwo/DownLeg");
    EXPECT_NE(foot->GetComponent<AiController>(), nullptr);
    Step();
    EXPECT_EQ(foot->GetComponent<CreatePollygonCollider>(), nullptr);
    EXPECT_NE(GameObject::Find("PlayerOne/DownLeg")->GetComponent<CreatePollygonCollider>(), nullptr);
    EXPECT_FALSE(Active("Canvas/ButtonPlayerTwo"));
    // It lands at the start: a kick follows within 1.2 s of real time.
    bool kicked = StepUntil([] { return Two()->UpperLegJoint && Two()->UpperLegJoint->limits().min == 40.0f; },
                            static_cast<int>(1.3f * 60));
    EXPECT_TRUE(kicked);
}

TEST_F(RoundTest, TheComputersLookStaysInsideShortSpriteLists) {
    SetInt("mode", 1);
    for (int i = 0; i < 12; ++i) {
        ASSERT_TRUE(Load("S1-1"));
        auto* looks = OnCamera<CharacaterSelection>();
        looks->UpBody.resize(2);
        looks->UpLeg.resize(2);
        looks->DownLeg.resize(2);
        Step();
        const std::string& worn =
            Two()->transform()->GetChild(0)->gameObject()->GetComponent<SpriteRenderer>()->sprite();
        EXPECT_TRUE(worn == looks->UpBody[0] || worn == looks->UpBody[1]) << worn;
    }
}

TEST_F(RoundTest, TwoPlayersPushAtOnce) {
    TwoPlayerStage();
    ASSERT_NO_FATAL_FAILURE(PushBoth(GameObject::Find("Canvas/Push"), GameObject::Find("Canvas/ButtonPlayerTwo")));
    Step();
    EXPECT_EQ(One()->UpperLegJoint->limits().min, -40.0f);
    EXPECT_EQ(Two()->UpperLegJoint->limits().min, 40.0f);
}

}  // namespace ragdoll_duel::test

namespace ragdoll_duel::test {

TEST_F(RoundTest, ARoundEndDetectedJustBeforeTheStageIsLeftDoesNotStopTheNextRoundsEnd) {
    // A fall detected, then the stage left before the physics step that would score it: the next stage
    // starts with nothing being decided, and its own fall ends its round for the other side.
    struct Case {
        const char* before;  // the part that falls on the stage left at once
        const char* after;   // the part that falls on the next stage
        int one, two;        // the scores after
    };
    for (Case c : {Case{"PlayerOne/UpBody/Head", "PlayerTwo/UpBody/Torso", 1, 0},
                   Case{"PlayerTwo/UpBody/Head", "PlayerOne/UpBody/Head", 0, 1},
                   Case{"PlayerOne/UpBody/Torso", "PlayerOne/UpBody/Torso", 0, 1}}) {
        SetInt("PlayerOneScore", 0);
        SetInt("PlayerTwoScore", 0);
        TwoPlayerStage();
        auto fall = [](const char* part) {
            GameObject* ground = GameObject::Find("Ground");
            Collision2D hit;
            hit.gameObject = ground;
            hit.collider = ground->GetComponent<Collider2D>();
            GameObject::Find(part)->GetComponent<GameOverDetect>()->OnCollisionEnter2D(hit);
        };
        fall(c.before);
        ASSERT_FALSE(Global::GameStart);
        ASSERT_TRUE(Load("S1-2"));  // before any physics step
        Step();
        ASSERT_TRUE(Global::GameStart) << c.before;
        fall(c.after);
        EXPECT_FALSE(Global::GameStart) << c.after;
        Seconds(0.3f);
        EXPECT_EQ(Int("PlayerOneScore"), c.one) << c.before << " then " << c.after;
        EXPECT_EQ(Int("PlayerTwoScore"), c.two) << c.before << " then " << c.after;
        Seconds(2.2f);  // the next round came
        EXPECT_TRUE(Global::GameStart) << c.after;
    }
}

}  // namespace ragdoll_duel::test

namespace ragdoll_duel::test {

TEST_F(RoundTest, TheHintNamesWhatLosesAndAHeadOnAWallLosesAsOnTheFloor) {
    for (const char* surface : {"WallLeft", "WallRight", "Ground"}) {
        SetInt("GameCourse", 0);
        SetInt("PlayerOneScore", 0);
        SetInt("PlayerTwoScore", 0);
        TwoPlayerStage();
        EXPECT_TRUE(HasText("头或身体碰到墙或地就输"));
        GameObject* at = GameObject::Find(surface);
        Collision2D hit;
        hit.gameObject = at;
        hit.collider = at->GetComponent<Collider2D>();
        GameObject::Find("PlayerTwo/UpBody/Head")->GetComponent<GameOverDetect>()->OnCollisionEnter2D(hit);
        Seconds(0.3f);
        EXPECT_EQ(Int("PlayerOneScore"), 1) << surface;
    }
}

}  // namespace ragdoll_duel::test

namespace ragdoll_duel::test {

TEST_F(RoundTest, AFallWhileTheOtherFighterIsCloseToTheForegroundLosesTheRound) {
    // Player one's head comes down while player two's head stands some way off the left wall's
    // face: the first down loses however close the other is (only a touch in that same step is weighed).
    struct Case {
        float gap;  // metres between player two's head and the wall
        int two;    // player two's score after
    };
    for (Case c : {Case{0.1f, 1}, Case{0.2f, 1}, Case{0.4f, 1}}) {
        SetInt("PlayerOneScore", 0);
        SetInt("PlayerTwoScore", 0);
        TwoPlayerStage();
        Transform* head = GameObject::Find("PlayerTwo/UpBody/Head")->transform();
        float wall = GameObject::Find("WallLeft")->GetComponent<Renderer>()->bounds().max().x;
        float radius = head->gameObject()->GetComponent<CircleCollider2D>()->radius();
        Transform* root = Two()->transform();
        root->setPosition(root->position() + Vector3(wall + radius + c.gap - head->position().x, 0, 0));
        Step();
        GameObject* ground = GameObject::Find("Ground");
        Collision2D hit;
        hit.gameObject = ground;
        hit.collider = ground->GetComponent<Collider2D>();
        GameObject::Find("PlayerOne/UpBody/Head")->GetComponent<GameOverDetect>()->OnCollisionEnter2D(hit);
        Seconds(0.2f);
        EXPECT_EQ(Int("PlayerOneScore"), 0) << c.gap;
        EXPECT_EQ(Int("PlayerTwoScore"), c.two) << c.gap;
    }
}

}  // namespace ragdoll_duel::test

namespace ragdoll_duel::test {

TEST_F(RoundTest, StoredNumbersAtTheIntLimitsDressClampAndScoreWithoutWrapping) {
    constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
    for (int v : {kMax, kMin}) {
        SetInt("CurrentPlayerOne", v);
        SetInt("CurrentPlayerTwo", v);
        SetInt("PlayerOneScore", v);
        SetInt("PlayerTwoScore", v);
        SetInt("GameCourse", v);
        TwoPlayerStage();
        auto* looks = OnCamera<CharacaterSelection>();
        const std::string& worn =
            One()->transform()->GetChild(0)->gameObject()->GetComponent<SpriteRenderer>()->sprite();
        EXPECT_EQ(worn, v == kMax ? looks->UpBody.back() : looks->UpBody.front()) << v;
        const std::string& red =
            Two()->transform()->GetChild(0)->gameObject()->GetComponent<SpriteRenderer>()->sprite();
        EXPECT_EQ(red, v == kMax ? looks->UpBody.back() : looks->UpBody.front()) << v;
        Global::GameStart = false;
        OnCamera<ScoringSystem>()->PlayerOneWinRound();
        Step();
        // At the top the score stays there and the match ends; at the bottom it climbs by one.
        EXPECT_EQ(Int("PlayerOneScore"), v == kMax ? kMax : kMin + 1) << v;
        EXPECT_EQ(Shown("Canvas/P1Won"), v == kMax) << v;
        EXPECT_EQ(Int("GameCourse"), v) << v;
    }
    // The menu's start counts the matches without wrapping.
    SetInt("CurrentPlayerOne", 1);
    SetInt("GameCourse", kMax);
    Open("1PlayerModeMenu");
    ASSERT_TRUE(TapObject("Canvas/StartGameButton"));
    Step(2);
    EXPECT_EQ(Int("GameCourse"), kMax);
    EXPECT_EQ(Scene().rfind("S", 0), 0u);
}

}  // namespace ragdoll_duel::test
