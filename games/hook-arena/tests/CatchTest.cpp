// Hooks on a small arena: who can be caught, what a hook does after an obstacle or at full range,
// and what a caught catcher loses.
#include <cmath>

#include "games/hook-arena/DeathPlayerPoint.h"
#include "games/hook-arena/Hooked.h"
#include "games/hook-arena/tests/HookFixture.h"

namespace hook_arena::test {

namespace {
class CatchTest : public HookTest {};

bool Caught(GameObject* go) { return go && !go->GetComponent<Controll>() && go->CompareTag("Untagged"); }
}  // namespace

TEST_F(CatchTest, AHookDragsACatchableEnemyHomeForAKillAndGold) {
    Store::SetInt("Gold", 0);
    LoadArena();
    Place(0, 0, 0);
    Place(2, 0, 12);
    Place(3, 20, 30);
    Place(1, -20, -10);
    Seconds(1.6f);  // everybody is catchable now
    ASSERT_TRUE(fighter(2)->CompareTag("Player"));
    Ref<GameObject> enemy = fighter(2)->gameObject();
    ThrowAt(0, 0);
    ASSERT_TRUE(StepUntil([&] { return Caught(enemy.get()); }, 120));
    EXPECT_EQ(hookOf(0)->Hooked.get(), enemy.get());
    EXPECT_EQ(enemy->GetComponent<Rigidbody>(), nullptr);
    EXPECT_TRUE(GameObject::FindObjectsOfType<DeathPlayerPoint>().size() == 1u);
    ASSERT_TRUE(StepUntil([&] { return !enemy; }, 240));
    EXPECT_EQ(manager()->scores[0], 1);
    EXPECT_EQ(LabelText("t_yourScore"), "1");
    EXPECT_EQ(Store::GetInt("Gold"), 120);  // the human leads: 120 a kill
    EXPECT_FALSE(fighter(0)->onceHook);
    EXPECT_EQ(fighter(0)->HookCur.get(), nullptr);
    // The marker brings the bot back on its own side after three seconds.
    Seconds(3.2f);
    ASSERT_NE(fighter(2), nullptr);
    EXPECT_GT(fighter(2)->transform()->position().z, 35.0f);  // spawned at z 40, walking since
}

TEST_F(CatchTest, FreshFightersAndTeammatesAreNotCaught) {
    LoadArena();
    Place(0, 0, 0);
    Place(1, 0, 6);   // a teammate in the way
    Place(2, 0, 14);  // an enemy, but only just spawned
    Place(3, 20, 30);
    Step(10);
    ASSERT_FALSE(fighter(2)->CompareTag("Player"));
    ThrowAt(0, 0);
    ASSERT_TRUE(StepUntil([&] { return !fighter(0)->onceHook; }, 240));
    EXPECT_FALSE(Caught(fighter(1)->gameObject()));
    EXPECT_FALSE(Caught(fighter(2)->gameObject()));
    EXPECT_EQ(manager()->scores[0], 0);
}

TEST_F(CatchTest, AnObstacleSendsTheHookBackEmptyButFullRangeStillCatchesOnTheWayBack) {
    LoadArena();
    Place(0, 0, 0);
    Place(1, -20, -10);
    Place(2, 20, 30);
    Place(3, 20, 34);
    GameObject* wall =
        content::Part(nullptr, {.name = "Rock", .pos = {0, 1.25f, 10}, .scale = {4, 2.5f, 1}, .solid = true});
    wall->AddComponent<Hooked>();
    Seconds(1.6f);

    ThrowAt(0, 0);
    Step();
    OnHook* hook = hookOf(0);
    ASSERT_NE(hook, nullptr);
    ASSERT_TRUE(StepUntil([&] { return hook->timer != 0; }, 60));
    EXPECT_LT(hook->hook->transform()->position().z, 10.0f);  // turned at the rock, short of its range
    EXPECT_EQ(hook->hook->tag(), "Untagged");
    Place(2, 0, hook->hook->transform()->position().z - 3);  // an enemy steps into the way back
    ASSERT_TRUE(StepUntil([&] { return !fighter(0)->onceHook; }, 240));
    EXPECT_FALSE(Caught(fighter(2)->gameObject()));

    // Without the rock the hook flies its full range and still catches on the way back.
    Destroy(wall);
    Place(2, 20, 30);
    Step();
    ThrowAt(0, 0);
    Step();
    hook = hookOf(0);
    ASSERT_NE(hook, nullptr);
    ASSERT_TRUE(StepUntil([&] { return hook->timer != 0; }, 120));
    EXPECT_NEAR(hook->hook->transform()->position().z, hook->maxDist, 0.5f);
    EXPECT_EQ(hook->hook->tag(), "Hook");
    Ref<GameObject> enemy = fighter(2)->gameObject();
    Place(2, 0, hook->hook->transform()->position().z - 4);
    ASSERT_TRUE(StepUntil([&] { return Caught(enemy.get()); }, 120));
}

TEST_F(CatchTest, ACaughtCatcherLosesItsCatchAndNobodyScoresIt) {
    LoadArena();
    Place(0, 0, 0);
    Place(1, -20, -10);
    Place(2, 0, 12);
    Place(3, 10, 4);
    Seconds(1.6f);
    Ref<GameObject> enemy = fighter(2)->gameObject();
    ThrowAt(0, 0);
    ASSERT_TRUE(StepUntil([&] { return Caught(enemy.get()); }, 120));
    // Bot 3 throws and its hook head lands on the human while the human drags bot 2.
    ThrowAt(3, 270);
    Step();
    OnHook* theirs = hookOf(3);
    ASSERT_NE(theirs, nullptr);
    Ref<GameObject> human = fighter(0)->gameObject();
    theirs->hook->transform()->setPosition(human->transform()->position() + Vector3(0, 1, 0));
    theirs->targetVector = theirs->hook->transform()->position();
    ASSERT_TRUE(StepUntil([&] { return Caught(human.get()); }, 10));
    Step(2);
    EXPECT_FALSE(enemy);  // the dragged bot is gone, with no kill
    EXPECT_EQ(manager()->scores[0], 0);
    EXPECT_TRUE(manager()->timerResp > 0);
    ASSERT_TRUE(StepUntil([&] { return !human; }, 300));
    EXPECT_EQ(manager()->scores[3], 1);
}

TEST_F(CatchTest, TheHumanAimsWithinTwentyDegreesOfAheadWhateverWayHeWalks) {
    LoadArena();
    Place(0, 0, 0);
    Step();
    // Press the stick and drag hard left: the human walks -x, the aim swings to -20 at most.
    Input::PointerDown(0, {200, 200});
    Step();
    Input::PointerMove(0, {40, 200});
    Seconds(2.0f);
    EXPECT_LT(fighter(0)->transform()->position().x, -3.0f);
    EXPECT_GE(fighter(0)->hookAngle, -20.0f);
    EXPECT_LT(fighter(0)->hookAngle, -15.0f);
    Input::PointerUp(0, {40, 200});
    Step(2);
    OnHook* hook = hookOf(0);
    ASSERT_NE(hook, nullptr);
    Vector3 dir = hook->targetVector - hook->transform()->position();
    float heading = std::atan2(dir.x, dir.z) * 57.29578f;
    EXPECT_GE(heading, -20.5f);
    EXPECT_LT(heading, -14.0f);

    // A tap with no walking throws again at the marker's current angle (straight ahead once reset).
    ASSERT_TRUE(StepUntil([&] { return !fighter(0)->onceHook; }, 240));
    Tap(600, 1100);
    Step(2);
    hook = hookOf(0);
    ASSERT_NE(hook, nullptr);
    dir = hook->targetVector - hook->transform()->position();
    EXPECT_NEAR(std::atan2(dir.x, dir.z) * 57.29578f, 0.0f, 0.5f);
}

}  // namespace hook_arena::test
