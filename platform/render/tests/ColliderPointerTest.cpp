/*
 * Checks which mouse messages a collider's object hears as a pointer presses, moves and releases,
 * for 2D and 3D colliders, under a covering UI button and on a culled layer. A test builds a
 * camera and colliders, feeds pointer input, ticks frames and compares what MouseLog gathered.
 * World, input and pointer state are global, so the fixture resets them.
 */
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/input/Input.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics3d/BoxCollider.h"
#include "platform/render/Render.h"
#include "platform/ui/UI.h"

using namespace platform;

namespace {

struct MouseLog : Behaviour {
    std::vector<std::string> got;
    void OnMouseDown() override { got.push_back("down"); }
    void OnMouseDrag() override {
        // A held pointer can drag on several frames; a run of drags is one entry, so the expected
        // lists do not depend on the frame count.
        if (got.empty() || got.back() != "drag") got.push_back("drag");
    }
    void OnMouseUp() override { got.push_back("up"); }
    void OnMouseUpAsButton() override { got.push_back("button"); }
    void OnMouseEnter() override { got.push_back("enter"); }
    void OnMouseExit() override { got.push_back("exit"); }
};

using Strings = std::vector<std::string>;
// The middle of the 720 by 1280 screen, which shows the world origin for the camera that
// MainCamera places.
constexpr Vector2 kCentre{360, 640};

class ColliderPointerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::SetSize(720, 1280);
        Input::Reset();
        EventSystem::ResetPointers();
        World::Get().Reset();
    }
    void TearDown() override {
        Input::Reset();
        World::Get().Reset();
    }
    static void Frame() { World::Get().Tick(1.0f / 60.0f); }
    static void MainCamera(bool ortho) {
        GameObject* g = GameObject::Create("Main Camera");
        g->transform()->setPosition({0, 0, -10});
        g->AddComponent<Camera>()->orthographic = ortho;
    }
};

TEST_F(ColliderPointerTest, TwoDimensionalColliderUnderAnOrthographicCamera) {
    struct Case {
        const char* name;
        bool buttonOver;  // a UI button covers the collider
        Vector2 releaseAt;
        Strings collider;  // what the collider's object hears
        int clicks;        // what the button hears
    } cases[] = {
        {"tap on the collider", false, kCentre, {"enter", "down", "up", "button", "exit"}, 0},
        {"drag off before release", false, {700, 1200}, {"enter", "down", "exit", "drag", "up"}, 0},
        {"button over the collider", true, kCentre, {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Run again for each row, so that no object, button or held pointer carries over from the
        // row before.
        SetUp();
        MainCamera(true);
        GameObject* box = GameObject::Create("box");
        box->AddComponent<BoxCollider2D>()->setSize({2, 2});
        auto* log = box->AddComponent<MouseLog>();
        int clicks = 0;
        if (c.buttonOver) {
            GameObject* canvas = GameObject::CreateWith<RectTransform>("Canvas");
            canvas->AddComponent<Canvas>();
            GameObject* b = GameObject::CreateWith<RectTransform>("Button", canvas->transform());
            static_cast<RectTransform*>(b->transform())->Set({0, 0}, {0, 0}, {0.5f, 0.5f}, kCentre, {200, 200});
            b->AddComponent<Image>();
            b->AddComponent<Button>()->onClick.AddListener([&clicks] { ++clicks; });
        }
        Frame();
        Input::PointerDown(0, kCentre);
        Frame();
        // Only the drag row moves. Its object hears exit before drag, then up without button,
        // because the release is no longer over it.
        if (c.releaseAt != kCentre) {
            Input::PointerMove(0, c.releaseAt);
            Frame();
        }
        Input::PointerUp(0, c.releaseAt);
        Frame();
        // The tap's exit needs this second frame after the release: the 3D test below stops after
        // one and expects no exit.
        Frame();
        EXPECT_EQ(log->got, c.collider);
        EXPECT_EQ(clicks, c.clicks);
    }
}

TEST_F(ColliderPointerTest, ThreeDimensionalBoxUnderAPerspectiveCamera) {
    MainCamera(false);
    GameObject* cube = GameObject::Create("cube");
    cube->AddComponent<BoxCollider>();
    auto* log = cube->AddComponent<MouseLog>();
    GameObject* aside = GameObject::Create("aside");
    // Three units to the side, clear of the ray through the screen centre, so its log must stay
    // empty.
    aside->transform()->setPosition({3, 0, 0});
    aside->AddComponent<BoxCollider>();
    auto* asideLog = aside->AddComponent<MouseLog>();
    Frame();
    Input::PointerDown(0, kCentre);
    Frame();
    Input::PointerUp(0, kCentre);
    Frame();
    EXPECT_EQ(log->got, (Strings{"enter", "down", "up", "button"}));
    EXPECT_TRUE(asideLog->got.empty());
}

TEST_F(ColliderPointerTest, CollidersOnLayersTheCameraCullsGetNothing) {
    MainCamera(true);
    // Clears bit 8 and leaves the other layers on. The box on layer 8 lies right under the
    // pointer, so the mask alone keeps it silent.
    Camera::main()->cullingMask = ~(1 << 8);
    GameObject* box = GameObject::Create("box");
    box->setLayer(8);
    box->AddComponent<BoxCollider2D>();
    auto* log = box->AddComponent<MouseLog>();
    Input::PointerDown(0, kCentre);
    Frame();
    Input::PointerUp(0, kCentre);
    Frame();
    EXPECT_TRUE(log->got.empty());
}

}  // namespace
