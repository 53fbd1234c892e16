// The small components: diamonds' chance, hover and spin, the background drift, the game-over counter
// and the paint where the ball lands.
#include "games/cheese-tower/AdManager.h"
#include "games/cheese-tower/Background_Color_Change.h"
#include "games/cheese-tower/Diamond_Appearance.h"
#include "games/cheese-tower/Rotate.h"
#include "games/cheese-tower/tests/CheeseFixture.h"
#include "platform/render/SpriteRenderer.h"

namespace cheese_tower::test {

using namespace platform;

// Of 200 diamonds at chance 30 about 60 should stay, with a standard deviation near 6.5, so the
// band allows 15 either way. Chances above 100 or below 0 behave like 100 and 0.
TEST_F(CheeseTest, DiamondsExistByTheirChance) {
    struct Case {
        int chance, lo, hi;
    } cases[] = {{30, 45, 75}, {100, 200, 200}, {150, 200, 200}, {0, 0, 0}, {-5, 0, 0}};
    for (const Case& c : cases) {
        // Survivors of the previous case would otherwise be counted again.
        World::Get().Reset();
        for (int i = 0; i < 200; ++i)
            GameObject::Create("Diamond")->AddComponent<Diamond_Appearance>()->appearanceChance = c.chance;
        Step(2);
        const int left = static_cast<int>(GameObject::FindObjectsOfType<Diamond_Appearance>().size());
        EXPECT_GE(left, c.lo) << c.chance;
        EXPECT_LE(left, c.hi) << c.chance;
    }
}

TEST_F(CheeseTest, HoverKeepsItsBandAndPeriodAndSpinTurnsPerFrame) {
    GameObject* go = GameObject::Create("Deco");
    go->transform()->setPosition(Vector3(1, 2, 3));
    auto* r = go->AddComponent<Rotate>();
    r->doLevitate = true;
    r->magnitude = 0.5f;
    // The frequency is in degrees per second: 360 / 90 gives a period of 4 seconds, the 240 frames
    // of the loop below.
    r->frequency = 90;
    r->doRotate = true;
    r->angles = Vector3(0, 3, 0);
    // The first frame runs before the baseline is read, so time and height start from a hover
    // already under way.
    Step();
    const float t0 = Time::time();
    const float y0 = go->transform()->position().y;
    float lo = 10, hi = -10;
    for (int i = 0; i < 240; ++i) {
        Step();
        lo = std::min(lo, go->transform()->position().y);
        hi = std::max(hi, go->transform()->position().y);
    }
    // The band is the starting height 2 plus and minus the magnitude 0.5.
    EXPECT_NEAR(lo, 1.5f, 0.01f);
    EXPECT_NEAR(hi, 2.5f, 0.01f);
    EXPECT_NEAR(Time::time() - t0, 4.0f, 1e-3f);
    EXPECT_NEAR(go->transform()->position().y, y0, 0.01f);  // one period later
    EXPECT_EQ(go->transform()->position().x, 1);
    // The spin has run for 241 frames, the first one included: 723 degrees, which reads as 3.
    EXPECT_NEAR(go->transform()->eulerAngles().y, std::fmod(3.0f * 241, 360.0f), 0.05f);
}

TEST_F(CheeseTest, BackgroundDriftsToAColourOfItsList) {
    GameObject* go = GameObject::Create("Background");
    auto* sr = go->AddComponent<SpriteRenderer>();
    auto* b = go->AddComponent<Background_Color_Change>();
    b->thisSpriteRenderer = sr;
    b->changeAfter = 0.5f;
    const Color target = Color::FromRGBA8(10, 200, 30);
    b->backgroundColors = {target};
    // Twenty frames are a third of a second, short of the half second in changeAfter, so the
    // sprite is still white.
    Step(20);
    EXPECT_EQ(sr->color, Color::white());
    Seconds(2);
    // With a single colour in the list the target is certain, and exact equality requires the
    // drift to finish on it.
    EXPECT_EQ(sr->color, target);
}

TEST_F(CheeseTest, TheGameOverCounterWrapsAtItsInterval) {
    GameObject* go = GameObject::Create("AdManager");
    auto* ads = go->AddComponent<AdManager>();
    // The counter is static and can carry a value from an earlier test.
    AdManager::gameoverCounter = 0;
    Step();
    EXPECT_EQ(ads->showInterstitialEveryXGameover, 1);  // 0 would never match a raised counter
    AdManager::gameoverCounter = 1;
    Step();
    EXPECT_EQ(AdManager::gameoverCounter, 0);
}

TEST_F(CheeseTest, AnEnemyLandingThatEndsTheRunStillPaints) {
    Play();
    Cheese_Behavior* slice = AddSlice("cheese-tower/Enemy2", -60);
    Step();
    GameObject* piece = PieceTagged(slice, "Enemy");
    auto* paint = Find<Paint_Management>("Ball");
    Collision c;
    c.gameObject = piece;
    c.transform = piece->transform();
    // Land() reaches just the Player_Controller, so the paint component on the same object gets
    // the collision by hand.
    paint->OnCollisionEnter(c);
    ball()->OnCollisionEnter(c);
    // An enemy piece uses the second particle system; the first must stay idle.
    EXPECT_TRUE(paint->paintParticleSystem1->isPlaying());
    EXPECT_FALSE(paint->paintParticleSystem->isPlaying());
    // The slice is new, so the piece's single child is the splash of this landing.
    ASSERT_EQ(piece->transform()->childCount(), 1);
    Transform* splash = piece->transform()->GetChild(0);
    EXPECT_NEAR(splash->position().y, piece->transform()->position().y - 0.18f, 1e-4f);
    EXPECT_NEAR(Vec::Angle(splash->forward(), Vector3(0, 1, 0)), 0, 0.5f);
    // The landing only raises the flag; the controller changes the screen in its next frame.
    Step();
    EXPECT_EQ(Game_Controller::gameState, State::GAMEOVER);
}

}  // namespace cheese_tower::test
