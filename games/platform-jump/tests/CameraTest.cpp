// Where the camera settles after a landing: the stage stood on, the figure on it and the next stage
// stand whole on the screen, below the running score, for every distance and size the spawner draws.
#include <algorithm>
#include <string>
#include <vector>

#include "games/platform-jump/tests/JumpFixture.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"

namespace platform_jump::test {

using namespace platform;

namespace {

constexpr float kNearest = 1.1f;   // the spawner's nearest distance
constexpr float kSmallest = 0.5f;  // and its range of widths
constexpr float kMargin = 8;       // pixels kept clear at the screen's edges

// What the object and its shown parts draw.
Bounds BoundsOf(GameObject* go) {
    std::vector<Renderer*> parts = go->GetComponentsInChildren<Renderer>();
    if (parts.empty()) return Bounds(go->transform()->position(), Vector3(0));
    Bounds b = parts.front()->bounds();
    for (Renderer* r : parts) b.Encapsulate(r->bounds());
    return b;
}

}  // namespace

class CameraTest : public JumpTest {
protected:
    // Empty when every corner of `b` lies on the screen inside the margin and below the score.
    std::string OffScreen(const Bounds& b, const char* what) {
        Camera* cam = Camera::main();
        const float top = ScreenBox(Active("Canvas/TotalScoreText")).yMin();
        for (int i = 0; i < 8; ++i) {
            Vector3 c(i & 1 ? b.max().x : b.min().x, i & 2 ? b.max().y : b.min().y, i & 4 ? b.max().z : b.min().z);
            Vector3 s = cam->WorldToScreenPoint(c);
            if (s.z <= 0 || s.x < kMargin || s.x > 720 - kMargin || s.y < kMargin || s.y > top)
                return std::string(what) + " corner at (" + std::to_string(s.x) + ", " + std::to_string(s.y) + ")";
        }
        return {};
    }
    // The stage stood on with the figure anywhere on its top, and the target stage.
    void ExpectBothStagesWhole() {
        Player* p = player();
        Bounds standing = BoundsOf(p->_currentStage.get());
        const float figureTop = BoundsOf(p->gameObject()).max().y;
        standing.Encapsulate(Vector3(standing.max().x, figureTop, standing.max().z));
        EXPECT_EQ(OffScreen(standing, "the stage stood on"), "");
        EXPECT_EQ(OffScreen(BoundsOf(p->_targetStage.get()), "the target stage"), "");
    }
};

// The offset is taken once, at start, from the first two stages, whose distance is drawn too: the view
// holds for every first distance as well.
TEST_F(CameraTest, BothStagesStandWholeOverTheSpawnersRange) {
    StartRun();
    Player* p = player();
    Camera* cam = Camera::main();
    ASSERT_TRUE(cam);
    GameObject* current = p->_currentStage.get();
    GameObject* target = p->_targetStage.get();
    const Vector3 start = cam->transform()->position();
    const Vector3 first = current->transform()->position();
    const Vector3 x(1, 0, 0), z(0, 0, 1);
    EXPECT_LT(glm::length(p->_cameraRelativePosition - (start - (first + target->transform()->position()) / 2.0f)),
              1e-4f);
    // Only the camera moves from here on: the figure rides on the stage placed under it.
    p->setEnabled(false);
    p->_rigidbody->setIsKinematic(true);

    const float farthest = p->MaxDistance;
    const int steps = 6;
    for (float firstDistance : {kNearest, (kNearest + farthest) / 2, farthest})
        for (Vector3 axis : {x, z})
            for (int k = 0; k <= steps; ++k)
                for (float standWidth : {kSmallest, 1.0f})
                    for (float targetWidth : {kSmallest, 1.0f}) {
                        const float distance = kNearest + (farthest - kNearest) * k / steps;
                        SCOPED_TRACE(::testing::Message()
                                     << "first distance " << firstDistance << ", along " << (axis == x ? "x" : "z")
                                     << " " << distance << ", widths " << standWidth << " and " << targetWidth);
                        p->_cameraRelativePosition = start - (first + (first + x * firstDistance)) / 2.0f;
                        current->transform()->setLocalScale({standWidth, 0.5f, standWidth});
                        target->transform()->setPosition(first + axis * distance);
                        target->transform()->setLocalScale({targetWidth, 0.5f, targetWidth});
                        p->transform()->setPosition({first.x, 0, first.z});
                        p->MoveCamera();
                        Seconds(1.1f);
                        const Vector3 mid = (first + target->transform()->position()) / 2.0f;
                        ASSERT_LT(glm::length(cam->transform()->position() - (mid + p->_cameraRelativePosition)),
                                  1e-3f);
                        ExpectBothStagesWhole();
                    }
}

// The run the fault was seen in, and the landings after it, played by holds on the screen.
TEST_F(CameraTest, ASeededRunKeepsBothStagesWholeAfterEachLanding) {
    Random::InitState(3);
    StartRun();
    ExpectBothStagesWhole();
    for (int landing = 1; landing <= 8; ++landing) {
        SCOPED_TRACE(landing);
        ASSERT_TRUE(JumpToTarget());
        Seconds(1.5f);  // the camera's move takes 1 s
        ExpectBothStagesWhole();
    }
}

}  // namespace platform_jump::test
