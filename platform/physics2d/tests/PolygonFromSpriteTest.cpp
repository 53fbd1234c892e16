/*
 * Checks which outline a PolygonCollider2D starts with: the sprite's when its object has one, a
 * path given beforehand, or else a unit square. SetUp registers the two sprites under names, and
 * AddAtRunTime puts one on a live object before adding the collider, so the collider has to find
 * the sprite by itself.
 */
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/physics2d/PolygonCollider2D.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"

using namespace platform;

namespace {

class PolygonFromSpriteTest : public ::testing::Test {
protected:
    void SetUp() override {
        World::Get().Reset();
        Sprite boot;  // an L: concave, so it takes two convex pieces
        boot.shape = SpriteShape::Custom;
        boot.size = {1, 2};
        boot.outline = {{-0.2f, -1}, {0.5f, -1}, {0.5f, -0.7f}, {0.2f, -0.7f}, {0.2f, 1}, {-0.2f, 1}};
        Sprites::Register("test/boot", boot);
        Sprite box;
        box.size = {2, 0.5f};
        Sprites::Register("test/box", box);
    }
    void TearDown() override { World::Get().Reset(); }
    PolygonCollider2D* AddAtRunTime(const std::string& sprite) {
        GameObject* go = GameObject::Create("part");
        go->AddComponent<Rigidbody2D>()->setGravityScale(0);
        go->AddComponent<SpriteRenderer>()->setSprite(sprite);
        // The frame makes the object a running one before the collider arrives. Gravity is scaled
        // to 0 so that it stays at the origin, where the overlap points are given.
        World::Get().Tick(1 / 60.f);
        return go->AddComponent<PolygonCollider2D>();
    }
};

TEST_F(PolygonFromSpriteTest, TakesTheSpriteOutlineInConvexPieces) {
    PolygonCollider2D* boot = AddAtRunTime("test/boot");
    EXPECT_EQ(boot->GetTotalPointCount(), 6);
    EXPECT_GE(boot->shapeCount(), 2);
    EXPECT_TRUE(boot->OverlapPoint({0.4f, -0.85f}));  // the toe
    EXPECT_FALSE(boot->OverlapPoint({0.4f, 0.5f}));   // beside the shin

    PolygonCollider2D* box = AddAtRunTime("test/box");
    // The box sprite has no outline, so its 2 by 0.5 size counts: half sizes 1 and 0.25. Both
    // points would come out the other way with the default square.
    EXPECT_TRUE(box->OverlapPoint({0.9f, 0.2f}));
    EXPECT_FALSE(box->OverlapPoint({0, 0.4f}));
}

TEST_F(PolygonFromSpriteTest, KeepsAGivenPathAndTheSquareWithoutASprite) {
    // A path given before the object wakes (as a scene builder does) is kept.
    GameObject* go = GameObject::Create("given");
    go->SetActive(false);
    go->AddComponent<SpriteRenderer>()->setSprite("test/box");
    auto* given = go->AddComponent<PolygonCollider2D>();
    // Three points, so that neither the sprite's rectangle nor the default square could pass for
    // it.
    given->SetPath(0, {{-0.1f, -0.1f}, {0.1f, -0.1f}, {0, 0.1f}});
    go->SetActive(true);
    EXPECT_EQ(given->GetTotalPointCount(), 3);

    GameObject* bare = GameObject::Create("bare");
    World::Get().Tick(1 / 60.f);
    auto* square = bare->AddComponent<PolygonCollider2D>();
    EXPECT_EQ(square->GetTotalPointCount(), 4);
    EXPECT_TRUE(square->OverlapPoint({0.45f, 0.45f}));
}

}  // namespace
