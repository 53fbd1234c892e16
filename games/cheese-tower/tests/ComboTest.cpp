// Slices fallen past, landings on cheese and enemies, the combo and its sounds.
#include "games/cheese-tower/tests/CheeseFixture.h"
#include "platform/physics3d/Collider.h"
#include "platform/render/Renderer.h"

namespace cheese_tower::test {

using namespace platform;

// Passing a slice raises the combo by one and then pays twice the new combo, so three slices in
// one step give 2 + 4 + 6 = 12.
TEST_F(CheeseTest, ThreeSlicesPassedScoreTwoFourSixThenAnEnemyBreaksBlueAndPlayGoesOn) {
    Play();
    // The pointers are kept from before the break, because a broken slice loses its parent and
    // Slices() no longer finds it among the spawner's children.
    auto slices = Slices();
    // The ball held still between the third and fourth slice: the three above break in one step.
    body()->setIsKinematic(true);
    // Slices stand 2 units apart with the top one at 0. The third is at -4, so the ball goes to
    // -5.5, still above the fourth at -6.
    ball()->transform()->setPosition(Vector3(0, slices[2]->transform()->position().y - 1.5f, -1.35f));
    Step(2);
    EXPECT_EQ(Player_Controller::cheeseCombo, 3);
    EXPECT_EQ(Game_Controller::SCORE, 2 + 4 + 6);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(slices[i]->didExplode);
        EXPECT_EQ(slices[i]->transform()->parent(), nullptr);
    }
    EXPECT_FALSE(slices[3]->didExplode);

    // At -60 the new slice lies far below the ball, so it does not count as passed before the
    // landing.
    Cheese_Behavior* enemy = AddSlice("cheese-tower/Enemy0", -60);
    Step();
    GameObject* piece = PieceTagged(enemy, "Enemy");
    ASSERT_TRUE(piece);
    // The bounce is read from the body's velocity further down, so the body is made dynamic before
    // it lands.
    body()->setIsKinematic(false);
    Land(piece);
    EXPECT_TRUE(enemy->didExplode);
    // The landing comes at combo 3 and pays 2 * 3 = 6 before the combo goes back to 0.
    EXPECT_EQ(Game_Controller::SCORE, 12 + 6);
    EXPECT_EQ(Player_Controller::cheeseCombo, 0);
    EXPECT_FALSE(Game_Controller::gameoverTrigger);
    EXPECT_GT(body()->velocity().y, 0);
    EXPECT_EQ(piece->GetComponent<Renderer>()->material()->color, Player_Controller::kBlue);
    // Another contact in the same step with a piece of that slice changes nothing.
    Land(PieceTagged(enemy, "Enemy"));
    EXPECT_FALSE(Game_Controller::gameoverTrigger);
    Step(2);
    EXPECT_EQ(Game_Controller::gameState, State::GAME);
    // A slice broken blue does not score again when the ball later falls past it.
    body()->setIsKinematic(true);
    ball()->transform()->setPosition(Vector3(0, -70, -1.35f));
    const int before = Game_Controller::SCORE;
    // Calling this slice's FixedUpdate directly runs its own passing check. A whole Step with the
    // ball at -70 could also score the tower's remaining slices and blur the comparison.
    enemy->FixedUpdate();
    EXPECT_EQ(Game_Controller::SCORE, before);
}

// The cases sit on both sides of the breaking combo: 0 and 2 leave the slice whole, 3 and 4 break
// it, even through an enemy piece. A break pays twice the combo, so cheese at 3 adds 6 and an
// enemy at 4 adds 8.
TEST_F(CheeseTest, LandingsByTagAndCombo) {
    struct Case {
        const char* tag;
        int combo;
        bool gameOver, bounce, breaks;
    } cases[] = {
        {"Enemy", 2, true, false, false}, {"Enemy", 0, true, false, false}, {"Cheese", 2, false, true, false},
        {"Cheese", 3, false, true, true}, {"Enemy", 4, false, true, true},
    };
    Play();
    float y = -80;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + " at combo " + std::to_string(c.combo));
        // The enemy cases leave both flags raised, and cheese is ignored while gameoverTrigger1 is
        // set, so without this reset the cheese cases after them would fail.
        Game_Controller::gameoverTrigger = Game_Controller::gameoverTrigger1 = false;
        Cheese_Behavior* slice = AddSlice("cheese-tower/Enemy1", y);
        y -= 5;
        // The frame runs before velocity, score and combo are set, so the landing meets exactly
        // the values of the case.
        Step();
        body()->setVelocity(Vector3(0, -3, 0));
        const int score = Game_Controller::SCORE;
        Player_Controller::cheeseCombo = c.combo;
        Land(PieceTagged(slice, c.tag));
        EXPECT_EQ(Game_Controller::gameoverTrigger, c.gameOver);
        EXPECT_EQ(Game_Controller::gameoverTrigger1, c.gameOver);
        EXPECT_EQ(body()->velocity().y > 0, c.bounce);
        EXPECT_EQ(slice->didExplode, c.breaks);
        EXPECT_EQ(Game_Controller::SCORE, score + (c.breaks ? 2 * c.combo : 0));
        EXPECT_EQ(Player_Controller::cheeseCombo, 0);
    }
}

