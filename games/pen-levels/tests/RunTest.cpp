/*
 * Puts a level through its run and checks how ink, pointer drags and contacts change the pen, the
 * canvas and the stored integers. Contacts are made by calling the pen's trigger and collision
 * handlers directly, so no test has to steer the pen into anything. A load brings a new pen and
 * canvas, so both are fetched again after it. Values the load reads, such as the coin balance and
 * the pen colour, are stored before it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "games/pen-levels/tests/PenFixture.h"
#include "platform/physics3d/Collider.h"
#include "platform/physics3d/Rigidbody.h"

namespace pen_levels::test {
namespace {

using namespace platform;

TEST_F(PenTest, InkRunsOutAtTwoHundredthsAndRefillsStopAtFull) {
    struct Case {
        float health;
        bool dies;
    } cases[] = {{0.02f, true}, {0.01f, true}, {0.0201f, false}, {50, false}};
    // The limit itself is deadly: 0.02 kills while 0.0201 lives on. Death also clears the canvas's
    // start flag, so the two expectations are opposites.
    for (const Case& c : cases) {
        LoadLive();
        Pen* pen = ThePen();
        pen->decreaseFactor = 0;  // the frame takes nothing: the test is on the threshold itself
        pen->health = c.health;
        Step();
        EXPECT_EQ(pen->dead, c.dies) << c.health;
        EXPECT_EQ(Canvas()->start, !c.dies);
    }
    LoadLive();
    Pen* pen = ThePen();
    pen->health = 90;
    Collider* ink = Thing("Collectible");
    pen->OnTriggerEnter(ink);
    EXPECT_EQ(pen->health, 100);
    EXPECT_EQ(ink->gameObject()->tag(), "Untagged");
    pen->OnTriggerEnter(ink);  // counts once
    pen->AddInk(30);
    EXPECT_EQ(pen->health, 100);
    // Ink drains by the frame: 5 per second by default.
    pen->health = 50;
    // This pen comes from the reload after the loop, so it has the default drain and not the
    // loop's 0: 50 - 5 * 1 = 45, with 0.2 of slack for whole frames.
    Seconds(1);
    EXPECT_NEAR(pen->health, 45, 0.2f);
    GameObject* bar = pen->inkBar.get();
    ASSERT_NE(bar, nullptr);
    EXPECT_NEAR(bar->transform()->localScale().y, pen->health / 100, 1e-3f);
}

TEST_F(PenTest, SteeringStaysInsideTheClampsAndTiltFollowsTheDrag) {
    for (float to : {700.0f, 20.0f}) {
        LoadLive();
        Pen* pen = ThePen();
        pen->health = 100;
        pen->decreaseFactor = 0;
        runner().Press({360, 400});
        Step();
        for (int i = 0; i < 20; ++i) {
            runner().Move({360 + (to - 360) * (i + 1) / 20.0f, 400});
            Step();
        }
        Step(120);
        const float x = pen->transform()->position().x;
        const float tilt = pen->transform()->eulerAngles().z;
        // Euler angles come back between 0 and 360, so a tilt of -15 reads 345, and 345 - 360
        // restores the sign.
        const float signedTilt = tilt > 180 ? tilt - 360 : tilt;
        if (to > 360) {
            EXPECT_NEAR(x, pen->xClamp.y, 0.2f);
            EXPECT_NEAR(signedTilt, 15, 0.5f);  // 340 px / 8 px per degree, held at the clamp
        } else {
            EXPECT_NEAR(x, pen->xClamp.x, 0.2f);
            EXPECT_NEAR(signedTilt, -15, 0.5f);
        }
        EXPECT_TRUE(pen->move);
        EXPECT_EQ(pen->timer, 0);
        runner().Release();
        Step(60);
        EXPECT_FALSE(pen->move);
        EXPECT_GT(pen->timer, 0.9f);
        const float after = pen->transform()->eulerAngles().z;
        EXPECT_LT(std::fabs(after > 180 ? after - 360 : after), 1.0f) << "swings back upright";
    }
}

TEST_F(PenTest, ThirteenRepetitionsGiveStarsAtPiecesTwoFiveAndEight) {
    LoadLive();
    ButtonCanvasN* bc = Canvas();
    bc->totalNumberPath = 13;
    const int expected[] = {0, 1, 1, 1, 2, 2, 2, 3, 3, 3};  // CurrentStars after piece k + 1
    for (int k = 0; k < 10; ++k) {
        Collider* piece = Thing("Fill");
        ThePen()->OnTriggerEnter(piece);
        ThePen()->OnTriggerEnter(piece);  // a piece counts once
        // The default of -1 matches no expected count, so the 0 after piece 1 has to be a stored
        // value. Index k = 1 is piece 2, where the first star comes.
        EXPECT_EQ(Store::GetInt("CurrentStars", -1), expected[k]) << "piece " << k + 1;
    }
    EXPECT_TRUE(bc->star1 && bc->star2 && bc->star3);
    EXPECT_EQ(bc->progressBar->value(), 100);
    EXPECT_EQ(bc->stars[2]->currentStateName(), "Star");
}

TEST_F(PenTest, CoinsGoToThePenCoinStoreAndAPieceWithoutAnimatorCounts) {
    Store::SetInt("TotalCoins", 4);
    LoadLive();
    Collider* coin = Thing("Coins");
    ThePen()->OnTriggerEnter(coin);
    ThePen()->OnTriggerEnter(coin);
    EXPECT_EQ(Store::GetInt("TotalCoins", 0), 5);
    EXPECT_EQ(VarnelGames::CoinManagerN::Instance->Coins(), 5);
    // A Ref turns false once its object is destroyed, so the sound and the coin can still be
    // tested after the frames below, where a plain pointer would dangle.
    Ref<GameObject> sound = GameObject::Find("CoinSound");
    ASSERT_TRUE(sound);
    Ref<GameObject> thing = coin->gameObject();
    Step(12);
    EXPECT_FALSE(sound) << "gone after its clip";
    Step(58);
    EXPECT_FALSE(thing) << "gone after a second";
}

TEST_F(PenTest, ASolidHitKillsButGroundDoesNot) {
    LoadLive();
    Pen* pen = ThePen();
    Collision ground;
    ground.gameObject = Thing("Ground", false)->gameObject();
    pen->OnCollisionEnter(ground);
    EXPECT_FALSE(pen->dead);
    Collision block;
    block.gameObject = Thing("Obstacle", false)->gameObject();
    pen->OnCollisionEnter(block);
    EXPECT_TRUE(pen->dead);
    EXPECT_EQ(pen->gameObject()->tag(), "Untagged");
    EXPECT_EQ(pen->rb->constraints(), 0);
    // The tip is no longer found under the pen but is found by its bare name, so it was detached
    // and not destroyed.
    EXPECT_EQ(GameObject::Find("Pen/Tip"), nullptr) << "the tip is left behind";
    EXPECT_NE(GameObject::Find("Tip"), nullptr);
    // The lose sequence: after 1.5 s an interstitial and the lose panel.
    Seconds(1.3f);
    EXPECT_FALSE(host().HasCall("show_Inter_Ad"));
    // 1.3 s and then 0.4 s more put the checks on either side of the 1.5 s delay.
    Seconds(0.4f);
    EXPECT_TRUE(host().HasCall("show_Inter_Ad"));
    EXPECT_NE(Active("Canvas/LosePanel"), nullptr);
    ASSERT_TRUE(TapObject("Canvas/LosePanel/Card/Restart"));
    Step(3);
    EXPECT_TRUE(Canvas()->start) << "a restart plays at once";
    EXPECT_EQ(Store::GetInt("Restart", -1), 0);
}

TEST_F(PenTest, NothingAfterTheWinTurnsItIntoALoss) {
    LoadLive();
    Pen* pen = ThePen();
    Collider* finish = Thing("Finish");
    pen->OnTriggerEnter(finish);
    EXPECT_TRUE(pen->win);
    Collision block;
    block.gameObject = Thing("Obstacle", false)->gameObject();
    pen->OnCollisionEnter(block);
    pen->OnTriggerEnter(finish);
    EXPECT_FALSE(pen->dead);
    EXPECT_FALSE(Canvas()->lose);
    // Two seconds outlast the 1.5 s lose delay, so a loss begun by the block would have shown its
    // panel and its ad by now.
    Seconds(2);
    EXPECT_NE(Active("Canvas/WinPanel1"), nullptr);
    EXPECT_EQ(Active("Canvas/LosePanel"), nullptr);
    EXPECT_EQ(host().CountCalls("show_Inter_Ad"), 0);
    EXPECT_EQ(Store::GetInt("PX1", 0), 1);
    EXPECT_EQ(Store::GetInt("MenuOn", 0), 1);
}

TEST_F(PenTest, TheBestStarsStay) {
    // The win with 3 comes first, so the later win with 1 must leave the stored 3 alone.
    for (int stars : {3, 1}) {
        LoadLive();
        Store::SetInt("CurrentStars", stars);
        Canvas()->win = true;
        Seconds(1);
        EXPECT_EQ(Store::GetInt("PX1stars", -1), 3) << "after a win with " << stars;
    }
}

TEST_F(PenTest, ThePenTakesTheStoredColourAndAStrayIndexFallsBack) {
    // 99 and -2 lie outside the colour list on either side, and both fall back to index 0.
    struct Case {
        int stored, used;
    } cases[] = {{3, 3}, {0, 0}, {99, 0}, {-2, 0}};
    for (const Case& c : cases) {
        Store::SetInt("PenColor", c.stored);
        LoadLevel();
        Pen* pen = ThePen();
        EXPECT_EQ(pen->randomColor, c.used);
        EXPECT_EQ(pen->colorMaterial->color, pen->colors[static_cast<size_t>(c.used)]);
        EXPECT_EQ(Canvas()->progressBar->colors.normalColor, pen->colors[static_cast<size_t>(c.used)]);
    }
}

}  // namespace
}  // namespace pen_levels::test
