#include <cmath>
#include <set>

#include "games/stacking/tests/StackingFixture.h"
#include "platform/input/Input.h"
#include "platform/render/Renderer.h"

namespace stacking::test {

using namespace platform;

namespace {
float Along(const Vector3& v, Block::Direction d) { return d == Block::Direction::left ? v.x : v.z; }
float Across(const Vector3& v, Block::Direction d) { return d == Block::Direction::left ? v.z : v.x; }
}  // namespace

// Offsets from the top of the pile on both axes: perfect within 0.05, trimmed to the overlap with the
// overhang falling on its own side, a miss from one block width on.
TEST_F(StackingTest, DropsAreTrimmedToTheOverlapOnBothAxes) {
    struct Case {
        float offset;
        enum { Perfect, Trim, Miss } kind;
    };
    const Case cases[] = {{0.0f, Case::Perfect},   {0.03f, Case::Perfect}, {0.05f, Case::Perfect},
                          {-0.05f, Case::Perfect}, {0.06f, Case::Trim},    {-0.0501f, Case::Trim},
                          {0.3f, Case::Trim},      {-0.45f, Case::Trim},   {0.999f, Case::Trim},
                          {1.0f, Case::Miss},      {-1.0f, Case::Miss},    {1.6f, Case::Miss}};
    for (const Case& c : cases) {
        for (Block::Direction axis : {Block::Direction::left, Block::Direction::right}) {
            SCOPED_TRACE(testing::Message()
                         << "offset " << c.offset << (axis == Block::Direction::left ? " on x" : " on z"));
            StartPlaying();
            if (axis == Block::Direction::right) DropAt(0);  // a perfect first drop turns the slide to z
            ASSERT_EQ(pile()->currentBlockAI->direction, axis);

            Block* last = pile()->lastBlockAI;
            const Vector3 lp = last->transform()->position();
            const float width = Along(pile()->lastBlockMesh->bounds().size(), axis);
            const int before = scores()->score;
            Block* cur = DropAt(c.offset);
            const Vector3 cp = cur->transform()->position();
            const Vector3 cs = cur->transform()->localScale();

            if (c.kind == Case::Miss) {
                EXPECT_TRUE(player()->dead);
                EXPECT_TRUE(cur->autoDestroyOnOutOfScreen);
                EXPECT_FALSE(cur->rigid->isKinematic());
                EXPECT_EQ(scores()->score, before);
                EXPECT_EQ(pile()->lastBlockAI.get(), last);
                continue;
            }
            EXPECT_FALSE(player()->dead);
            EXPECT_EQ(scores()->score, before + 1);
            EXPECT_EQ(pile()->lastBlockAI.get(), cur);
            EXPECT_FLOAT_EQ(cp.y, lp.y + pile()->yOffset);
            EXPECT_FLOAT_EQ(Across(cp, axis), Across(lp, axis));
            // The next block slides along the other axis, from the placed block's spot and size.
            Block* next = pile()->currentBlockAI;
            EXPECT_NE(next->direction, axis);
            EXPECT_TRUE(next->enableMovement);
            EXPECT_FALSE(cur->enableMovement);
            EXPECT_FLOAT_EQ(next->transform()->position().y, cp.y + pile()->yOffset);
            EXPECT_EQ(next->transform()->localScale(), cs);

            if (c.kind == Case::Perfect) {
                EXPECT_EQ(cp, lp + Vector3(0, pile()->yOffset, 0));
                EXPECT_FLOAT_EQ(Along(cs, axis), width);
                EXPECT_TRUE(FallingBlocks().empty());
                continue;
            }
            const float d = std::fabs(c.offset);
            const float sign = c.offset > 0 ? 1.0f : -1.0f;
            EXPECT_NEAR(Along(cs, axis), width - d, 1e-5f);
            EXPECT_NEAR(Along(cp, axis), Along(lp, axis) + sign * d / 2, 1e-5f);
            std::vector<Block*> pieces = FallingBlocks();
            ASSERT_EQ(pieces.size(), 1u);
            const Vector3 pp = pieces[0]->transform()->position();
            const Vector3 ps = pieces[0]->transform()->localScale();
            EXPECT_NEAR(Along(ps, axis), d, 1e-5f);
            EXPECT_NEAR(Along(pp, axis), Along(lp, axis) + sign * (width / 2 + d / 2), 1e-5f);
            EXPECT_FLOAT_EQ(Across(pp, axis), Across(lp, axis));
            EXPECT_FLOAT_EQ(Across(ps, axis), Across(cs, axis));
            EXPECT_FALSE(pieces[0]->enableMovement);
            EXPECT_FALSE(pieces[0]->rigid->isKinematic());
            // The trimmed block keeps exactly the overlap while the piece falls away and is removed.
            Ref<Block> piece = pieces[0];
            ASSERT_TRUE(StepUntil([&] { return !piece; }, 600));
            EXPECT_NEAR(Along(cur->transform()->localScale(), axis), width - d, 1e-5f);
        }
    }
}

TEST_F(StackingTest, ATapDropsTheSlidingBlockAndItAlternatesAxes) {
    StartPlaying();
    Block* first = pile()->currentBlockAI;
    EXPECT_EQ(first->direction, Block::Direction::left);
    // It slides over -1.75..1.75 in world x, whatever the pile's position.
    float lo = 10, hi = -10;
    for (int i = 0; i < 400; ++i) {
        Step();
        lo = std::min(lo, first->transform()->position().x);
        hi = std::max(hi, first->transform()->position().x);
    }
    EXPECT_NEAR(lo, -1.75f, 0.05f);
    EXPECT_NEAR(hi, 1.75f, 0.05f);
    ASSERT_TRUE(StepUntil([&] { return std::fabs(first->transform()->position().x) < 0.4f; }));
    Tap(360, 500);
    EXPECT_EQ(scores()->score, 1);
    Block* second = pile()->currentBlockAI;
    EXPECT_NE(second, first);
    EXPECT_EQ(second->direction, Block::Direction::right);
    const float x = second->transform()->position().x;
    Step(30);
    EXPECT_FLOAT_EQ(second->transform()->position().x, x);  // it slides along z now
    EXPECT_NE(second->transform()->position().z, first->transform()->position().z);
}

TEST_F(StackingTest, SlideSpeedRisesWithThePileUpToItsCap) {
    StartPlaying();
    Block* b = pile()->currentBlockAI;
    struct Case {
        int placed;
        float speed;
    };
    for (const Case& c : {Case{0, 0.4f}, Case{60, 0.7f}, Case{119, 0.995f}, Case{120, 1.0f}, Case{400, 1.0f}}) {
        placed()->placedBlocks = c.placed;
        Step();
        EXPECT_NEAR(b->movementSpeed, c.speed, 1e-5f) << c.placed;
    }
}

// Perfect drops snap, ring and pitch up; from the third in a row both the placed and the next block
// grow by 0.1 on x and z (never past 1); a trimmed drop ends the run.
TEST_F(StackingTest, ARunOfPerfectDropsRingsPitchesUpAndGrowsTheBlocks) {
    StartPlaying();
    DropAt(0.4f);  // width 0.6 on x from now on
    DropAt(0.2f);  // width 0.8 on z
    Step(40);
    struct Case {
        int rings;
        float pitch;
        float x, z;  // the pile's top size once growth has settled
    };
    const Case run[] = {{1, 0.8f, 0.6f, 0.8f}, {2, 0.9f, 0.6f, 0.8f}, {3, 1.0f, 0.7f, 0.9f}, {4, 1.1f, 0.8f, 1.0f},
                        {5, 1.2f, 0.9f, 1.0f}, {5, 1.2f, 1.0f, 1.0f}, {5, 1.2f, 1.0f, 1.0f}};
    shell::AudioController* audio = PlacedBlockScore::FindAudioController();
    ASSERT_TRUE(audio && audio->dropSound);
    int n = 0;
    for (const Case& c : run) {
        SCOPED_TRACE(testing::Message() << "perfect drop " << ++n);
        AudioLog::Clear();
        std::set<uint64_t> before;
        for (PerfectPlacementEffect* r : GameObject::FindObjectsOfType<PerfectPlacementEffect>())
            before.insert(r->instanceId());
        Block* placedBlock = DropAt(0);
        EXPECT_EQ(placed()->perfectPlacement, n);
        EXPECT_NEAR(audio->dropSound->pitch(), c.pitch, 1e-5f);
        int drops = 0;
        for (const AudioLogEntry& e : AudioLog::Entries()) drops += e.clip == "stacking/drop";
        EXPECT_EQ(drops, 1);
        Seconds(0.7f);
        int fresh = 0;
        for (PerfectPlacementEffect* r : GameObject::FindObjectsOfType<PerfectPlacementEffect>()) {
            if (before.count(r->instanceId())) continue;
            ++fresh;
            EXPECT_NEAR(r->transform()->position().y, placedBlock->transform()->position().y - 0.1f, 1e-4f);
        }
        EXPECT_EQ(fresh, c.rings);
        const Vector3 s = placedBlock->transform()->localScale();
        EXPECT_NEAR(s.x, c.x, 1e-5f);
        EXPECT_NEAR(s.z, c.z, 1e-5f);
        EXPECT_EQ(pile()->currentBlockAI->transform()->localScale(), s);
    }
    // A trimmed drop ends the run: the pitch falls back and the next perfect drop grows nothing.
    DropAt(0.1f);
    EXPECT_EQ(placed()->perfectPlacement, 0);
    EXPECT_NEAR(placed()->pitchValue, 0.8f, 1e-6f);
    Step(40);
    Block* top = DropAt(0);
    Seconds(0.5f);
    EXPECT_FALSE(top->needIncrement);
    EXPECT_EQ(top->transform()->localScale(), pile()->currentBlockAI->transform()->localScale());
}

// The rule as it stands grows the block in flight; a trim of a block still growing keeps the overlap.
TEST_F(StackingTest, ATrimOfABlockStillGrowingKeepsTheOverlap) {
    StartPlaying();
    DropAt(0.4f);
    for (int i = 0; i < 3; ++i) DropAt(0);  // the third perfect drop makes the next block grow
    Block* growing = pile()->currentBlockAI;
    ASSERT_TRUE(growing->needIncrement);
    ASSERT_EQ(growing->direction, Block::Direction::left);
    DropAt(0.2f);  // at once, before it has grown: 0.6 wide below, 0.4 overlap
    Seconds(0.5f);
    EXPECT_NEAR(growing->transform()->localScale().x, 0.4f, 1e-5f);
}

TEST_F(StackingTest, AMissEndsTheGameZoomsOutAndIgnoresFurtherTaps) {
    StartPlaying();
    for (int i = 0; i < 4; ++i) DropAt(0);
    Step(120);
    const float size = Camera::main()->orthographicSize;
    Ref<Block> missed = DropAt(1.2f);
    EXPECT_TRUE(player()->dead);
    Step(2);
    EXPECT_TRUE(screenActive("GameOverGui"));
    Seconds(8);
    EXPECT_NEAR(Camera::main()->orthographicSize, size + 0.4f, 1e-3f);
    EXPECT_FALSE(missed);  // it fell out of view and removed itself
    Tap(360, 1150);
    EXPECT_EQ(scores()->score, 4);
}

TEST_F(StackingTest, TheCameraRisesOneBlockPerPlacementFromTheThird) {
    StartPlaying();
    Transform* cam = Camera::main()->transform();
    const float y0 = cam->position().y;
    const float h = pile()->yOffset;
    struct Case {
        int placed;
        float rise;
    };
    for (const Case& c : {Case{1, 0}, Case{2, 0}, Case{3, 1}, Case{4, 2}, Case{5, 3}}) {
        DropAt(0.01f);
        Seconds(3);
        EXPECT_NEAR(cam->position().y, y0 + c.rise * h, 1e-3f) << c.placed;
    }
}

}  // namespace stacking::test
