// The climb: throws near a shooter, the fall after each flight, the end of the run and its score.
#include <cmath>

#include "games/toss-climb/tests/TossFixture.h"
#include "platform/anim/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/store/Store.h"

namespace toss_climb::test {

using namespace platform;
using ragdoll_duel::Global;

// One row of the table: the setup (above, window) and what one tap must leave behind. Without a
// throw the fields keep their starting 3, 1 and 0, and the window stays as set.
struct ThrowCase {
    const char* name;
    float above;   // y - s
    float window;  // distanceDeTir before the tap
    bool thrown;
    bool over;  // outside every window and more than 6 below
    float shootingSpeed, FlyingTime, fallingSpeed, windowAfter;
};

TEST_F(TossTest, ThrowTableOverHeightAndWindow) {
    // A throw from below multiplies the speed by 1.5 (3 to 4.5), the flight by 1.2 and the window
    // by 1.2 (5 to 6); one from above uses 1.2, 1.1 and 1.15. The fall is -1.5 times the new speed
    // from below (-6.75) and -1.1 times it from above (-3.96). From a window of 20 on, only the
    // window stops growing.
    const ThrowCase cases[] = {
        {"below", -0.6f, 5, true, false, 4.5f, 1.2f, -6.75f, 6},
        {"above", 2, 5, true, false, 3.6f, 1.1f, -3.96f, 5.75f},
        {"level", 0, 5, false, false, 3, 1, 0, 5},
        {"5.0 above: outside", 5, 5, false, false, 3, 1, 0, 5},
        {"5.9 below: inside", -5.9f, 5, true, false, 4.5f, 1.2f, -6.75f, 6},
        {"6.1 below: outside", -6.1f, 5, false, true, 3, 1, 0, 5},
        {"window 19 still grows", -1, 19, true, false, 4.5f, 1.2f, -6.75f, 22.8f},
        {"window 20 stops growing", -1, 20, true, false, 4.5f, 1.2f, -6.75f, 20},
        {"window 20 from above", 1, 21.5f, true, false, 3.6f, 1.1f, -3.96f, 21.5f},
    };
    for (const ThrowCase& c : cases) {
        SCOPED_TRACE(c.name);
        Stage(1, 1 + c.above);
        MoveShootedCharacter* ch = character();
        ASSERT_NE(ch, nullptr);
        ch->distanceDeTir = c.window;
        TapSky();
        EXPECT_NEAR(ch->shootingSpeed, c.shootingSpeed, 1e-4f);
        // The live speed stays 0 without a throw, while shootingSpeed holds its 3 even then.
        EXPECT_NEAR(MoveShootedCharacter::speed, c.thrown ? c.shootingSpeed : 0, 1e-4f);
        EXPECT_NEAR(ch->FlyingTime, c.FlyingTime, 1e-4f);
        EXPECT_NEAR(ch->fallingSpeed, c.fallingSpeed, 1e-4f);
        EXPECT_NEAR(ch->distanceDeTir, c.windowAfter, 1e-3f);
        EXPECT_EQ(Global::GameOver, c.over);
    }
}

// The scene as loaded, with nothing placed by hand, must give the numbers of a throw from below: 3
// * 1.5, 1 * 1.2 and 5 * 1.2.
TEST_F(TossTest, TheFirstThrowOfARunIsOneFromBelowTheTopShooter) {
    ASSERT_TRUE(Load("pombletoss"));
    Step(2);
    TapSky();
    MoveShootedCharacter* ch = character();
    EXPECT_FLOAT_EQ(ch->shootingSpeed, 4.5f);
    EXPECT_FLOAT_EQ(MoveShootedCharacter::speed, 4.5f);
    EXPECT_FLOAT_EQ(ch->FlyingTime, 1.2f);
    EXPECT_FLOAT_EQ(ch->fallingSpeed, -6.75f);
    EXPECT_FLOAT_EQ(ch->distanceDeTir, 6);
}

TEST_F(TossTest, WindowGrowthFromBelowStopsAfterEightThrows) {
    Stage(1, 0.5f);
    MoveShootedCharacter* ch = character();
    for (int i = 0; i < 10; ++i) {
        // Speed and places are put back before each tap, so every throw is again one from 0.5
        // below the shooter.
        MoveShootedCharacter::speed = 0;
        Place("Shooter1", 1);
        Place("Character", 0.5f);
        TapSky();
    }
    // Seven throws give 17.9, still under 20, so the eighth grows the window to 21.5 and the last
    // two leave it there.
    EXPECT_NEAR(ch->distanceDeTir, 5 * std::pow(1.2f, 8), 1e-2f);  // 21.5
}

TEST_F(TossTest, TwoShootersInReachApplyBothFactorSets) {
    Stage(1, 0.5f);
    // The copy stands at y 0, so the character at 0.5 is below one shooter and above the other.
    // One tap then gives speed 5.4, flight 1.32 s and window 6.9.
    GameObject* second = Instantiate(GameObject::Find("Shooter1"), Vector3(1, 0, 0), Quaternion());
    ASSERT_NE(second, nullptr);
    Step(1);
    Place("Shooter1", 1);
    Place("Character", 0.5f);
    TapSky();
    MoveShootedCharacter* ch = character();
    // Below the first (1.5, 1.2), above the second (1.2, 1.1).
    EXPECT_NEAR(ch->shootingSpeed, 3 * 1.5f * 1.2f, 1e-4f);
    EXPECT_NEAR(ch->FlyingTime, 1.2f * 1.1f, 1e-4f);
    EXPECT_NEAR(ch->distanceDeTir, 5 * 1.2f * 1.15f, 1e-4f);
}

TEST_F(TossTest, TheFallStartsFlyingTimeRealSecondsAfterAThrowWhateverTheTimeScale) {
    Stage(1, 0.4f);
    // At half scale a 1.2 s flight counted in game time would last 2.4 real seconds, so the checks
    // at 1.15 s and 1.25 s tell the two clocks apart.
    Time::setTimeScale(0.5f);
    TapSky();
    ASSERT_FLOAT_EQ(MoveShootedCharacter::speed, 4.5f);
    Seconds(1.15f);
    EXPECT_FLOAT_EQ(MoveShootedCharacter::speed, 4.5f);
    Seconds(0.1f);
    EXPECT_FLOAT_EQ(MoveShootedCharacter::speed, -6.75f);
    // The world moves the other way: the shooter climbs while the character falls.
    const float shooter = GameObject::Find("Shooter1")->transform()->position().y;
    Step(6);
    EXPECT_GT(GameObject::Find("Shooter1")->transform()->position().y, shooter);
}

TEST_F(TossTest, AnEarlierThrowsFallCutsALaterFlightShort) {
    Stage(1, 0.4f);
    TapSky();  // flies 1.2 s
    Seconds(0.5f);
    // The world has moved for half a second, so the shooter is brought back to 0.5 above the
    // character for a second throw from below.
    Place("Shooter1", height() + 0.5f);
    TapSky();  // flies 1.44 s, but the first routine ends 0.7 s later
    // Read after the second throw, which changed the field: the first routine's fall takes this
    // newer value.
    const float falling = character()->fallingSpeed;
    // This ends 1.25 s after the first throw, past its 1.2 s, but only 0.75 s into the second
    // flight.
    Seconds(0.75f);
    EXPECT_FLOAT_EQ(MoveShootedCharacter::speed, falling);
}

TEST_F(TossTest, ScoreIsHeightTimes35AndNeverNegative) {
    // A shooter at -20 stays far below the character, so the run can't end while the score is
    // checked.
    Stage(-20, 2);
    Step(1);
    EXPECT_FLOAT_EQ(Global::Score, 70);
    Place("Character", -1);
    Step(1);
    EXPECT_FLOAT_EQ(Global::Score, 0);
    // A height of -1 would give -35; the score stops at 0 and the peak keeps the 70 from height 2.
    EXPECT_FLOAT_EQ(MoveShootedCharacter::currentHighDistance, 70);
}

TEST_F(TossTest, GameOverFiresOnceBelowAShooterAndStoresABeatenBestAsAFloat) {
    struct Case {
        const char* name;
        bool storedAsInt;
        float stored;
        float expected;
    } cases[] = {{"no best", false, 0, 70},
                 {"beaten", false, 50, 70},
                 {"not beaten", false, 100, 100},
                 {"an int under the key reads as 0", true, 500, 70}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row needs an empty store and a zero counter, or the best and the count of the row
        // before would carry over.
        Store::DeleteAll();
        if (c.storedAsInt) Store::SetInt("BestScore", static_cast<int>(c.stored));
        else if (c.stored > 0) Store::SetFloat("BestScore", c.stored);
        Global::PlaySessionCounterBeforeShowingAds = 0;
        Stage(8, 2);  // 6 below the shooter: not yet
        Step(1);
        EXPECT_FALSE(Global::GameOver);
        Place("Character", 1.9f);  // 6.1 below
        Step(1);
        EXPECT_TRUE(Global::GameOver);
        EXPECT_TRUE(character()->done);
        // The 70 comes from the peak at height 2, not from the final 1.9, which would give 66.5.
        EXPECT_FLOAT_EQ(Store::GetFloat("BestScore", -1), c.expected);
        EXPECT_EQ(Global::PlaySessionCounterBeforeShowingAds, 1);
        Step(2);
        EXPECT_NE(Active("Retry(Clone)"), nullptr);
        EXPECT_NE(Active("MainMenu(Clone)"), nullptr);
        EXPECT_NE(Active("Dash(Clone)"), nullptr);
        EXPECT_TRUE(host().HasCall("show_Inter_Ad"));
        // A second fall below the shooter in the same run starts nothing.
        Global::GameOver = false;
        Place("Character", -10);
        Step(2);
        // Still 1, so the ending did not run again although GameOver had been lowered.
        EXPECT_EQ(Global::PlaySessionCounterBeforeShowingAds, 1);
    }
}

TEST_F(TossTest, TheAdCounterCyclesZeroOneTwo) {
    Global::PlaySessionCounterBeforeShowingAds = 0;
    // The count goes back to 0 after 2, so the fourth ending gives 1 again.
    const int expected[] = {1, 2, 0, 1};
    for (int want : expected) {
        // 7 below the shooter, past the limit of 6, so one step ends the run.
        Stage(9, 2);
        Step(1);
        EXPECT_EQ(Global::PlaySessionCounterBeforeShowingAds, want);
    }
}

TEST_F(TossTest, DuringGameOverTheWorldStandsStillAndPressesThrowNothing) {
    Stage(1, 0.5f);
    TapSky();
    // Raised by hand in mid-climb, so a world that still moved would change the height below.
    Global::GameOver = true;
    Step(1);
    const float y = height();
    const float shooting = character()->shootingSpeed;
    TapSky();
    Step(10);
    EXPECT_FLOAT_EQ(height(), y);
    EXPECT_FLOAT_EQ(character()->shootingSpeed, shooting);
}

TEST_F(TossTest, ARunStartsWithTheEndFlagDownAndTheFieldsAtTheirStart) {
    // Leftovers as from an earlier run: statics outlive a scene, so the new run has to reset them.
    Global::GameOver = true;
    MoveShootedCharacter::speed = -9;
    MoveShootedCharacter::currentHighDistance = 99;
    ASSERT_TRUE(Load("pombletoss"));
    Step(1);
    EXPECT_FALSE(Global::GameOver);
    EXPECT_EQ(MoveShootedCharacter::speed, 0);
    EXPECT_EQ(MoveShootedCharacter::currentHighDistance, 0);
    EXPECT_FLOAT_EQ(character()->distanceDeTir, 5);
    // No shooter stands more than 6 above the character: waiting never ends the run.
    Seconds(3);
    EXPECT_FALSE(Global::GameOver);
}

TEST_F(TossTest, PicturesSwapAboveHeight23AndTheSkyTurnsToNightAbove100) {
    // With the shooter at -200, none of the heights used here ends the run.
    Stage(-200, 30);
    MoveShootedCharacter* ch = character();
    GameObject* flying = GameObject::Find("Character/FlyingImage");
    GameObject* falling = GameObject::Find("Character/FallingImage");
    auto* own = ch->GetComponent<SpriteRenderer>();
    MoveShootedCharacter::speed = 1;
    Step(1);
    EXPECT_TRUE(flying->GetComponent<SpriteRenderer>()->enabled());
    EXPECT_FALSE(own->enabled());
    // Switched on by hand, so the check after the step proves that falling to 20, under the limit
    // of 23, switches it off.
    falling->GetComponent<SpriteRenderer>()->setEnabled(true);
    Place("Character", 20);
    MoveShootedCharacter::speed = -1;
    Step(1);
    EXPECT_FALSE(falling->GetComponent<SpriteRenderer>()->enabled());
    EXPECT_TRUE(own->enabled());

    Place("Character", 150);
    MoveShootedCharacter::speed = 0;
    // Gives the sky's colour time to come within 0.02 of night.
    Seconds(2.5f);
    Camera* cam = Camera::main();
    EXPECT_NEAR(cam->backgroundColor.b, ch->night.b, 0.02f);
    EXPECT_NEAR(cam->backgroundColor.r, ch->night.r, 0.02f);
}

TEST_F(TossTest, TheCameraWidensToKeepTheClimbInViewAndStaysPositive) {
    Stage(1, 0.4f);
    TapSky();
    Seconds(1);
    EXPECT_NEAR(Camera::main()->orthographicSize, height() + 7, 0.2f);
    // At -50 the height + 7 rule would give -43, which the last check rules out.
    Stage(100, -50);  // far below: the run ends, but the view never turns inside out
    MoveShootedCharacter::speed = -1;
    Global::GameOver = false;
    character()->done = true;
    Step(2);
    EXPECT_GT(Camera::main()->orthographicSize, 0);
}

TEST_F(TossTest, EveryPressMakesEveryShooterThrowWithASound) {
    ASSERT_TRUE(Load("pombletoss"));
    Step(2);
    // Drops what loading the scene may have logged, so an entry found below comes from the press.
    AudioLog::Clear();
    TapSky();
    for (GameObject* go : GameObject::FindGameObjectsWithTag("Shooter"))
        EXPECT_TRUE(go->GetComponent<Animator>()->GetBool("Shooting")) << go->name();
    EXPECT_FALSE(AudioLog::Entries().empty());
    // Just past the 0.5 s after which ToIdle lowers the flag.
    Seconds(0.55f);
    for (GameObject* go : GameObject::FindGameObjectsWithTag("Shooter"))
        EXPECT_FALSE(go->GetComponent<Animator>()->GetBool("Shooting")) << go->name();
}

}  // namespace toss_climb::test
