/*
 * Checks that layer names map to numbers and masks, and that ignoring a pair of layers by name
 * really lets a falling ball through the ground. The tests define different layers, 9 and 11, so
 * neither needs the other to have run.
 */
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/core/LayerMask.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/CircleCollider2D.h"
#include "platform/physics2d/Rigidbody2D.h"

using namespace platform;

TEST(LayerNameTest, NamesMasksAndRefusals) {
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(LayerMask::NameToLayer("Nowhere"), -1);
    EXPECT_TRUE(LayerMask::Define(9, "Smoke"));
    EXPECT_TRUE(LayerMask::Define(9, "Smoke"));    // again, the same: harmless
    EXPECT_FALSE(LayerMask::Define(10, "Smoke"));  // the name is taken
    EXPECT_FALSE(LayerMask::Define(9, "Fog"));     // the layer is taken
    EXPECT_FALSE(LayerMask::Define(3, "Fog"));     // not a user layer
    EXPECT_EQ(LayerMask::NameToLayer("Smoke"), 9);
    EXPECT_EQ(LayerMask::LayerToName(9), "Smoke");
    EXPECT_EQ(LayerMask::LayerToName(40), "");
    // Bits 0 and 9, so 513; the unknown name adds nothing.
    EXPECT_EQ(LayerMask::GetMask({"Default", "Smoke", "Nowhere"}), 1 | (1 << 9));
}

TEST(LayerNameTest, CollisionMatrixByName) {
    ASSERT_TRUE(LayerMask::Define(11, "Ghost"));
    Time::setFixedDeltaTime(1 / 60.f);
    Physics2D::setGravity({0, -9.81f});
    Physics2D::IgnoreLayerCollision("Ghost", "Default", true);
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision("Ghost", "Default"));
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(11, 0));
    Physics2D::IgnoreLayerCollision("Ghost", "Nowhere", false);  // unknown: nothing changes
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision("Ghost", "Default"));

    GameObject::Create("ground")->AddComponent<BoxCollider2D>()->setSize({20, 1});
    auto* ball = GameObject::Create("ball");
    ball->setLayer(LayerMask::NameToLayer("Ghost"));
    ball->transform()->setPosition({0, 3, 0});
    ball->AddComponent<Rigidbody2D>();
    ball->AddComponent<CircleCollider2D>()->setRadius(0.5f);
    // Two seconds of free fall cover about 19.6, so the ball ends near y = -16.6. Had it landed,
    // its centre would rest at about 1, half the ground's height plus its radius.
    for (int i = 0; i < 120; ++i) World::Get().Tick(1 / 60.f);
    EXPECT_LT(ball->transform()->position().y, -2.0f);  // fell through the ground
    // The collision setting is put back by hand, apart from the world reset.
    Physics2D::IgnoreLayerCollision("Ghost", "Default", false);
    World::Get().Reset();
}
