// The tile path: directions, the no-reversal swaps, spawn placement, difficulty steps and their floor.
#include <cmath>

#include "games/jump-splash/tests/JumpSplashFixture.h"

namespace jump_splash::test {

using namespace platform;

namespace {
// The strict comparison with a small distance absorbs float rounding in positions and scales.
bool Near(Vector3 a, Vector3 b, float eps = 1e-3f) { return glm::length(a - b) < eps; }
// A quaternion and its negation describe the same rotation, so the sign of the dot product is
// dropped. The threshold allows a difference of about 1.6 degrees.
bool SameRotation(Quaternion a, Quaternion b) { return std::abs(glm::dot(a, b)) > 0.9999f; }
}  // namespace

TEST(PathRules, NoReversalSwapsOnlyTheFourReversals) {
    // The rows cover all sixteen pairs of last name and draw, so a change to any swap or any
    // untouched pair shows up.
    struct Row {
        const char* last;
        int drawn, expected;
    };
    // 0 forward, 1 back, 2 right, 3 left.
    const Row rows[] = {
        {"right", 3, 1},   {"left", 2, 3},  {"forward", 1, 0}, {"back", 0, 1},  // the four swaps
        {"right", 0, 0},   {"right", 1, 1}, {"right", 2, 2},                    // everything else stays
        {"left", 0, 0},    {"left", 1, 1},  {"left", 3, 3},    {"forward", 0, 0}, {"forward", 2, 2},
        {"forward", 3, 3}, {"back", 1, 1},  {"back", 2, 2},    {"back", 3, 3},
    };
    for (const Row& r : rows)
        EXPECT_EQ(playerScript::NoReversal(r.last, r.drawn), r.expected) << r.last << " " << r.drawn;
}

// Names must match exactly, including case. The null result matters to the callers: Land leaves
// the velocity alone for such a name, and SpawnTile adds nothing after it.
TEST(PathRules, OnlyDirectionWordsHaveARow) {
    EXPECT_NE(playerScript::Direction("forward"), nullptr);
    EXPECT_NE(playerScript::Direction("left"), nullptr);
    EXPECT_EQ(playerScript::Direction("Forward"), nullptr);
    EXPECT_EQ(playerScript::Direction("coin"), nullptr);
    EXPECT_EQ(playerScript::Direction(""), nullptr);
}

class SpawnTest : public JumpSplashTest {
protected:
    // Makes the path end in one tile named `last` at (10, -1, 20) and spawns after it with `drawn`.
    GameObject* SpawnAfter(const std::string& last, int drawn) {
        playerScript* p = Player();
        GameObject* end = Instantiate(p->Splash.get(), Vector3(10, -1, 20), Quat::Euler(-90, 0, 0));
        end->setName(last);
        // Replacing the whole list makes this tile the one SpawnTile finds when it searches from
        // the back.
        p->spawnedObje = {end};
        // Equal bounds remove the randomness from the gap, so every expected position lies exactly
        // 2 from (10, -1, 20).
        p->minRan = p->maxRan = 2;
        p->spawnScaleInt = 0;
        // The spawn raises the counter from 0 to 1, far from 100, so no difficulty step can alter
        // the gap or the scale.
        p->spawnScaleRandom = 100;
        p->random = drawn;
        p->SpawnTile();
        return p->spawnObje.get();
    }
};

TEST_F(SpawnTest, NewTileNamePositionAndRotationFollowTheLastTile) {
    LoadGame();
    struct Row {
        const char* last;
        int drawn;
        const char* name;
        Vector3 at, euler;
    };
    const Row rows[] = {
        {"forward", 0, "forward", {10, -1, 22}, {-90, -180, 0}},
        {"forward", 1, "forward", {10, -1, 22}, {-90, -180, 0}},  // no reversal
        {"forward", 2, "right", {10, -1, 22}, {-90, 90, 0}},
        {"back", 0, "back", {10, -1, 18}, {-90, 0, 0}},  // no reversal
        {"back", 3, "left", {10, -1, 18}, {-90, -90, 0}},
        {"right", 3, "back", {12, -1, 20}, {-90, 0, 0}},  // a left after right turns back
        {"right", 0, "forward", {12, -1, 20}, {-90, -180, 0}},
        {"left", 2, "left", {8, -1, 20}, {-90, -90, 0}},  // no reversal
        {"left", 1, "back", {8, -1, 20}, {-90, 0, 0}},
    };
    // Position follows the last tile's name, while name and rotation follow the corrected draw.
    // After "right" with a draw of 3, the tile lies at x 12 but is named "back".
    for (const Row& r : rows) {
        GameObject* t = SpawnAfter(r.last, r.drawn);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->name(), r.name) << r.last << " " << r.drawn;
        EXPECT_TRUE(Near(t->transform()->position(), r.at)) << r.last << " " << r.drawn;
        EXPECT_TRUE(SameRotation(t->transform()->rotation(), Quat::Euler(r.euler))) << r.last << " " << r.drawn;
        EXPECT_TRUE(Near(t->transform()->localScale(), Vector3(0.7f, 0.7f, 1.5f)));
        // SpawnTile sets no tag, so this one has to come from the Splash prefab; without it a
        // landing would not score.
        EXPECT_EQ(t->tag(), "splash");
        EXPECT_EQ(Player()->spawnedObje.back().get(), t);
    }
}

