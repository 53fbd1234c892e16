/*
 * Checks the wave-driven movers and the rule of a single music keeper on bare objects built in
 * each test. The movement tests step once so that Start records the rest position, then ask
 * ValueAt for chosen times. The rotation test lets frames run instead, because the early return
 * for a zero amplitude is in Update.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "games/pen-levels/BGMusicN.h"
#include "games/pen-levels/RZTrignometricMovement.h"
#include "games/pen-levels/RZTrignometricRotation.h"
#include "games/pen-levels/RZTrignometricTanMovement.h"
#include "games/pen-levels/tests/PenFixture.h"

namespace pen_levels::test {
namespace {

using namespace platform;

TEST_F(PenTest, CircularMovementKeepsItsDistanceFromTheStart) {
    GameObject* g = GameObject::Create("Mover");
    g->transform()->setLocalPosition({1, 2, 3});
    auto* m = g->AddComponent<RZTrignometricMovement>();
    m->Distance = {2, 2, 0};
    m->MovementFrequency = {1.5f, 1.5f, 0};
    m->circular = true;
    Step();
    for (float t : {0.0f, 0.4f, 1.1f, 2.7f}) {
        Vector3 p = m->ValueAt(t);
        // The offset is (2 sin, 2 cos) of one angle, so its length is 2 at any time. This holds
        // only while x and y share both distance and frequency.
        EXPECT_NEAR(glm::length(Vector2(p.x - 1, p.y - 2)), 2, 1e-4f) << t;
        EXPECT_EQ(p.z, 3);
    }
}

TEST_F(PenTest, TangentMovementJumpsAcrossAnOddQuarterTurn) {
    GameObject* g = GameObject::Create("Mover");
    auto* m = g->AddComponent<RZTrignometricTanMovement>();
    m->Distance = {1, 0, 0};
    m->MovementFrequency = {1, 0, 0};
    Step();
    const float q = 3.14159265f / 2;
    // A hundredth of a radian before the quarter turn the tangent is about 100, and just after it
    // about -100.
    EXPECT_GT(m->ValueAt(q - 0.01f).x, 50);
    EXPECT_LT(m->ValueAt(q + 0.01f).x, -50);
}

TEST_F(PenTest, RotationWithoutAmplitudeStaysPut) {
    GameObject* g = GameObject::Create("Turner");
    g->transform()->setLocalEulerAngles({0, 30, 0});
    auto* r = g->AddComponent<RZTrignometricRotation>();
    r->RotationFrequency = {1, 1, 1};
    Seconds(0.5f);
    EXPECT_NEAR(g->transform()->localEulerAngles().y, 30, 1e-3f);
    // The start angle of 30 was recorded earlier, so y now swings between 20 and 40. The wave runs
    // on level time and is joined partway, not from its beginning.
    r->AngleLimit = {0, 10, 0};
    Seconds(0.5f);
    EXPECT_NEAR(r->FinalRotation.y, 30 + 10 * std::sin(r->RotationFrequency.y * Time::timeSinceLevelLoad()), 0.5f);
}

TEST_F(PenTest, ASecondMusicKeeperIsRemovedInTheNextFrame) {
    GameObject* a = GameObject::Create("MusicA");
    a->setTag("BGMusic");
    a->AddComponent<BGMusicN>();
    Step();
    GameObject* b = GameObject::Create("MusicB");
    b->setTag("BGMusic");
    b->AddComponent<BGMusicN>();
    // The Ref tests false once its object is destroyed, which the raw pointer could not tell.
    Ref<GameObject> second = b;
    Step(2);
    EXPECT_FALSE(second);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("BGMusic").size(), 1u);
}

}  // namespace
}  // namespace pen_levels::test
