/*
 * Tests the rows, numbered blocks, pickups, walls and the box mesh splitter inside a loaded
 * "Snake" scene. Most tests replace the random source with scripted answers, then build a row or a
 * single piece and step frames before looking at the result. The script has to be in place before
 * the piece is created or rebuilt, because that is when the draws are taken. The last test goes
 * further and measures drawn ink on the frame instead of reading fields.
 */
#include <algorithm>
#include <cmath>

#include "games/snake-blocks/BlockScript.h"
#include "games/snake-blocks/BoxShaderDivided.h"
#include "games/snake-blocks/IncreseBlock.h"
#include "games/snake-blocks/LineBlock.h"
#include "games/snake-blocks/NormalBlock.h"
#include "games/snake-blocks/tests/SnakeFixture.h"
#include "platform/headless/FrameRaster.h"
#include "platform/physics3d/Physics.h"
#include "platform/render/Graphics.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TextMesh.h"

namespace snake_blocks::test {

using namespace platform;

namespace {
// Tells a slot's kind by the script component it carries. An emptied slot reads "none", so a
// missing piece fails a comparison with a message instead of a null access.
std::string KindOf(GameObject* go) {
    if (!go) return "none";
    if (go->GetComponent<NormalBlock>()) return "block";
    if (go->GetComponent<LineBlock>()) return "wall";
    if (go->GetComponent<IncreseBlock>()) return "pickup";
    return "other";
}
}  // namespace

// Slot kinds and the numbers drawn, at the edges of the speed bands.
TEST_F(SnakeTest, SpeedBandsPickKindsAndCounts) {
    LoadEmptyRun();
    GameObject* rowObj = nullptr;
    // The search passes true to reach rows that are inactive as well; the row is switched on
    // before it is rebuilt.
    for (BlockScript* b : GameObject::FindObjectsOfType<BlockScript>(true))
        if (b->gameObject()->name() == "Row0") rowObj = b->gameObject();
    ASSERT_NE(rowObj, nullptr);
    rowObj->SetActive(true);
    BlockScript* bs = rowObj->GetComponent<BlockScript>();
    struct Case {
        float level;
        int kind10, kind11;    // what draws 10 and 11 make
        int countLo, countHi;  // the numbered block's count range (inclusive)
        int pickLo, pickHi;
    };
    // kinds: 0 block, 1 wall
    for (Case c : {Case{20, 1, 1, 1, 14, 2, 5}, Case{20.01f, 0, 1, 10, 49, 1, 9}, Case{30, 0, 1, 10, 49, 1, 9},
                   Case{30.01f, 0, 1, 10, 149, 1, 9}}) {
        // Levels 20 and 30 still belong to the lower band, and 0.01 more moves to the next one. So
        // a draw of 10 makes a wall at 20 but a block at 20.01.
        SCOPED_TRACE(c.level);
        pm()->_TimeCountSpeed = c.level;
        std::vector<std::pair<int, int>> asked;
        // Slots draw 9, 10, 11, 12, 0 as kinds; every other draw answers its top value.
        auto kinds = std::make_shared<std::deque<int>>(std::deque<int>{9, 10, 11, 12, 0});
        BlockRandom::scripted = [&asked, kinds](int lo, int hi) {
            asked.push_back({lo, hi});
            // An upper bound of 13 marks a slot's kind draw. The bound is exclusive, so other
            // draws answer hi - 1: at level 20 the count draw (1, 15) gives 14, which is countHi.
            if (hi == 13 && !kinds->empty()) {
                int v = kinds->front();
                kinds->pop_front();
                return v;
            }
            return hi - 1;
        };
        bs->RandomBlockType();
        ASSERT_EQ(bs->_BlockSet.size(), 5u);
        EXPECT_EQ(KindOf(bs->_BlockSet[0]), "block");
        EXPECT_EQ(KindOf(bs->_BlockSet[1]), c.kind10 == 0 ? "block" : "wall");
        EXPECT_EQ(KindOf(bs->_BlockSet[2]), "wall");
        EXPECT_EQ(KindOf(bs->_BlockSet[3]), "pickup");
        EXPECT_EQ(KindOf(bs->_BlockSet[4]), "block");
        auto* nb = bs->_BlockSet[0]->GetComponent<NormalBlock>();
        EXPECT_EQ(nb->_Count, c.countHi);
        EXPECT_EQ(nb->_MaxCount, c.countHi);
        bool sawCountRange = false, sawPickRange = false;
        for (auto [lo, hi] : asked) {
            // The list also holds kind and colour draws, so the flags look for one matching entry
            // anywhere in it. The + 1 turns the table's inclusive top into the exclusive bound
            // that was asked for.
            sawCountRange = sawCountRange || (lo == c.countLo && hi == c.countHi + 1);
            sawPickRange = sawPickRange || (lo == c.pickLo && hi == c.pickHi + 1);
        }
        EXPECT_TRUE(sawCountRange);
        EXPECT_TRUE(sawPickRange);
        EXPECT_EQ(bs->_BlockSet[3]->GetComponent<IncreseBlock>()->_Count, c.pickHi);
        EXPECT_EQ(bs->_BlockSet[0]->GetComponent<NormalBlock>()->_TextCount->GetComponent<TextMesh>()->text,
                  std::to_string(c.countHi));
    }
}

TEST_F(SnakeTest, FlatPieceLiesTurnedOverWithAUnitRotation) {
    // Length 1 matters because a quaternion of another length is no pure rotation and could
    // distort what it turns. A half turn about x sends (0, 1, 0) to y = -1 and leaves (1, 0, 0)
    // alone.
    const Quaternion q = BlockScript::CapRotation();
    EXPECT_NEAR(glm::length(q), 1.0f, 1e-6f);
    const Vector3 up = q * Vector3(0, 1, 0);
    EXPECT_NEAR(up.y, -1.0f, 1e-5f);  // 180° about x
    EXPECT_NEAR((q * Vector3(1, 0, 0)).x, 1.0f, 1e-5f);
}

// Palette redraw: a repeat of the last index is redrawn, and the redrawn index is not remembered.
TEST_F(SnakeTest, PaletteRedrawTable) {
    LoadEmptyRun();
    Script({1, 3});
    GameObject* go = Instantiate(Templates::Get("snake-blocks/NormalBlock"), Vector3(0, 0.5f, 50), Quat::identity);
    auto* nb = go->GetComponent<NormalBlock>();
    struct Case {
        int pre;
        std::deque<int> draws;
        int index;
        int preAfter;
        std::pair<int, int> lastRange;  // the range of the last draw
    };
    const Case cases[] = {
        {3, {5}, 5, 5, {0, 10}},        // differs: taken and remembered
        {0, {0, 4}, 4, 0, {1, 10}},     // 0 repeated: redrawn from 1..9
        {9, {9, 2}, 2, 9, {0, 9}},      // 9 repeated: redrawn from 0..8
        {4, {4, 1, 7}, 7, 4, {5, 10}},  // coin 1: from 5..9
        {4, {4, 0, 1}, 1, 4, {0, 4}},   // coin 0: from 0..3
    };
    for (const Case& c : cases) {
        // Set by hand, so each row of the table starts from its own remembered index, whatever the
        // previous row left.
        nb->pre_random = c.pre;
        std::vector<std::pair<int, int>> asked;
        auto q = std::make_shared<std::deque<int>>(c.draws);
        BlockRandom::scripted = [q, &asked](int lo, int hi) {
            asked.push_back({lo, hi});
            int v = q->front();
            q->pop_front();
            return v;
        };
        EXPECT_EQ(nb->getTargetColorBasedOnLife(), NormalBlock::Palette()[static_cast<size_t>(c.index)]);
        // After a redraw the old index stays: with 4 remembered and draws 4, 1, 7 the colour is 7,
        // yet a later 4 would still count as the repeat.
        EXPECT_EQ(nb->pre_random, c.preAfter);
        // Checks that the whole script was used, and that there is a last entry before back()
        // reads it.
        ASSERT_EQ(asked.size(), c.draws.size());
        EXPECT_EQ(asked.back(), c.lastRange);
    }
}

TEST_F(SnakeTest, EachHitFadesTheBlockTowardWhite) {
    LoadAndStart();
    Script({3, 2});  // count 4, palette 2
    GameObject* go = Instantiate(Templates::Get("snake-blocks/NormalBlock"), Vector3(0, 0.5f, 50), Quat::identity);
    auto* nb = go->GetComponent<NormalBlock>();
    nb->_Count = nb->_MaxCount = 4;
    auto* r = go->GetComponent<MeshRenderer>();
    const Color c0 = r->material()->color;
    Collision hit;
    Color expect = c0;
    for (int k = 1; k <= 3; ++k) {
        // The head is fetched again for each hit, since a hit costs the snake its front part and
        // the next part takes over.
        hit.gameObject = pm()->head()->gameObject();
        nb->OnCollisionEnter(hit);
        // The factor stays 3/4 while _Count falls, and it works on the colour already faded: a
        // channel at 0.2 goes to 0.4, 0.55 and 0.6625.
        expect = Color::Lerp(Color::white(), expect, 3.0f / 4.0f);
        const Color got = r->material()->color;
        EXPECT_NEAR(got.r, expect.r, 1e-5f) << k;
        EXPECT_NEAR(got.g, expect.g, 1e-5f) << k;
        EXPECT_NEAR(got.b, expect.b, 1e-5f) << k;
        EXPECT_EQ(nb->_Count, 4 - k);
    }
    // Three hits score three points, and one count is left, so the block still stands and holds
    // the camera.
    EXPECT_EQ(pm()->_Score, 3);
    EXPECT_TRUE(GameObject::Find("Main Camera")->GetComponent<CameraMove>()->_isStop);
}

// A taken pickup destroys itself; the row's next rebuild must not trip over it.
TEST_F(SnakeTest, RebuildAfterAPickupDestroyedItself) {
    LoadEmptyRun();
    GameObject* rowObj = nullptr;
    for (BlockScript* b : GameObject::FindObjectsOfType<BlockScript>(true))
        if (b->gameObject()->name() == "Row0") rowObj = b->gameObject();
    ASSERT_NE(rowObj, nullptr);
    rowObj->SetActive(true);
    Script({12, 12, 12, 12, 12});
    auto* bs = rowObj->GetComponent<BlockScript>();
    bs->RandomBlockType();
    Step(1);
    ASSERT_EQ(bs->_BlockSet.size(), 5u);
    Destroy(bs->_BlockSet[2].get());
    Step(1);
    // The destroyed pickup's reference reads false but keeps its place in _BlockSet, so the
    // rebuild meets a dead entry among four live ones.
    EXPECT_FALSE(bs->_BlockSet[2]);
    // Five draws of 0 make five blocks, so an active pickup found afterwards could only be left
    // over from the old row.
    Script({0, 0, 0, 0, 0});
    bs->RandomBlockType();
    Step(1);
    EXPECT_EQ(bs->_BlockSet.size(), 5u);
    int pickups = 0;
    for (IncreseBlock* p : GameObject::FindObjectsOfType<IncreseBlock>())
        pickups += p->gameObject()->activeInHierarchy();
    EXPECT_EQ(pickups, 0);
}

TEST_F(SnakeTest, WallsShowTheirOuterVariants) {
    LoadEmptyRun();
    // Draw 0 shows the first variant and draw 1 the third; the middle one stays hidden for both.
    for (int draw : {0, 1}) {
        Script({draw, draw});
        GameObject* go = Instantiate(Templates::Get("snake-blocks/LineBlock"), Vector3(0, 0.5f, 50), Quat::identity);
        Step(1);
        auto* lb = go->GetComponent<LineBlock>();
        EXPECT_EQ(lb->_LineSet[0]->activeSelf(), draw == 0);
        EXPECT_FALSE(lb->_LineSet[1]->activeSelf());
        EXPECT_EQ(lb->_LineSet[2]->activeSelf(), draw == 1);
    }
}

TEST_F(SnakeTest, RowsAreRecycledAheadByTheTriggerBehindTheCamera) {
    ASSERT_TRUE(Load("Snake"));
    Step(2);
    GameObject* row0 = GameObject::Find("Row0");
    auto* bs = row0->GetComponent<BlockScript>();
    // Held from before the move, this reference turns false once the old piece is destroyed, which
    // proves a rebuild and not just a shift of the row.
    const Ref<GameObject> first = bs->_BlockSet[0];
    const float z0 = row0->transform()->position().z;
    Transform* cam = GameObject::Find("Main Camera")->transform();
    // The camera moves on (as it does behind the head) until the trigger it carries passes the row.
    for (int i = 0; i < 150 && row0->transform()->position().z == z0; ++i) {
        cam->setPosition(cam->position() + Vector3(0, 0, 0.2f));
        Step(1);
    }
    const float spawnZ = GameObject::Find("Main Camera/SpwanPoint")->transform()->position().z;
    // The spawn point rides on the camera, so it is read after the loop; the 0.3 leaves room for
    // one 0.2 step between placing and reading.
    EXPECT_NEAR(row0->transform()->position().z, spawnZ, 0.3f);
    EXPECT_GT(row0->transform()->position().z, z0 + 30);
    Step(1);
    EXPECT_FALSE(first);  // rebuilt
    EXPECT_EQ(bs->_BlockSet.size(), 5u);
}

TEST_F(SnakeTest, BoxFacesBecomeSixSubMeshes) {
    // Both ends of the range are included, so 2 to 5 gives four entries. An end beyond the array
    // stops at its last element: 1 to 9 over three entries gives two.
    EXPECT_EQ(BoxShaderDivided::GetRangeArray({0, 1, 2, 3, 4, 5, 6, 7}, 2, 5), (std::vector<int>{2, 3, 4, 5}));
    EXPECT_EQ(BoxShaderDivided::GetRangeArray({0, 1, 2}, 1, 9), (std::vector<int>{1, 2}));
    LoadEmptyRun();
    GameObject* go = CreatePrimitive(PrimitiveMesh::Cube, "Box");
    auto* box = go->AddComponent<BoxShaderDivided>();
    box->ItemTexture = "snake-blocks/stripe";
    Step(1);
    Mesh* mesh = go->GetComponent<MeshFilter>()->sharedMesh();
    ASSERT_EQ(mesh->subMeshCount(), 6);
    // Each cube face is two triangles, hence 6 indices per submesh.
    for (int k = 0; k < 6; ++k) EXPECT_EQ(mesh->GetTriangles(k).size(), 6u);
    auto* r = go->GetComponent<MeshRenderer>();
    ASSERT_EQ(r->sharedMaterials().size(), 6u);
    EXPECT_EQ(r->sharedMaterials()[2]->mainTexture, "snake-blocks/stripe");
    EXPECT_EQ(Mesh::Primitive(PrimitiveMesh::Cube)->subMeshCount(), 1);  // the shared cube is untouched
}

}  // namespace snake_blocks::test

