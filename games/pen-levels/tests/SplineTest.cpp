/*
 * Checks the geometry behind the levels' paths on small objects built by hand: points and
 * directions on curves and splines, handles that follow their joint, copies laid along a spline, a
 * walker's progress, the global curve strength and the canvas's progress step. Most splines have
 * evenly spaced points on one axis, so that expected positions can be worked out by simple
 * arithmetic. The walker is advanced by explicit times instead of frames, which keeps its progress
 * exact to follow. The body of PenTest::Thing, which the shop tests use for their coins, is here
 * as well.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "games/pen-levels/BezierCurve.h"
#include "games/pen-levels/BezierSpline.h"
#include "games/pen-levels/SplineDecorator.h"
#include "games/pen-levels/SplineWalker.h"
#include "games/pen-levels/WorldCurver.h"
#include "games/pen-levels/tests/PenFixture.h"
#include "platform/physics3d/Collider.h"
#include "platform/render/Material.h"

namespace pen_levels::test {

using namespace platform;

// Makes a tagged box collider to hand to a contact handler such as OnTriggerEnter. The tag also
// starts the object's name, so "Coins" gives "CoinsThing".
Collider* PenTest::Thing(const std::string& tag, bool trigger) {
    GameObject* g = GameObject::Create(tag + "Thing");
    g->setTag(tag);
    g->transform()->setPosition({500, 500, 500});  // out of the pen's way: the tests feed the contact
    auto* c = g->AddComponent<BoxCollider>();
    c->setIsTrigger(trigger);
    return c;
}

namespace {

// A straight spline along +z whose point at parameter t is (0, 0, 3t).
BezierSpline* Straight(bool loop) {
    // Evenly spaced control points make a cubic run at constant speed. At t 0.5 the z is (0 + 3 *
    // 1 + 3 * 2 + 3) / 8 = 1.5, which is 3t.
    GameObject* g = GameObject::Create("Spline");
    auto* s = g->AddComponent<BezierSpline>();
    s->points = {{0, 0, 0}, {0, 0, 1}, {0, 0, 2}, {0, 0, 3}};
    // Set on the field and not through SetLoop, which makes the last point coincide with the
    // first. Here the end must stay at z 3 for the expected positions to hold.
    s->loop = loop;
    return s;
}

TEST_F(PenTest, DecoratorLaysRepetitionsAtEvenStepsAndTellsTheCanvas) {
    struct Case {
        bool loop;
        int frequency, items;
        int copies;
        float step;  // parameter between copies
    } cases[] = {
        {false, 10, 2, 20, 1.0f / 19},  // both ends get a copy
        {true, 10, 2, 20, 1.0f / 20},   // the end is the start: no copy there
        {false, 1, 1, 1, 0},            // a single copy at 0
        {false, 0, 2, 0, 0},            // nothing laid, count still told
    };
    // The canvas has to exist before any decorator wakes, because waking is when the path count is
    // told to it.
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->setTag("ButtonCanvas");
    auto* bc = canvas->AddComponent<ButtonCanvasN>();
    for (const Case& c : cases) {
        // -1 tells a reported 0, as in the last case, from no report at all.
        bc->totalNumberPath = -1;
        BezierSpline* spline = Straight(c.loop);
        GameObject* a = GameObject::Create("A");
        GameObject* b = GameObject::Create("B");
        a->SetActive(false);
        b->SetActive(false);
        GameObject* host = GameObject::Create("Deco");
        // Kept inactive so that the component does not wake before its spline, frequency and items
        // are set.
        host->SetActive(false);
        auto* deco = host->AddComponent<SplineDecorator>();
        deco->spline = spline;
        deco->frequency = c.frequency;
        deco->lookForward = true;
        for (int i = 0; i < c.items; ++i) deco->items.emplace_back(i == 0 ? a : b);
        host->SetActive(true);  // wakes: lays the path
        // What is told is the number of repetitions, not of copies: 10 even when two items make 20
        // copies.
        EXPECT_EQ(bc->totalNumberPath, static_cast<float>(c.frequency));
        ASSERT_EQ(host->transform()->childCount(), c.copies) << "loop " << c.loop << " freq " << c.frequency;
        for (int p = 0; p < c.copies; ++p) {
            Transform* t = host->transform()->GetChild(p);
            // The last of 20 copies lies at 19/19, z 3, on the open spline, but at 19/20, z 2.85,
            // on the looping one.
            EXPECT_NEAR(t->position().z, 3 * p * c.step, 1e-4f) << p;
            // The items take turns within each repetition, so even copies come from A and odd ones
            // from B.
            EXPECT_EQ(t->gameObject()->name().substr(0, 1), (c.items == 1 || p % 2 == 0) ? "A" : "B");
        }
    }
}

TEST_F(PenTest, SplineParameterIsClampedToItsEnds) {
    GameObject* g = GameObject::Create("Spline");
    g->transform()->setPosition({10, 0, 0});
    auto* s = g->AddComponent<BezierSpline>();
    // Seven points make two cubics that share point 3. The object stands at x 10, so the results
    // are in world space.
    s->points = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {5, 0, 0}, {6, 1, 0}};
    s->modes = {BezierControlPointMode::Free, BezierControlPointMode::Free, BezierControlPointMode::Free};
    EXPECT_EQ(s->CurveCount(), 2);
    struct Case {
        // Parameters below 0 or above 1 give the end points. 0.5 falls on the shared joint, local
        // x 3, hence world x 13.
        float t;
        Vector3 at;
    } cases[] = {{-1, {10, 0, 0}}, {0, {10, 0, 0}}, {1, {16, 1, 0}}, {5, {16, 1, 0}}, {0.5f, {13, 0, 0}}};
    for (const Case& c : cases) {
        Vector3 p = s->GetPoint(c.t);
        EXPECT_NEAR(glm::length(p - c.at), 0, 1e-4f) << "t " << c.t;
    }
    EXPECT_NEAR(glm::length(s->GetDirection(0.25f) - Vector3(1, 0, 0)), 0, 1e-4f);
    BezierCurve* curve = g->AddComponent<BezierCurve>();
    // The curve keeps the points it was created with; its end at local x 4 becomes 14 through the
    // object's offset.
    EXPECT_NEAR(glm::length(curve->GetPoint(1) - Vector3(14, 0, 0)), 0, 1e-4f);
}

TEST_F(PenTest, ModesMoveHandlesWithTheirJoint) {
    auto make = [](BezierControlPointMode mode) {
        GameObject* g = GameObject::Create("Spline");
        auto* s = g->AddComponent<BezierSpline>();
        s->Reset();
        s->AddCurve();  // points 0..6, joint 3 between handles 2 and 4
        // Replaces the generated points after AddCurve has grown the spline, leaving every handle
        // one unit from its joint.
        s->points = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {5, 0, 0}, {6, 0, 0}};
        s->SetControlPointMode(3, mode);
        return s;
    };
    // Moving a joint carries both handles by the same offset.
    BezierSpline* free = make(BezierControlPointMode::Free);
    free->SetControlPoint(3, {3, 2, 0});
    EXPECT_EQ(free->GetControlPoint(2), Vector3(2, 2, 0));
    EXPECT_EQ(free->GetControlPoint(4), Vector3(4, 2, 0));
    // Mirrored: the opposite handle mirrors the edited one through the joint.
    BezierSpline* mirrored = make(BezierControlPointMode::Mirrored);
    mirrored->SetControlPoint(2, {2, 1, 0});
    // Handle 2 is now (-1, 1) away from the joint at (3, 0), so handle 4 goes to (1, -1) from it,
    // at (4, -1).
    EXPECT_NEAR(glm::length(mirrored->GetControlPoint(4) - Vector3(4, -1, 0)), 0, 1e-5f);
    // Aligned: it turns opposite and keeps its own length.
    BezierSpline* aligned = make(BezierControlPointMode::Aligned);
    // Written straight into the array, since SetControlPoint would apply the mode and move the
    // opposite handle.
    aligned->points[4] = {5, 0, 0};  // length 2
    aligned->SetControlPoint(2, {3, 1, 0});
    // Handle 2 stands one unit above the joint, so handle 4 turns to point straight down and, with
    // its own length of 2, ends at y -2.
    EXPECT_NEAR(glm::length(aligned->GetControlPoint(4) - Vector3(3, -2, 0)), 0, 1e-5f);
    // The mode was set through point 3; a handle reports the mode of the joint it belongs to.
    EXPECT_EQ(aligned->GetControlPointMode(4), BezierControlPointMode::Aligned);
    // A looping spline's last joint follows its first.
    BezierSpline* loop = make(BezierControlPointMode::Free);
    loop->SetLoop(true);
    EXPECT_EQ(loop->GetControlPoint(6), loop->GetControlPoint(0));
}

TEST_F(PenTest, WalkerModesAtTheEnd) {
    BezierSpline* s = Straight(false);
    GameObject* g = GameObject::Create("Walker");
    auto* w = g->AddComponent<SplineWalker>();
    w->spline = s;
    // With a duration of 2 s, each 0.2 s step adds 0.1 to the progress.
    w->duration = 2;
    w->mode = SplineWalkerMode::PingPong;
    for (int i = 0; i < 10; ++i) w->Advance(0.2f);  // 2 s: at the far end
    EXPECT_NEAR(w->progress, 1, 1e-4f);
    w->Advance(0.5f);
    EXPECT_FALSE(w->goingForward);
    // The 0.5 s is worth 0.25, and the overshoot is reflected at the end: 1.25 becomes 0.75.
    EXPECT_NEAR(w->progress, 0.75f, 1e-4f);
    // These 1.75 s are worth 0.875: 0.75 brings the walker back to the start and the remaining
    // 0.125 carries it forward again.
    for (int i = 0; i < 7; ++i) w->Advance(0.25f);  // back through the start, 4.25 s in all
    EXPECT_NEAR(w->progress, 0.125f, 1e-4f);
    EXPECT_TRUE(w->goingForward);
    EXPECT_NEAR(g->transform()->localPosition().z, 0.375f, 1e-4f);

    w->mode = SplineWalkerMode::Once;
    w->progress = 0.9f;
    w->Advance(1);
    // 0.9 plus 0.5 would be 1.4; Once stops at exactly 1.
    EXPECT_EQ(w->progress, 1);
    w->mode = SplineWalkerMode::Loop;
    w->progress = 0.9f;
    w->Advance(0.4f);
    // 0.9 plus 0.2 passes the end by 0.1, and Loop carries that excess over to the start.
    EXPECT_NEAR(w->progress, 0.1f, 1e-4f);
}

TEST_F(PenTest, WorldCurverFeedsTheGlobalCurveStrength) {
    GameObject* g = GameObject::Create("Curver");
    g->AddComponent<WorldCurver>()->curveStrength = 0.003f;
    // The strength is read back after a frame has run with the component in place.
    Step();
    EXPECT_EQ(Shader::GetGlobalFloat("_CurveStrength"), 0.003f);
}

TEST_F(PenTest, ProgressStepGuardsShortTracks) {
    GameObject* g = GameObject::Create("Canvas");
    auto* bc = g->AddComponent<ButtonCanvasN>();
    struct Case {
        float repetitions, step;
    } cases[] = {{13, 10}, {103, 1}, {4, 100}, {3, 100.0f / 3}, {2, 50}, {1, 100}, {0, 100}};
    for (const Case& c : cases) {
        bc->totalNumberPath = c.repetitions;
        EXPECT_NEAR(bc->ProgressStep(), c.step, 1e-4f) << c.repetitions;
        EXPECT_GT(bc->ProgressStep(), 0);
    }
}

}  // namespace
}  // namespace pen_levels::test
