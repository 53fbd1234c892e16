/*
 * Drives a horizontal carousel with scripted pointer input and checks where its items stand
 * afterwards. A small subclass fills the row from templates and counts snaps, and the fixture
 * builds four items and ticks the world at a fixed 1/60 s so that glides take a known number of
 * frames. The tests cover the opening layout, a drag that ends on the nearest item and a press too
 * short to scroll.
 */
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/input/Input.h"
#include "platform/ui/SwipeCarousel.h"

using namespace platform;

namespace {

// A row of plain objects, 10 apart, opening on the second.
class Row : public SwipeCarousel {
public:
    std::vector<Ref<GameObject>> templates;
    int ticks = 0;
    void Start() override { Fill(templates, 1); }

protected:
    void OnSnapStart() override { ++ticks; }
};

class SwipeCarouselTest : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::SetSize(720, 1280);
        Input::Reset();
        Input::InstallFrameHook();
        World::Get().Reset();
        // The component is added before its templates exist. That works because Start, which reads
        // them, runs in the Frame() that ends the set-up, so the templates must all be in by then.
        row = GameObject::Create("Row")->AddComponent<Row>();
        for (int i = 0; i < 4; ++i) {
            GameObject* t = GameObject::Create("Item" + std::to_string(i));
            t->transform()->setPosition({0, 100, 0});  // out of the row's way
            row->templates.emplace_back(t);
        }
        Frame();
    }
    void TearDown() override { World::Get().Reset(); }
    static void Frame(int n = 1) {
        for (int i = 0; i < n; ++i) World::Get().Tick(1.0f / 60.0f);
    }
    std::vector<float> Xs() const {
        std::vector<float> xs;
        for (auto& c : row->listCharacter) xs.push_back(c->transform()->position().x);
        return xs;
    }
    Row* row = nullptr;
};

}  // namespace

TEST_F(SwipeCarouselTest, OpensOnTheChosenOneCentredLargestAndForward) {
    ASSERT_EQ(row->listCharacter.size(), 4u);
    EXPECT_EQ(Xs(), (std::vector<float>{-10, 0, 10, 20}));
    EXPECT_EQ(row->currentCharacter.get(), row->listCharacter[1].get());
    EXPECT_FLOAT_EQ(row->currentCharacter->transform()->localScale().x, row->maxCharacterScale);
    EXPECT_FLOAT_EQ(row->currentCharacter->transform()->position().z, row->movingAmount);
    EXPECT_TRUE(row->isCurrentCharRotating);
}

// 50 px a frame to the left moves the row 1.25 a frame: after 10 frames the third stands 2.5 left of the
// centre, the nearest, and the release glides it there.
TEST_F(SwipeCarouselTest, ADragSnapsTheNearestIntoTheCentre) {
    Input::PointerDown(0, {600, 640});
    Frame();
    for (int i = 1; i <= 10; ++i) {
        Input::PointerMove(0, {600.0f - 50.0f * static_cast<float>(i), 640});
        Frame();
    }
    Input::PointerUp(0, {100, 640});
    // Thirty frames are half a second, enough for the glide to end. The hook must have run once by
    // then, not once a frame.
    Frame(30);
    EXPECT_EQ(row->ticks, 1);
    ASSERT_EQ(row->currentCharacter.get(), row->listCharacter[2].get());
    for (size_t i = 0; i < row->listCharacter.size(); ++i) {
        SCOPED_TRACE(i);
        const Transform* t = row->listCharacter[i]->transform();
        // With item 2 in the centre, the row stands at -20, -10, 0 and 10.
        EXPECT_NEAR(t->position().x, 10.0f * (static_cast<float>(i) - 2), 1e-3f);
        const bool centre = i == 2;
        EXPECT_NEAR(t->localScale().x, centre ? row->maxCharacterScale : row->minCharacterScale, 1e-3f);
        EXPECT_NEAR(t->position().z, centre ? row->movingAmount : 0, 1e-3f);
    }
    EXPECT_TRUE(row->isCurrentCharRotating);
}

TEST_F(SwipeCarouselTest, ATapScrollsNothing) {
    const std::vector<float> before = Xs();
    Input::PointerDown(0, {360, 640});
    Frame();
    Input::PointerMove(0, {364, 640});  // under the threshold
    Frame();
    Input::PointerUp(0, {364, 640});
    Frame(30);
    // The comparison is exact, so even a slight shift and return with rounding would fail.
    EXPECT_EQ(Xs(), before);
    EXPECT_FALSE(row->isMoving);
    EXPECT_EQ(row->ticks, 0);
    EXPECT_EQ(row->currentCharacter.get(), row->listCharacter[1].get());
}