TEST_F(CheeseTest, CheeseIsIgnoredWhileTheGameOverLatchIsSet) {
    Play();
    Game_Controller::gameoverTrigger1 = true;
    body()->setVelocity(Vector3(0, -3, 0));
    // Combo 4 would normally break the slice, bounce the ball and reset to 0, so an unchanged
    // combo and a ball still falling show that the landing was skipped.
    Player_Controller::cheeseCombo = 4;
    Land(PieceTagged(Slices()[0], "Cheese"));
    EXPECT_LT(body()->velocity().y, 0);
    EXPECT_EQ(Player_Controller::cheeseCombo, 4);
}

TEST_F(CheeseTest, PerfectSoundByCombo) {
    struct Case {
        int combo, count, sound;
    } cases[] = {{1, 8, 0},   {2, 8, 1},  {6, 8, 5}, {7, 8, 7}, {12, 8, 7}, {0, 8, -1},
                 {-1, 8, -1}, {1, 0, -1}, {1, 1, 0}, {3, 2, 1}, {1, 2, 1}};
    // In these cases a combo below count - 1 plays index combo - 1, and a higher one plays the
    // last sound. With eight sounds, 6 gives 5 but 7 jumps to 7; with two, combo 1 already gives
    // 1. A combo of 0 or less, or an empty list, gives -1.
    for (const Case& c : cases)
        EXPECT_EQ(Perfect_Sounds_Manager::SoundFor(c.combo, c.count), c.sound) << c.combo << " of " << c.count;

    LoadMain();
    auto* psm = Find<Perfect_Sounds_Manager>("Perfect_Sounds_Manager");
    ASSERT_TRUE(psm);
    AudioLog::Clear();
    psm->PlayPerfectSound(0);  // served after a landing: silence
    psm->PlayPerfectSound(3);
    ASSERT_EQ(AudioLog::Entries().size(), 1u);
    EXPECT_EQ(AudioLog::Entries()[0].clip, "cheese-tower/perfect2");
    psm->perfectSounds.clear();
    psm->PlayPerfectSound(2);  // a content error: nothing plays, nothing breaks
    EXPECT_EQ(AudioLog::Entries().size(), 1u);
}

TEST_F(CheeseTest, ABallFallingThroughAGapBreaksTheSlice) {
    Play();
    // The top slice's gap (segments 5 to 7) turned under the ball.
    spawner()->transform()->setRotation(Quat::Euler(0, 180, 0));
    Cheese_Behavior* top = Slices()[0];
    ASSERT_TRUE(StepUntil([&] { return top->didExplode; }, 300));
    // One slice passed at combo 1 pays 2.
    EXPECT_EQ(Game_Controller::SCORE, 2);
    EXPECT_EQ(Game_Controller::gameState, State::GAME);
    // It lands on the next slice, which resets the combo and bounces it.
    ASSERT_TRUE(StepUntil([&] { return Player_Controller::cheeseCombo == 0; }, 300));
    EXPECT_GT(body()->velocity().y, 0);
    // The next slice is at -2, so a ball that had slipped through it as well would soon be below
    // this bound.
    EXPECT_GT(ball()->transform()->position().y, -2.5f);
}

TEST_F(CheeseTest, SplashesPerPieceStayCappedWhileTheBallBouncesInTheMenu) {
    LoadMain();
    // Twelve seconds are 720 frames, or about nine bounces of some 80 frames.
    Seconds(12);
    GameObject* piece = PieceTagged(Slices()[0], "Cheese");
    int most = 0;
    for (Transform* seg : Slices()[0]->transform()->children())
        if (seg->childCount() > 0) most = std::max(most, seg->GetChild(0)->childCount());
    // Without this check the cap would also hold if no splash had been made.
    EXPECT_GT(most, 0);
    EXPECT_LE(most, Paint_Management::kMaxSplashesPerPiece);
    (void)piece;
}

}  // namespace cheese_tower::test

namespace cheese_tower::test {

TEST_F(CheeseTest, TheFallingBallPicksUpADiamondOnItsWay) {
    // LoadMain is avoided here because its twelve extra frames would let the ball start falling
    // before the diamond is in its path.
    ASSERT_TRUE(Load("Main"));
    GameObject* diamond = GameObject::Create("Diamond");
    diamond->setTag("Diamond");
    diamond->transform()->setPosition(Vector3(0, 0.9f, -1.35f));
    auto* trigger = diamond->AddComponent<SphereCollider>();
    trigger->setRadius(0.3f);
    trigger->setIsTrigger(true);
    // The reference turns false once the object is destroyed, where a raw pointer would dangle.
    Ref<GameObject> alive(diamond);
    AudioLog::Clear();
    ASSERT_TRUE(StepUntil([&] { return !alive; }, 120));
    EXPECT_EQ(Game_Controller::COINS, 1);
    bool chimed = false;
    // The log can hold other sounds too, so the clip is searched for and not expected at a fixed
    // index.
    for (const auto& e : AudioLog::Entries()) chimed = chimed || e.clip == "cheese-tower/diamond";
    EXPECT_TRUE(chimed);
    // The controller stores a changed diamond count during its own frame, so one more is run
    // before reading the store.
    Step();
    EXPECT_EQ(Store::GetInt("COINS"), 1);
}

}  // namespace cheese_tower::test
