// Drops, the glass's count, the stars of a win and the taps' pour.
#include "games/water-glass/DynamicParticle.h"
#include "games/water-glass/GlassOut.h"
#include "games/water-glass/ParticleGenerator.h"
#include "games/water-glass/tests/WaterGlassFixture.h"
#include "platform/core/LayerMask.h"
#include "platform/physics2d/Collider2D.h"

namespace water_glass::testing {

namespace {
DynamicParticle* DropAt(Vector2 p, DynamicParticle::STATES s = DynamicParticle::WATER) {
    return DynamicParticle::Spawn(p, {0, 0}, 3, s, nullptr);
}
}  // namespace

// The bounds are strict: 76 % earns three stars but 75 % two, 51 % two but 50 % one, 26 % one but
// 25 % none. In the last case a keep of 2 gives two stars at 10 %, where ink alone would give
// none.
TEST_F(WaterGlassTest, StarsByInk) {
    struct Case {
        int percent, keep, stars;
    } cases[] = {{100, 0, 3}, {76, 0, 3}, {75, 0, 2}, {51, 0, 2}, {50, 0, 1},
                 {26, 0, 1},  {25, 0, 0}, {0, 0, 0},  {10, 2, 2}};
    for (const Case& c : cases) EXPECT_EQ(GlassFill::StarsFor(c.percent, c.keep), c.stars) << c.percent;
}

// Drives the glass by calling its trigger handler with each drop's collider, so the count does not
// hang on how the water falls. The last part waits for the panel, because the stars and the next
// level's key are stored with it and not at the winning drop.
TEST_F(WaterGlassTest, The71stDropWinsWithStarsByInkAndOpensTheNextLevel) {
    Store::SetInt("Star3", 3);  // an earlier, better win is replaced by the latest
    ASSERT_TRUE(Load("3"));
    Step(2);
    gm()->PenCapacity->setValue(0.6f);  // 60 %: two stars
    GlassFill* glass = fill();
    ASSERT_NE(glass, nullptr);
    std::vector<Ref<DynamicParticle>> drops;
    // Index 69 is the 70th entry, index 70 wins and index 71 comes in after the win, so one batch
    // covers both sides of it.
    for (int i = 0; i < 72; ++i) drops.emplace_back(DropAt({-2.5f, 2}));
    for (int i = 0; i < 70; ++i) glass->OnTriggerEnter2D(drops[i]->GetComponent<Collider2D>());
    EXPECT_EQ(glass->trigCont, 70);
    EXPECT_FALSE(gm()->isTimel);
    // A counted drop that comes in again is not counted again.
    glass->OnTriggerEnter2D(drops[0]->GetComponent<Collider2D>());
    EXPECT_EQ(glass->trigCont, 70);
    EXPECT_TRUE(drops[0]->CompareTag("InGlassWater"));
    glass->OnTriggerEnter2D(drops[70]->GetComponent<Collider2D>());
    EXPECT_TRUE(gm()->isTimel);
    EXPECT_EQ(glass->Star, 2);
    glass->OnTriggerEnter2D(drops[71]->GetComponent<Collider2D>());
    EXPECT_EQ(glass->Star, 2);
    EXPECT_EQ(Store::GetInt("4", 0), 0);  // stored with the panel, 2 s later
    Seconds(2.1f);
    EXPECT_EQ(Store::GetInt("4", 0), 1);
    EXPECT_EQ(Store::GetInt("Star3", -1), 2);
    ASSERT_NE(Active("Canvas/LevComp"), nullptr);
    EXPECT_NE(Active("Canvas/LevComp/Star0"), nullptr);
    EXPECT_NE(Active("Canvas/LevComp/Star1"), nullptr);
    EXPECT_EQ(Active("Canvas/LevComp/Star2"), nullptr);
    EXPECT_TRUE(host().HasCall("show_Inter_Ad"));
}

// No line is drawn, so the ink is still full and the win earns three stars. Key 151 is written
// although the levels end at 150.
TEST_F(WaterGlassTest, WinningTheLastLevelStoresTheKeyAfterIt) {
    ASSERT_TRUE(Load("150"));
    Step(2);
    GlassFill* glass = fill();
    for (int i = 0; i < 71; ++i) glass->OnTriggerEnter2D(DropAt({-2.5f, 2})->GetComponent<Collider2D>());
    Seconds(2.1f);
    EXPECT_EQ(Store::GetInt("151", 0), 1);
    EXPECT_EQ(Store::GetInt("Star150", -1), 3);
}

// Leaving restores the gravity but must not make the drop countable again: the second entry leaves
// trigCont at 1.
TEST_F(WaterGlassTest, ADropThatLeavesTheGlassFallsFullyAgainAndStaysCounted) {
    ASSERT_TRUE(Load("3"));
    Step(2);
    GlassFill* glass = fill();
    DynamicParticle* d = DropAt({-2.5f, 2});
    auto* col = d->GetComponent<Collider2D>();
    glass->OnTriggerEnter2D(col);
    EXPECT_FLOAT_EQ(d->GetComponent<Rigidbody2D>()->gravityScale(), 0.3f);
    GameObject::Find("Glass/GlassOut")->GetComponent<GlassOut>()->OnTriggerEnter2D(col);
    EXPECT_FLOAT_EQ(d->GetComponent<Rigidbody2D>()->gravityScale(), 1.0f);
    glass->OnTriggerEnter2D(col);
    EXPECT_EQ(glass->trigCont, 1);
}

TEST_F(WaterGlassTest, WaterOnAHotBlockRisesShrinksAndVanishes) {
    RegisterField([] { content::Block({.name = "Stove", .pos = {0, -2}, .size = {3, 1}, .tag = "Hot"}); });
    ASSERT_TRUE(Load("wg-field"));
    Step();
    Ref<DynamicParticle> d = DropAt({0, 0});
    // The Ref reads as unset once the drop is destroyed, so it is tested before gas is read.
    ASSERT_TRUE(StepUntil([&] { return d && d->gas; }, 120));
    float y = d->transform()->position().y;
    EXPECT_FALSE(d->GetComponent<Collider2D>()->enabled());
    EXPECT_FLOAT_EQ(d->GetComponent<Rigidbody2D>()->gravityScale(), -0.5f);
    EXPECT_EQ(d->GetComponent<TrailRenderer>(), nullptr);
    Seconds(1);
    ASSERT_TRUE(d);
    EXPECT_GT(d->transform()->position().y, y);
    EXPECT_LT(d->transform()->localScale().x, 0.75f);
    // About 3.1 s after it turned to gas the drop is gone; the Ref shows it by reading as unset.
    Seconds(2.1f);
    EXPECT_FALSE(d);
}

TEST_F(WaterGlassTest, WaterThatHitsLavaTurnsToGas) {
    RegisterField([] { content::Block({.name = "Floor", .pos = {0, -2}, .size = {3, 1}}); });
    ASSERT_TRUE(Load("wg-field"));
    Step();
    Ref<DynamicParticle> lava = DropAt({0, -1.4f}, DynamicParticle::LAVA);
    // The floor's top is at -2 + 0.5 = -1.5, just under the lava, which gets time to settle there
    // before the water falls on it.
    Step(30);
    Ref<DynamicParticle> water = DropAt({0, 0});
    ASSERT_TRUE(StepUntil([&] { return water && water->currentState == DynamicParticle::GAS; }, 120));
    EXPECT_EQ(water->gameObject()->layer(), LayerMask::NameToLayer("Gas"));
    // With no gravity on the drop, the rise checked below has to come from something else.
    EXPECT_FLOAT_EQ(water->GetComponent<Rigidbody2D>()->gravityScale(), 0.0f);
    EXPECT_FLOAT_EQ(water->particleLifeTime, 1.5f);
    EXPECT_EQ(lava->currentState, DynamicParticle::LAVA);
    float y = water->transform()->position().y;
    Seconds(1);
    EXPECT_GT(water->transform()->position().y, y);  // gas floats up
}

// A tap pours one drop a frame at the most: as many drops as frames, whatever the frame rate.
TEST_F(WaterGlassTest, ATapPoursAtMostOneDropAFrame) {
    const float steps[] = {1.0f / 60, 1.0f / 30, 1.0f / 20};
    for (float dt : steps) {
        SCOPED_TRACE(1 / dt);
        ASSERT_TRUE(Load("7"));
        Step(2);
        auto* tap = GameObject::FindWithTag("Interactive")->GetComponent<ParticleGenerator>();
        tap->setEnabled(true);
        int poured = 0, frames = 0;
        // The pour should last about 2 / dt frames, which is 120, 60 and 40 for the three steps;
        // the cap of 1000 ends the loop if the tap never closes.
        while (tap->enabled() && frames < 1000) {
            int before = Drops();
            World::Get().Tick(dt);
            ++frames;
            int made = Drops() - before;
            EXPECT_LE(made, 1) << "frame " << frames;
            // Drops that vanish in the same frame can make the difference negative; such a frame
            // adds nothing.
            poured += std::max(made, 0);
        }
        // Two seconds of frames, one drop each (the frame that closes the tap pours none).
        EXPECT_NEAR(poured, 2.0f / dt, 1.5f);
    }
}

}  // namespace water_glass::testing
