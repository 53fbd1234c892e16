// Bricks, lasers, the bounce bonus, coins and the game-over line.
#include <vector>

#include "games/ball-shooter/BColorsManager.h"
#include "games/ball-shooter/BGameOverBound.h"
#include "games/ball-shooter/BounceBonus.h"
#include "games/ball-shooter/Coin.h"
#include "games/ball-shooter/HorizontalBonus.h"
#include "games/ball-shooter/VerticalBonus.h"
#include "games/ball-shooter/tests/BallFixture.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"

namespace ball_shooter::test {

namespace {
// A row of the given kinds at the top of the field, one per column from the left ("" leaves a gap).
Row* RowOf(const std::vector<std::string>& kinds) {
    RowsGenerator* gen = RowsGenerator::instance;
    GameObject* go = Instantiate(Templates::Get("ball-shooter/Row"), gen->transform(), false);
    Row* row = go->GetComponent<Row>();
    // Column i is centred at -4 + side / 2 + gap + i * (side + gap). With a side of about 1.086
    // and a gap of 0.05, column 0 lies at about -3.407 and column 1 at about -2.271.
    float side = gen->brickSideSize(), gap = gen->spaceBetweenEachBrick;
    // The height doesn't depend on the rows already present, so rows built one after another
    // overlap. Tests can tell them apart by their object lists, not by y.
    float y = 5.6f - side / 2 - gap;
    go->transform()->setPosition(Vector3(0, y, 0));
    for (size_t i = 0; i < kinds.size(); ++i) {
        // A gap adds no entry to rowObjects, so an index equals its column only when no gap comes
        // before it.
        if (kinds[i].empty()) continue;
        GameObject* o =
            Instantiate(Templates::Get("ball-shooter/" + kinds[i]),
                        Vector3(-4 + side / 2 + gap + i * (side + gap), y, 0), Quat::identity, go->transform());
        row->rowObjects.emplace_back(o->GetComponent<RowObject>());
    }
    // The vertical laser finds its bricks through this list, so a row left out of it would never
    // be hit.
    RowsManager::instance->rows.emplace_back(row);
    return row;
}
Brick* BrickAt(Row* r, size_t i) { return r->rowObjects.at(i)->brickComponent; }
// Takes the first ball in flight, or nullptr when there is none, which is why the tests that need
// a collider shoot first.
Collider2D* BallCollider() {
    Transform* c = BallsContainer::instance->transform();
    return c->childCount() ? c->GetChild(0)->GetComponentInChildren<Collider2D>() : nullptr;
}
}  // namespace

TEST_F(BallTest, BrickLifeIsTheTurnScoreItEnteredWith) {
    StartPlaying();
    for (int turn : {1, 12}) {
        // Set before the row is built, because the brick takes its life from the score during the
        // steps that follow.
        scores()->score = turn;
        Ref<Row> r = RowOf({"Brick"});
        Step(2);
        Brick* b = BrickAt(r, 0);
        EXPECT_EQ(b->life, turn);
        EXPECT_EQ(b->lifeText->text, std::to_string(turn));
        // One hit short of the life: none for turn 1, eleven for turn 12. The brick must survive
        // these and go pending on the very next hit.
        for (int i = 0; i < turn - 1; ++i) b->TakeDamage();
        Step(2);
        EXPECT_FALSE(b->removalPending);
        b->TakeDamage();
        EXPECT_TRUE(b->removalPending);
    }
}

TEST_F(BallTest, ColourRuleBlendsByLifeOverTurnScore) {
    StartPlaying();
    BColorsManager* c = BColorsManager::instance;
    scores()->score = 5;
    Ref<Row> r = RowOf({"Brick"});
    Step(2);
    Brick* b = BrickAt(r, 0);
    struct Case {
        int life;
        float t;
    };
    // The expected blend is (life - 1) / score, capped at 1. With score 5, life 3 gives 2 / 5 =
    // 0.4, while life 9 gives 8 / 5 and is capped.
    for (Case k : {Case{1, 0}, Case{3, 0.4f}, Case{5, 0.8f}, Case{9, 1}}) {
        b->life = k.life;
        b->SetColorBasedOnLife();
        Color want = Color::Lerp(c->brickColorOnMinLife, c->brickColorOnMaxLife, k.t);
        EXPECT_NEAR(b->spriteRenderer->color.r, want.r, 1e-4f) << "life " << k.life;
        EXPECT_NEAR(b->lifeText->color.b, want.b, 1e-4f) << "life " << k.life;
    }
    // A hit to life 1 shows the low-life colour on the number at once.
    b->life = 2;
    b->TakeDamage();
    EXPECT_EQ(b->lifeText->color, c->brickColorOnMinLife);
}

TEST_F(BallTest, BrickHitWhileItsRemovalIsPendingBreaksOnce) {
    StartPlaying();
    scores()->score = 1;
    // The second brick keeps the row from emptying. An emptied row is removed, and r could then
    // not be read at the end.
    Ref<Row> r = RowOf({"Brick", "Brick"});
    Step(2);
    // The counter is static, so the test measures the increase from here instead of an absolute
    // value.
    int hits = BGameOverGUI::ScoreIndex;
    // Held as a Ref because it turns false once the brick is destroyed; a raw pointer could not be
    // tested after that.
    Ref<Brick> b = BrickAt(r, 0);
    b->TakeDamage();
    b->TakeDamage();
    EXPECT_EQ(BGameOverGUI::ScoreIndex, hits + 2);  // both count
    Step(4);
    EXPECT_FALSE(b);
    EXPECT_EQ(CountNamed("hitParticle"), 1);
    EXPECT_EQ(r->rowObjects.size(), 1u);
}

TEST_F(BallTest, LasersHitOnlyBricksOfTheirRowOrColumn) {
    StartPlaying();
    // The shot supplies a real ball collider, since the bonuses ignore anything that is not a
    // ball. The score is set afterwards, so the new bricks start with life 5.
    Shoot();
    scores()->score = 5;
    Ref<Row> top = RowOf({"Brick", "HorizontalBonus", "Brick", "Coin", "HalfBrick"});
    Ref<Row> under = RowOf({"Brick", "VerticalBonus", "Brick", "", ""});
    Ref<Row> below = RowOf({"PlusBonus", "Brick", "", "", ""});
    Step(2);
    Collider2D* ball = BallCollider();
    ASSERT_NE(ball, nullptr);
    // The horizontal laser, twice (two balls): every brick of its row, nothing else.
    auto* h = top->rowObjects[1]->horizontalBonusComponent.get();
    // The trigger is called directly, so the ball's position plays no part. Two passes take each
    // brick of the row from 5 to 3.
    h->OnTriggerEnter2D(ball);
    h->OnTriggerEnter2D(ball);
    EXPECT_EQ(BrickAt(top, 0)->life, 3);
    EXPECT_EQ(BrickAt(top, 2)->life, 3);
    EXPECT_EQ(BrickAt(top, 4)->life, 3);
    EXPECT_EQ(BrickAt(under, 0)->life, 5);
    EXPECT_TRUE(top->rowObjects[1]->hasToBeDestroyedAtNextRowMoveDown);
    // The vertical laser in column 1: the brick below it, not the horizontal laser above it.
    auto* v = under->rowObjects[1]->verticalBonusComponent.get();
    // Three objects share column 1: the horizontal bonus is skipped because it is no BRICK, the
    // vertical one for the same reason, and the brick in the last row drops from 5 to 4.
    v->OnTriggerEnter2D(ball);
    EXPECT_EQ(BrickAt(below, 1)->life, 4);
    EXPECT_EQ(BrickAt(under, 0)->life, 5);
    EXPECT_EQ(top->rowObjects[1]->objectType, RowObject::ObjectType::HORIZONTALBONUS);
    EXPECT_EQ(below->rowObjects.size(), 2u);
    // Flagged bonuses stay until the next move-down.
    Step(3);
    EXPECT_EQ(top->rowObjects.size(), 5u);
    // The size is checked with no step in between, so MoveDown must drop flagged objects before it
    // first yields.
    RowsManager::instance->StartRoutine(top->MoveDown());
    EXPECT_EQ(top->rowObjects.size(), 4u);
}

TEST_F(BallTest, BounceRedirectTable) {
    const float v = 400;
    struct Case {
        int k;
        Vector2 force;
    };
    // At 400, case 0 goes straight up, cases 1 and 2 go diagonally with about 266.7 on each axis,
    // and cases 3 and 4 go sideways with a slight downward pull of 40.
    for (Case c : {Case{0, {0, 400}}, Case{1, {400 / 1.5f, 400 / 1.5f}}, Case{2, {-400 / 1.5f, 400 / 1.5f}},
                   Case{3, {-400, -40}}, Case{4, {400, -40}}}) {
        Vector2 f = BounceBonus::RedirectForce(c.k, v);
        EXPECT_NEAR(f.x, c.force.x, 1e-3f) << c.k;
        EXPECT_NEAR(f.y, c.force.y, 1e-3f) << c.k;
    }
}

TEST_F(BallTest, CoinAddsAStoredPointAndVanishes) {
    Store::SetInt("SPECIALPOINTS", 2);
    StartPlaying();
    Shoot();
    Ref<Row> r = RowOf({"Coin", "Coin", "Coin"});
    Step(2);
    for (int i = 0; i < 3; ++i) {
        // Index 0 is right each time because a collected coin leaves the list and the next one
        // moves to the front.
        r->rowObjects[0]->coinComponent->OnTriggerEnter2D(BallCollider());
        // No step follows the third coin: the emptied row would be removed within a few frames,
        // and its list is still read below.
        if (i < 2) Step(1);
    }
    EXPECT_EQ(Store::GetInt("SPECIALPOINTS"), 5);
    EXPECT_EQ(scores()->specialPoints, 5);
    EXPECT_TRUE(r->rowObjects.empty());
    Step(3);
    EXPECT_FALSE(r);  // the emptied row goes
    EXPECT_EQ(CountNamed("CoinPlus1"), 3);
}

TEST_F(BallTest, GameOverLineEndsOnceAndSweepsOthers) {
    StartPlaying();
    auto* line = GameObject::Find("GameOverBound")->GetComponent<BGameOverBound>();
    Ref<Row> r = RowOf({"Brick", "Brick", "Coin"});
    Step(2);
    // A coin on the line vanishes without ending the game.
    Ref<RowObject> coin = r->rowObjects[2];
    line->OnTriggerEnter2D(coin->GetComponent<Collider2D>());
    Step(2);
    EXPECT_FALSE(coin);
    EXPECT_EQ(gm()->gameState, State::game);
    // Two bricks in one frame: one game over (revive already spent, so one interstitial).
    gm()->oneMoreChanceUsed = true;
    line->OnTriggerEnter2D(r->rowObjects[0]->GetComponent<Collider2D>());
    line->OnTriggerEnter2D(r->rowObjects[1]->GetComponent<Collider2D>());
    Step(2);
    EXPECT_EQ(gm()->gameState, State::gameover);
    int ads = 0;
    // Each matching host call adds 1, so a second game over in the same frame would show up as a
    // count of 2.
    for (const auto& c : host().calls()) ads += c.method == "show_Inter_Ad";
    EXPECT_EQ(ads, 1);
    EXPECT_TRUE(Active("GUIs/GameOverGUI"));
}

}  // namespace ball_shooter::test
