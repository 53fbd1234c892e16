// The landing, reward, combo, ground colour, spawn and share rules, and the stage faces.
#include <climits>
#include <set>

#include "games/platform-jump/tests/JumpFixture.h"
#include "platform/render/MeshRenderer.h"
#include "platform/store/Store.h"

namespace platform_jump::test {

using namespace platform;

namespace {
// Only the normal is set; every other field of the contact keeps its default.
ContactPoint Up(Vector3 normal = {0, 1, 0}) {
    ContactPoint c;
    c.normal = normal;
    return c;
}
}  // namespace

// A landing needs exactly one contact, with a nearly upright normal, on an object called "Stage";
// anything else is a Fall. The current flag only decides between SameStage and Target. The rows
// bracket the tolerance: a normal off by 5e-6 still lands, one off by 1e-4 falls.
TEST(LandingRules, ClassifiesContactLists) {
    struct Case {
        const char* what;
        std::string other;
        std::vector<ContactPoint> contacts;
        bool current;
        Player::Landing want;
    };
    const std::vector<Case> cases = {
        {"one point up on the target", "Stage", {Up()}, false, Player::Landing::Target},
        {"one point up on the current stage", "Stage", {Up()}, true, Player::Landing::SameStage},
        {"within 1e-5 of straight up", "Stage", {Up({0, 1, 5e-6f})}, false, Player::Landing::Target},
        {"two points", "Stage", {Up(), Up()}, false, Player::Landing::Fall},
        {"normal off by 1e-4", "Stage", {Up({1e-4f, 1, 0})}, false, Player::Landing::Fall},
        {"a side", "Stage", {Up({-1, 0, 0})}, false, Player::Landing::Fall},
        {"no contact", "Stage", {}, false, Player::Landing::Fall},
        {"the ground", "Ground", {Up()}, false, Player::Landing::Fall},
    };
    for (const Case& c : cases) EXPECT_EQ(Player::Classify(c.other, c.contacts, c.current), c.want) << c.what;
}

TEST(LandingRules, RewardsDoubleOnCentreLandingsAndSaturate) {
    int r = 1;
    std::vector<int> seen;
    // Assigning r inside the call feeds each reward into the next: 1 becomes 2, 4, 8, and the
    // landing off the centre drops it back to 1.
    for (bool centre : {true, true, true, false}) seen.push_back(r = Player::NextReward(r, centre));
    EXPECT_EQ(seen, (std::vector<int>{2, 4, 8, 1}));
    r = 1;
    for (int i = 0; i < 40; ++i) r = Player::NextReward(r, true);
    EXPECT_EQ(r, INT_MAX);  // 31 doublings would wrap
    EXPECT_EQ(Player::NextReward(r, true), INT_MAX);
}

TEST(LandingRules, ComboClipByReward) {
    std::vector<int> clips;
    for (int reward : {1, 2, 4, 8, 16}) clips.push_back(Player::ComboIndex(reward, 5));
    // The index is not simply the number of doublings: a reward of 8 is three doublings from 1,
    // yet it gives 4, the last of the five clips, and larger rewards stay there.
    EXPECT_EQ(clips, (std::vector<int>{0, 1, 2, 4, 4}));
    EXPECT_EQ(Player::ComboIndex(INT_MAX, 5), 4);
    EXPECT_EQ(Player::ComboIndex(1, 0), -1);  // no clips: nothing to play
}

class JumpRulesTest : public JumpTest {};

TEST_F(JumpRulesTest, GroundRedStaysInRangeAndSweepsBothWays) {
    StartRun();
    Player* p = player();
    ASSERT_NE(p->groundMaterial, nullptr);
    bool sawTwo = false, backToOne = false;
    for (int i = 0; i < 200; ++i) {
        p->ChangeGround();
        float red = p->groundMaterial->color.r;
        ASSERT_GE(red, 0.0f);
        ASSERT_LE(red, 1.0f);
        if (Player::Status() == 2) sawTwo = true;
        // The run starts at status 1, so a 1 counts as the way back only after a 2 has been seen.
        if (sawTwo && Player::Status() == 1) backToOne = true;
    }
    EXPECT_TRUE(sawTwo);
    EXPECT_TRUE(backToOne);
    EXPECT_EQ(Store::GetInt("status", 0), Player::Status());
    // The ground renderer draws the recoloured instance.
    EXPECT_EQ(GameObject::Find("Ground")->GetComponent<MeshRenderer>()->materialColor(0).r, p->groundMaterial->color.r);
}

// Each run starts with the ground getting redder, whatever an earlier run left stored.
TEST_F(JumpRulesTest, TheStartStoresStatusOneAndTheGroundReddens) {
    // The leftover must be stored before StartRun, since the test checks that starting overwrites
    // it.
    Store::SetInt("status", 2);
    StartRun();
    EXPECT_EQ(Store::GetInt("status", 0), 1);
    Player* p = player();
    const float red = p->groundMaterial->color.r;
    ASSERT_TRUE(JumpToTarget());
    // One landing moves red by a single step. colorFade is on a 0 to 255 scale while the
    // material's red runs from 0 to 1, hence the division.
    EXPECT_NEAR(p->groundMaterial->color.r, red + p->colorFade / 255.0f, 1e-5f);
}

TEST_F(JumpRulesTest, NewStagesLieBetweenTheNearAndFarDistance) {
    StartRun();
    Player* p = player();
    // A fixed seed makes the 400 draws repeatable, which the checks on both extremes below rely
    // on.
    Random::InitState(7);
    float nearest = 1e9f, farthest = 0;
    for (int i = 0; i < 400; ++i) {
        p->RandomDirection();
        p->SpawnStage();
        Vector3 d = p->_targetStage->transform()->position() - p->_currentStage->transform()->position();
        float along = glm::dot(d, p->_direction);
        // The length equals the projection on _direction only if the new stage lies straight ahead
        // along it, with no sideways or backward offset.
        EXPECT_NEAR(glm::length(d), along, 1e-4f);
        nearest = std::min(nearest, along);
        farthest = std::max(farthest, along);
        Vector3 s = p->_targetStage->transform()->localScale();
        ASSERT_GE(s.x, 0.5f);
        ASSERT_LE(s.x, 1.0f);
        ASSERT_EQ(s.x, s.z);
    }
    EXPECT_GE(nearest, 1.1f);
    EXPECT_LE(farthest, p->MaxDistance);
    // The two checks above bound the distance; these two show that the draws come within 0.05 of
    // each end, so a narrowed range fails as well.
    EXPECT_LT(nearest, 1.15f);
    EXPECT_GT(farthest, p->MaxDistance - 0.05f);
    // The 400 spawned here plus the one already in the list after StartRun.
    EXPECT_EQ(p->stageList.size(), 401u);
}

TEST_F(JumpRulesTest, ShareLineForScores) {
    StartRun();
    Player* p = player();
    // 1000 and 1001 sit on either side of a jump from 95 to 99.2. Whole percentages print without
    // a decimal part.
    const std::vector<std::pair<int, std::string>> cases = {{0, "超越了全国0% 的玩家"},
                                                            {150, "超越了全国76% 的玩家"},
                                                            {525, "超越了全国90.2% 的玩家"},
                                                            {1000, "超越了全国95% 的玩家"},
                                                            {1001, "超越了全国99.2% 的玩家"}};
    for (const auto& [score, text] : cases) {
        p->_score = score;
        p->ShowBeyond();
        EXPECT_EQ(p->RankText->text, text) << score;
    }
}

TEST_F(JumpRulesTest, EveryStageTexturesThreeFacesFromOneLook) {
    StartRun();
    Player* p = player();
    for (int i = 0; i < 6; ++i) {
        p->SpawnStage();
        // Moving the current stage on makes each spawn start from the previous one, as in a run.
        p->_currentStage = p->_targetStage;
    }
    Step(2);
    std::set<int> looks;
    for (const auto& stage : p->stageList) {
        auto* look = stage->GetComponent<StageTexture>();
        auto* r = stage->GetComponent<MeshRenderer>();
        ASSERT_NE(look, nullptr);
        int k = look->pickedLook;
        // These are assertions because k indexes the texture lists below; a negative value cast to
        // size_t would read far out of bounds.
        ASSERT_GE(k, 0);
        ASSERT_LT(k, StageTexture::kLooks);
        looks.insert(k);
        const auto& m = r->sharedMaterials();
        ASSERT_EQ(m.size(), 6u);
        // The same k picks all three textures, so slots 0, 1 and 4 must agree on one look, while
        // the other three slots stay without a texture.
        EXPECT_EQ(m[0]->mainTexture, look->Left[static_cast<size_t>(k)]);
        EXPECT_EQ(m[1]->mainTexture, look->Up[static_cast<size_t>(k)]);
        EXPECT_EQ(m[4]->mainTexture, look->Front[static_cast<size_t>(k)]);
        for (int slot : {2, 3, 5}) EXPECT_TRUE(m[static_cast<size_t>(slot)]->mainTexture.empty());
        EXPECT_EQ(stage->GetComponent<MeshFilter>()->sharedMesh()->subMeshCount(), 6);
    }
    EXPECT_GT(looks.size(), 1u);  // each copy picks its own
    // Both ends of the range are included: 2 to 4 yields three elements.
    EXPECT_EQ(StageTexture::GetRangeArray({0, 1, 2, 3, 4, 5, 6}, 2, 4), (std::vector<int>{2, 3, 4}));
}

}  // namespace platform_jump::test
