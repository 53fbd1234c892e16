// The ball count under the figure: it folds away while a volley flies and unfolds to its own size,
// reading the next volley's balls, once every ball is back.
#include "games/ball-shooter/AvailableBallsText.h"
#include "games/ball-shooter/tests/BallFixture.h"
#include "platform/render/TextMesh.h"

namespace ball_shooter::test {

namespace {
struct Volley {
    const char* what;
    std::vector<float> aims;  // the volleys shot, the last one watched
    int balls;                // in the last volley
    bool reviveFirst = false;
};
}  // namespace

TEST_F(BallTest, BallCountUnfoldsToItsOwnSizeAfterEveryVolley) {
    // Seed 7: straight up, the single ball is back before the count has folded flat; 44 px left
    // takes the plus bonus, so the second volley is two balls.
    for (const Volley& c :
         {Volley{"one ball back early", {0}, 1}, Volley{"one ball back late", {-44}, 1},
          Volley{"two balls after the plus bonus", {44, 0}, 2},
          Volley{"two balls, the second aimed left", {44, -100}, 2}, Volley{"after the revive", {0, 0}, 1, true}}) {
        SCOPED_TRACE(c.what);
        Random::InitState(7);
        StartPlaying();
        AvailableBallsText* count = AvailableBallsText::instance.get();
        ASSERT_TRUE(count);
        const Vector2 original = count->originalScale;
        ASSERT_GT(original.y, 0);
        for (size_t i = 0; i < c.aims.size(); ++i) {
            if (c.reviveFirst && i + 1 == c.aims.size()) {
                gm()->GameOver();
                Step();
                ASSERT_TRUE(TapObject("GUIs/OneMoreChanceGUI/CoinRelife"));
                Step();
            }
            if (i + 1 == c.aims.size()) {
                EXPECT_EQ(shooter()->ammos, c.balls);
            }
            Shoot(c.aims[i]);
            ASSERT_TRUE(StepUntil([&] { return count->isHidden; }));
            ASSERT_TRUE(WaitVolleyOver());
        }
        // The unfold takes at most the original height over the speed; then it stays.
        Seconds(original.y / count->animationVelocity + 0.5f);
        for (int look = 0; look < 2; ++look) {
            Vector3 s = count->transform()->localScale();
            EXPECT_FLOAT_EQ(s.x, original.x);
            EXPECT_FLOAT_EQ(s.y, original.y);
            EXPECT_FALSE(count->isHidden);
            EXPECT_TRUE(count->text->enabled());
            EXPECT_EQ(count->text->text, "x" + std::to_string(shooter()->ammos));
            Seconds(2);
        }
        TearDown();
        SetUp();
    }
}

}  // namespace ball_shooter::test