TEST_F(SpawnTest, EveryTenthDrawOfThreePlacesACoinOnTheNewTile) {
    // Coins are placed in Update, which needs the player script enabled, so loading the scene is
    // not enough here.
    Launch();
    playerScript* p = Player();
    GameObject* t = SpawnAfter("forward", 0);
    // Set after the spawn because SpawnTile draws its own coinRandom and would overwrite the
    // value.
    p->coinRandom = 3;
    Step();
    GameObject* coin = GameObject::Find("coin");
    ASSERT_NE(coin, nullptr);
    Vector3 at = t->transform()->position();
    EXPECT_TRUE(Near(coin->transform()->position(), Vector3(at.x, -0.4f, at.z)));
    EXPECT_EQ(p->coinRandom, 0);
}

TEST_F(SpawnTest, DifficultyStepsShrinkUntilTheFloorThenOnlyRedrawThePalette) {
    LoadGame();
    playerScript* p = Player();
    // The script is still disabled at this point, so Start is called by hand to set the initial
    // sizes and gaps.
    p->Start();
    // Ten steps lead exactly to the floor: scale 0.7 - 0.5 = 0.2, with gaps between 0.7 and 1.3.
    for (int k = 1; k <= 10; ++k) {
        p->DifficultyStep();
        EXPECT_NEAR(p->spawnScale, 0.7f - 0.05f * k, 1e-4f) << k;
        EXPECT_NEAR(p->minRan, 1.7f - 0.1f * k, 1e-4f) << k;
        EXPECT_NEAR(p->maxRan, 2.3f - 0.1f * k, 1e-4f) << k;
        EXPECT_EQ(p->spawnScaleInt, 0);
        EXPECT_GE(p->spawnScaleRandom, 6);
        EXPECT_LE(p->spawnScaleRandom, 8);
    }
    // At the floor: sizes and gaps hold, the palette entry is still drawn again.
    bool sawOtherEntry = false;
    for (int k = 0; k < 40; ++k) {
        // A nonzero count shows that the reset also happens when the sizes no longer change.
        p->spawnScaleInt = 3;
        p->DifficultyStep();
        EXPECT_NEAR(p->spawnScale, 0.2f, 1e-4f);
        EXPECT_NEAR(p->minRan, 0.7f, 1e-4f);
        EXPECT_NEAR(p->maxRan, 1.3f, 1e-4f);
        EXPECT_EQ(p->spawnScaleInt, 0);
        EXPECT_GE(p->ColorRandom, 0);
        EXPECT_LE(p->ColorRandom, 3);
        // With four equally likely entries, forty draws of 0 in a row are practically impossible,
        // so one other value proves the redraw.
        sawOtherEntry |= p->ColorRandom != 0;
    }
    EXPECT_TRUE(sawOtherEntry);
}

TEST_F(SpawnTest, TwoHundredLandingsKeepSizesAndGapsPositive) {
    LoadGame();
    playerScript* p = Player();
    p->Start();
    int steps = 0;
    for (int i = 0; i < 200; ++i) {
        const int before = p->spawnScaleInt;
        // No landing happens in this test, so the draw that Land would make is supplied here.
        p->random = Random::Range(0, 4);
        p->SpawnTile();
        // SpawnTile raises the counter before testing it, so finding 0 afterwards means a
        // difficulty step has just reset it.
        if (p->spawnScaleInt == 0 && before != 0) ++steps;
        ASSERT_GE(p->spawnScale, playerScript::kMinSpawnScale - 1e-4f);
        ASSERT_GT(p->minRan, 0);
        ASSERT_GT(p->spawnSpace, 0);
        Vector3 s = p->spawnObje->transform()->localScale();
        ASSERT_GT(s.x, 0);
        ASSERT_GT(s.y, 0);
    }
    // A step comes after at most 8 spawns, so 200 spawns give at least 25 steps, while the floor
    // is reached after ten.
    EXPECT_GT(steps, 20);  // well past the floor
    // Consecutive tiles never double back onto the one before.
    for (size_t i = 3; i + 1 < p->spawnedObje.size(); ++i) {
        Vector3 a = p->spawnedObje[i - 1]->transform()->position(), b = p->spawnedObje[i]->transform()->position(),
                c = p->spawnedObje[i + 1]->transform()->position();
        // A straight run gives a positive product and a right-angle turn gives 0, which the
        // tolerance protects from rounding. Doubling back would give -0.49 or lower, since no gap
        // is shorter than 0.7. Starting at 3 limits the check to gaps laid by SpawnTile, as the
        // scene supplies the first three tiles.
        EXPECT_GT(glm::dot(b - a, c - b), -1e-3f) << i;
    }
}

}  // namespace jump_splash::test
