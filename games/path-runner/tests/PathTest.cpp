#include <map>

#include "games/path-runner/CoinController.h"
#include "games/path-runner/tests/PathRunnerFixture.h"
#include "platform/render/MeshRenderer.h"

namespace path_runner::test {

using namespace platform;

namespace {
enum class Carry { Nothing, CoinLeft, CoinRight, CoinLeftBlockRight, CoinRightBlockLeft, BlocksBoth, BlockRight };

// What the table gives for the draws that follow the tile's x.
Carry Expected(float r1, float r2, float r3, float coinFrequency, float obstacleFrequency) {
    const bool coin = r1 <= coinFrequency, block = r2 <= obstacleFrequency, low = r3 <= 0.5f;
    if (coin && block) return low ? Carry::CoinLeftBlockRight : Carry::CoinRightBlockLeft;
    if (coin) return low ? Carry::CoinLeft : Carry::CoinRight;
    if (block) return low ? Carry::BlocksBoth : Carry::BlockRight;
    return Carry::Nothing;
}

bool At(GameObject* go, GameObject* point) {
    return go && point && go->activeSelf() &&
           Vec::Distance(go->transform()->position(), point->transform()->position()) < 1e-4f;
}
}  // namespace

// The draws of each new tile decide what it carries, by the table; seeds are replayed to know the draws.
TEST_F(PathRunnerTest, ANewTileCarriesCoinsAndObstaclesByTheTable) {
    LoadGameplay();
    GameManager1* gm = Manager();
    gm->xPathDistance = 3;
    std::map<Carry, int> seen;
    for (uint64_t seed = 1; seed <= 120; ++seed) {
        Random::InitState(seed);
        const float x = Random::Range(-3.0f, 3.0f);
        const float r1 = Random::value(), r2 = Random::value();
        const bool third = r1 <= gm->coinFrequency || r2 <= gm->obstacleFrequency;
        const float r3 = third ? Random::value() : 1;
        const Carry want = Expected(r1, r2, r3, gm->coinFrequency, gm->obstacleFrequency);
        ++seen[want];

        // Clear what earlier tiles carry, so the pools hand out fresh pieces.
        for (auto& c : gm->listCoinControl)
            if (c) c->gameObject()->SetActive(false);
        for (auto& o : gm->listObstacle)
            if (o) o->SetActive(false);
        const float z = gm->currentZPos;
        Random::InitState(seed);
        gm->CreatePath();
        // The newest tile is the one at the far end.
        PathController* tile = nullptr;
        for (PathController* t : Tiles())
            if (t->transform()->position().z == z + 5) tile = t;
        ASSERT_NE(tile, nullptr) << seed;
        EXPECT_FLOAT_EQ(tile->transform()->position().x, x);
        EXPECT_FLOAT_EQ(tile->transform()->position().y, -2);
        GameObject* left = tile->leftPoint.get();
        GameObject* right = tile->rightPoint.get();
        int coinsLeft = 0, coinsRight = 0, blocksLeft = 0, blocksRight = 0;
        for (auto& c : gm->listCoinControl) {
            coinsLeft += At(c ? c->gameObject() : nullptr, left);
            coinsRight += At(c ? c->gameObject() : nullptr, right);
        }
        for (auto& o : gm->listObstacle) {
            blocksLeft += At(o.get(), left);
            blocksRight += At(o.get(), right);
        }
        SCOPED_TRACE(testing::Message() << "seed " << seed << " r1 " << r1 << " r2 " << r2 << " r3 " << r3);
        const bool coinL = want == Carry::CoinLeft || want == Carry::CoinLeftBlockRight;
        const bool coinR = want == Carry::CoinRight || want == Carry::CoinRightBlockLeft;
        const bool blockL = want == Carry::CoinRightBlockLeft || want == Carry::BlocksBoth;
        const bool blockR = want == Carry::CoinLeftBlockRight || want == Carry::BlocksBoth || want == Carry::BlockRight;
        EXPECT_EQ(coinsLeft, coinL ? 1 : 0);
        EXPECT_EQ(coinsRight, coinR ? 1 : 0);
        EXPECT_EQ(blocksLeft, blockL ? 1 : 0);
        EXPECT_EQ(blocksRight, blockR ? 1 : 0);
    }
    EXPECT_EQ(seen.size(), 7u) << "every row of the table met";
}

// The wave never repeats the colour before it and reaches the tiles from near to far, 0.08 s apart.
TEST_F(PathRunnerTest, TheColourWaveRunsNearToFarAndNeverRepeatsTheLastColour) {
    LoadGameplay();
    GameManager1* gm = Manager();
    std::vector<PathController*> tiles = Tiles();
    for (int wave = 0; wave < 12; ++wave) {
        const int before = gm->previousColorIndex;
        gm->ChangeGroundsColor();
        EXPECT_NE(gm->previousColorIndex, before);
        Seconds(1.5f);
    }
    const Color target = gm->groundColors[static_cast<size_t>(gm->previousColorIndex == 1 ? 2 : 1)];
    gm->previousColorIndex = gm->previousColorIndex == 1 ? 2 : 1;  // force a known next pick below
    gm->groundColors = {gm->groundColors[static_cast<size_t>(gm->previousColorIndex)], target};
    gm->previousColorIndex = 0;
    gm->ChangeGroundsColor();
    std::vector<int> reached(tiles.size(), -1);
    for (int frame = 0; frame < 90; ++frame) {
        for (size_t i = 0; i < tiles.size(); ++i)
            if (reached[i] < 0 && tiles[i]->groundOriginalColor == target) reached[i] = frame;
        Step(1);
    }
    for (size_t i = 1; i < tiles.size(); ++i) {
        ASSERT_GE(reached[i], 0);
        const int gap = reached[i] - reached[i - 1];
        EXPECT_TRUE(gap == 4 || gap == 5) << i << ": " << gap;
    }
    // The tile template takes the wave's colour too, for tiles made later.
    EXPECT_EQ(gm->groundPrefab->GetComponent<MeshRenderer>()->sharedMaterial()->color, target);
    EXPECT_EQ(tiles.back()->GetComponent<MeshRenderer>()->material()->color, target);
}

// With fewer than two colours there is nothing to differ from: the wave must not spin forever.
TEST_F(PathRunnerTest, AWaveWithOneOrNoColourEnds) {
    LoadGameplay();
    GameManager1* gm = Manager();
    const Color only(0.2f, 0.3f, 0.4f);
    gm->groundColors = {only};
    gm->ChangeGroundsColor();
    Seconds(1.5f);
    for (PathController* t : Tiles()) EXPECT_EQ(t->groundOriginalColor, only);
    gm->groundColors.clear();
    gm->ChangeGroundsColor();
    Step(2);
    for (PathController* t : Tiles()) EXPECT_EQ(t->groundOriginalColor, only);
}

// A tile that touches the "Respawn" trigger waits at the origin, inactive, in its last wave's colour
// with a fresh centre mark; coins and obstacles there go back to their pools too.
TEST_F(PathRunnerTest, PassedPiecesAreRecycledByTheRespawnTrigger) {
    LoadGameplay();
    GameManager1* gm = Manager();
    PathController* tile = Tiles()[3];
    const Color wave(0.9f, 0.1f, 0.5f);
    tile->ChangeGroundColor(wave);
    tile->FadeCenterPoint();
    Seconds(1.2f);
    EXPECT_FLOAT_EQ(tile->centerPoint->transform()->localScale().x, 4);
    CoinController* coin = gm->GetCoinControl();
    coin->gameObject()->SetActive(true);
    GameObject* block = gm->GetObstacle();
    block->SetActive(true);
    GameObject* respawn = GameObject::FindWithTag("Respawn");
    ASSERT_NE(respawn, nullptr);
    const Vector3 at = respawn->transform()->position();
    tile->transform()->setPosition(at);
    coin->transform()->setPosition(at + Vector3(3, 0, 0));
    block->transform()->setPosition(at + Vector3(-3, 0, 0));
    Step(3);
    EXPECT_FALSE(tile->gameObject()->activeSelf());
    EXPECT_EQ(tile->transform()->position(), Vector3(0, 0, 0));
    EXPECT_EQ(tile->GetComponent<MeshRenderer>()->materialColor(), wave);
    EXPECT_FLOAT_EQ(tile->centerPoint->transform()->localScale().x, 1);
    EXPECT_EQ(tile->centerPointRender->materialColor(), tile->centerPointOriginalColor);
    EXPECT_FALSE(coin->gameObject()->activeSelf());
    EXPECT_FALSE(block->activeSelf());
    EXPECT_EQ(Coins()->Coins(), 0);  // a coin the ball never reached pays nothing
    // The pool hands the waiting tile out again.
    EXPECT_EQ(gm->GetPathControl(), tile);
}

TEST_F(PathRunnerTest, ACoinTakenByTheBallPaysOneCoinAndOneBurst) {
    StartPlaying();
    GameManager1* gm = Manager();
    CoinController* coin = gm->GetCoinControl();
    coin->transform()->setPosition(Ball()->transform()->position() - Vector3(0, 0.5f, 0));
    coin->gameObject()->SetActive(true);
    ASSERT_TRUE(StepUntil([&] { return !coin->gameObject()->activeSelf(); }, 5));
    Step(3);
    EXPECT_EQ(Coins()->Coins(), 1);
    EXPECT_EQ(Store::GetInt("VARNEL_COINS"), 1);
    ASSERT_EQ(gm->listCoinExplode.size(), 1u);
    EXPECT_TRUE(gm->listCoinExplode[0]->activeSelf());
    Seconds(0.6f);
    EXPECT_FALSE(gm->listCoinExplode[0]->activeSelf());
}

}  // namespace path_runner::test

namespace path_runner::test {

// A long straight run keeps reusing the tiles it passed: the pools stop growing.
TEST_F(PathRunnerTest, ALongRunReusesItsTiles) {
    LoadGameplay();
    GameManager1* gm = Manager();
    gm->originalXPathDistance = gm->maxXPathDistance = 0;
    gm->obstacleFrequency = 0;
    ASSERT_TRUE(TapObject("Canvas/GameOverUI/PlayBtn"));
    Seconds(20);
    ASSERT_EQ(gm->GameState(), GameState1::Playing);
    EXPECT_GT(Scores()->Score(), 60);
    const size_t tiles = gm->listPathControl.size(), coins = gm->listCoinControl.size();
    EXPECT_LT(tiles, 20u);
    Seconds(20);
    EXPECT_EQ(gm->listPathControl.size(), tiles);
    EXPECT_LE(gm->listCoinControl.size(), coins + 2);
    EXPECT_LT(Tiles().size(), 20u);
}

}  // namespace path_runner::test