namespace snake_blocks::test {

// A pickup's number stands inside the disc it is written on, as the camera shows both.
TEST_F(SnakeTest, APickupsNumberFitsItsDisc) {
    LoadEmptyRun();
    // Placed as a row places it, at each value a pickup can show.
    for (int value : {1, 5, 9}) {
        // The integer division in the x position below spreads the three pickups: value / 4 is 0,
        // 1 and 2 for 1, 5 and 9, giving x = -1.5, 0 and 1.5.
        Script({value, value});
        GameObject* go = Instantiate(Templates::Get("snake-blocks/CapBlock"),
                                     Vector3(-1.5f + 1.5f * (value / 4), 0.5f, 5), BlockScript::CapRotation());
        go->transform()->setLocalScale(Vector3(0.320624f, 0.06637092f, 0.320624f));
    }
    Step(2);
    int judged = 0;
    for (IncreseBlock* p : GameObject::FindObjectsOfType<IncreseBlock>()) {
        if (!p->gameObject()->activeInHierarchy()) continue;
        Transform* disc = p->transform()->Find("Disc");
        ASSERT_TRUE(disc);
        const Rect d = ScreenBox(disc->gameObject());
        // Skips discs wholly outside the 720 by 1280 screen; the count at the end makes sure that
        // none of the three was passed over.
        if (d.xMax() < 0 || d.xMin() > 720 || d.yMax() < 0 || d.yMin() > 1280) continue;
        const Component* label = p->_TextCount->GetComponent<TextMesh>();
        // The bounds start inside out, so a number without any ink leaves left above right and
        // fails the check after the loop.
        int left = 1 << 30, right = -(1 << 30), top = 1 << 30, bottom = -(1 << 30);
        for (const DrawText& t : Graphics::frame().texts) {
            // The frame holds the texts of all labels; the source pointer picks out this pickup's
            // own.
            if (t.source != label) continue;
            Coverage c = headless::FrameRaster::Shared().TextCoverage(Graphics::frame(), t);
            for (int y = 0; y < c.h; ++y)
                for (int x = 0; x < c.w; ++x)
                    if (c.a[static_cast<size_t>(y) * c.w + x] > 0) {
                        // Coverage coordinates are local to the text's own bitmap, so c.x and c.y
                        // shift them onto the screen. Even the faintest covered pixel widens the
                        // box.
                        left = std::min(left, c.x + x), right = std::max(right, c.x + x);
                        top = std::min(top, c.y + y), bottom = std::max(bottom, c.y + y);
                    }
        }
        ASSERT_LE(left, right) << "no ink for the pickup's number";
        // The disc's circle, in the raster's rows (from the top).
        const float cx = (d.xMin() + d.xMax()) / 2, cy = 1280 - (d.yMin() + d.yMax()) / 2;
        const float r = std::min(d.width, d.height) / 2;
        // The + 1 takes the far edge of the last pixel: ink in columns 350 to 369 is tested at 350
        // and 370. A circle is convex, so four corners inside it put the whole ink box inside.
        for (float x : {float(left), float(right + 1)})
            for (float y : {float(top), float(bottom + 1)})
                EXPECT_LE(std::hypot(x - cx, y - cy), r) << "ink corner " << x << "," << y << " outside the disc";
        // The rows are inclusive, so a difference of 14 means ink at least 15 pixels tall.
        EXPECT_GE(bottom - top, 14) << "the number too small to read";
        ++judged;
    }
    EXPECT_EQ(judged, 3);
}

}  // namespace snake_blocks::test
