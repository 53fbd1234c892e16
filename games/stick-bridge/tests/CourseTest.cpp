// Stands leapfrogging, cherries and their apples, backgrounds.
#include "games/stick-bridge/Cherry.h"
#include "games/stick-bridge/DelegateManager.h"
#include "games/stick-bridge/tests/StickBridgeFixture.h"
#include "platform/core/Random.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"

namespace stick_bridge::test {

namespace {
Collider* LeftSide() {
    GameObject* go = GameObject::Find("LeftSide");
    return go ? go->GetComponent<BoxCollider>() : nullptr;
}
int CherriesUnder(GameObject* standObject) {
    int n = 0;
    for (Transform* c : standObject->transform()->children())
        if (c->gameObject()->CompareTag("Cherry") && !c->gameObject()->isPendingDestroy()) ++n;
    return n;
}
// Pieces drawn inside the camera's view: the children of `parent` whose names start with `prefix`,
// or without a parent the objects named `prefix`.
int PiecesInView(const std::string& prefix, Transform* parent = nullptr) {
    Camera* cam = Camera::main();
    const float halfW = cam->orthographicSize * cam->aspect(), cx = cam->transform()->position().x;
    int n = 0;
    auto count = [&](GameObject* g) {
        if (g->name().rfind(prefix, 0) != 0 || !g->activeInHierarchy()) return;
        auto* r = g->GetComponent<Renderer>();
        if (r && r->bounds().max().x > cx - halfW && r->bounds().min().x < cx + halfW) ++n;
    };
    if (parent)
        for (Transform* c : parent->children()) count(c->gameObject());
    else
        for (GameObject* g : headless::FindAtPath(prefix)) count(g);
    return n;
}
}  // namespace

// Over a long run (five minutes, 300 crossings' worth of slides) every cloud keeps crossing the view
// (their random speeds may leave it empty for a few seconds, never for long) and both hill layers keep
// covering it.
TEST_F(StickBridgeTest, SkyKeepsItsCloudsAndHillsOverALongRun) {
    ASSERT_TRUE(Load("TGame3"));
    Step(2);
    GameObject* far = GameObject::Find("LayerFar");
    GameObject* near = GameObject::Find("LayerNear");
    ASSERT_TRUE(far && near);
    int fewestFar = 99, fewestNear = 99, empty = 0, longestEmpty = 0;
    bool seenLate[4] = {};
    Movement::totalMovementOfParent = -6;
    for (int crossing = 0; crossing < 300; ++crossing) {
        DelegateManager::CallMoveLayer();
        Step(60);
        int clouds = 0;
        for (int i = 0; i < 4; ++i) {
            const int seen = PiecesInView("Cloud" + std::to_string(i));
            clouds += seen;
            if (crossing >= 200 && seen) seenLate[i] = true;
        }
        empty = clouds ? 0 : empty + 1;
        longestEmpty = std::max(longestEmpty, empty);
        fewestFar = std::min(fewestFar, PiecesInView("Hill", far->transform()));
        fewestNear = std::min(fewestNear, PiecesInView("Hill", near->transform()));
    }
    EXPECT_LE(longestEmpty, 15);  // seconds without a cloud in view
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(seenLate[i]) << "Cloud" << i;
    EXPECT_GE(fewestFar, 1);
    EXPECT_GE(fewestNear, 1);
    EXPECT_LT(near->transform()->position().x, -600);  // the near layer really went 600 units on
}

TEST_F(StickBridgeTest, StandRecycledOnceWithinHalfASecond) {
    ASSERT_TRUE(Load("TGame3"));
    Step(2);
    Stand* s = stand(1);
    const float before = gm()->lastStandXPosition;
    s->OnTriggerEnter(LeftSide());
    const float once = gm()->lastStandXPosition;
    EXPECT_GT(once, before);
    Step(10);
    s->OnTriggerEnter(LeftSide());
    EXPECT_EQ(gm()->lastStandXPosition, once);
    // Once the stand is in place and half a second has passed, it recycles again.
    Step(70);
    s->OnTriggerEnter(LeftSide());
    EXPECT_GT(gm()->lastStandXPosition, once);
}

TEST_F(StickBridgeTest, SeededGapsCherriesAndOffsets) {
    ASSERT_TRUE(Load("TGame3"));
    Step(2);
    Random::InitState(7);
    int cherries = 0, gapsSeen[8] = {};
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(round);
        GameManager* m = gm();
        Stand* s = stand(m->isPilarOne ? 0 : 1);
        GameObject* under = m->pillars[m->isPilarOne ? 0 : 1].get();
        const float old = m->lastStandXPosition;
        const int before = CherriesUnder(under);
        s->OnTriggerEnter(LeftSide());
        const int gap = static_cast<int>(std::lround(m->lastStandXPosition - old));
        ASSERT_GE(gap, 4);
        ASSERT_LE(gap, 7);
        ++gapsSeen[gap];
        const float width = s->transform()->localScale().x;
        EXPECT_TRUE(width == 3 || width == 4);
        EXPECT_FLOAT_EQ(s->tempPos.x, m->lastStandXPosition);  // placed 10 further on, easing in
        const int after = CherriesUnder(under);
        EXPECT_EQ(after - before, gap > 5 ? 1 : 0);
        if (gap > 5) {
            EXPECT_TRUE(m->isCherryGenerated);
        }
        if (after > before) {
            ++cherries;
            Transform* c = under->transform()->GetChild(under->transform()->childCount() - 1);
            const float x0 =
                (m->isPilarOne ? m->pilar2StartCheryPos : m->pilar1StartCheryPos)->transform()->localPosition().x;
            const float offset = x0 - c->localPosition().x;
            if (gap > 6) {
                EXPECT_GE(offset, 0.4f - 1e-4);
                EXPECT_LE(offset, 0.6f + 1e-4);
            } else {
                EXPECT_GE(offset, 0.2f - 1e-4);
                EXPECT_LE(offset, 0.4f + 1e-4);
            }
            EXPECT_NEAR(c->localPosition().y, m->pilar1StartCheryPos->transform()->localPosition().y - 0.1f, 1e-4);
        }
        m->MoveDone();  // alternate the stands as a crossing would (it also clears old cherries)
        Step(70);
    }
    EXPECT_GT(cherries, 0);
    for (int g = 4; g <= 7; ++g) EXPECT_GT(gapsSeen[g], 0) << g;
}

TEST_F(StickBridgeTest, CherryApplesCountOnlyOnArrival) {
    shell::GlobalValue::SetApple(10);
    StartPlay();
    GameObject* c = Instantiate(Templates::Get("stick-bridge/Cherry"), Vector3(50, 0, 0), Quat::identity);
    Step();
    // Picked up on a walk that reaches the stand: two apples, shown at once.
    c->GetComponent<Cherry>()->OnTriggerEnter(movement()->playerCollider.get());
    EXPECT_FALSE(c->activeSelf());
    EXPECT_TRUE(gm()->isCheeyCollected);
    EXPECT_EQ(shell::GlobalValue::Apple(), 10);
    LayStick(kPerfectTip - kFootX);
    ASSERT_TRUE(StepUntil([&] { return movement()->canPlay; }, 300));
    EXPECT_EQ(shell::GlobalValue::Apple(), 12);
    EXPECT_EQ(Active("Canvas/InGamePanel/AppleParent/apple")->GetComponent<Text>()->text, "12");
    // One more crossing without a cherry: the apples stay, in store and on the label, while the score
    // label shows the score (4 + 4).
    Step(70);  // the recycled stand eases into place
    GameObject* mid = (gm()->isPilarOne ? gm()->pilarOneMidpoint : gm()->pilarTwoMidPoint).get();
    LayStick(mid->transform()->position().x - movement()->stick->transform()->position().x);
    ASSERT_TRUE(TipDone());
    ASSERT_FALSE(gm()->isGameOver);
    ASSERT_TRUE(StepUntil([&] { return movement()->canPlay; }, 300));
    EXPECT_EQ(DataManager::score(), 8);
    EXPECT_EQ(Active("Canvas/InGamePanel/ScoreParent/score")->GetComponent<Text>()->text, "8");
    EXPECT_EQ(shell::GlobalValue::Apple(), 12);
    EXPECT_EQ(Active("Canvas/InGamePanel/AppleParent/apple")->GetComponent<Text>()->text, "12");
    // Picked up on a walk that ends in a fall: nothing.
    GameObject* c2 = Instantiate(Templates::Get("stick-bridge/Cherry"), Vector3(50, 0, 0), Quat::identity);
    Step();
    c2->GetComponent<Cherry>()->OnTriggerEnter(movement()->playerCollider.get());
    LayStick(0.3f);
    ASSERT_TRUE(StepUntil([&] { return Active("Canvas/GameOverPanel") != nullptr; }, 300));
    EXPECT_EQ(shell::GlobalValue::Apple(), 12);
}

TEST_F(StickBridgeTest, TutorialCherriesNeverCount) {
    shell::GlobalValue::SetApple(0);
    ASSERT_TRUE(Load("TGame3"));
    Step(2);
    ASSERT_TRUE(TapObject("Canvas/HomePanel/OnTutorial"));
    Step();
    GameObject* c = Instantiate(Templates::Get("stick-bridge/Cherry"), Vector3(50, 0, 0), Quat::identity);
    Step();
    c->GetComponent<Cherry>()->OnTriggerEnter(movement()->playerCollider.get());
    EXPECT_FALSE(c->activeSelf());
    EXPECT_FALSE(gm()->isCheeyCollected);
    // The tutorial grows its own sticks and carries on by itself.
    Seconds(8);
    EXPECT_EQ(shell::GlobalValue::Apple(), 0);
    EXPECT_GT(gm()->lastStandXPosition, 7.8f);
}

TEST_F(StickBridgeTest, RandomEnvironmentNeedsTwoAndDiffersFromThePrevious) {
    ASSERT_TRUE(Load("TGame3"));
    Step();
    GameManager* m = gm();
    GameObject* dusk = nullptr;
    for (GameObject* g : headless::FindAtPath("Environment1")) dusk = g;
    ASSERT_NE(dusk, nullptr);
    // The scene gives exactly its two skies.
    ASSERT_EQ(m->environments.size(), 2u);
    EXPECT_EQ(m->environments[0].get(), GameObject::Find("Environment0"));
    EXPECT_EQ(m->environments[1].get(), dusk);
    const std::vector<Ref<GameObject>> both = m->environments;
    m->environments = {GameObject::Find("Environment0")};
    m->SetRandomEnvironment();  // one environment: refused, no endless draw
    EXPECT_EQ(GameManager::currentEnvironment, 0);
    m->environments = both;
    m->SetRandomEnvironment();
    EXPECT_EQ(GameManager::currentEnvironment, 1);
    EXPECT_TRUE(dusk->activeSelf());
    EXPECT_FALSE(m->environments[0]->activeSelf());
}

}  // namespace stick_bridge::test
