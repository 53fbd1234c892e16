/*
 * Checks the parts of the game around a run: stored settings, best score, acorns and character
 * unlocks, the end and character panels, host callbacks, sound and the back key. A test seeds
 * Store before LoadGame when the load has to see the value, then acts through taps, events or
 * direct calls, and steps frames so that panels and delayed routines can catch up. Results are
 * read back from Store, from labels found by their canvas path, and from the audio and host logs.
 * Store outlives a scene load, which is how several tests tell a saved value from one held only by
 * the scene.
 */
#include "games/circle-hop/tests/CircleHopFixture.h"
#include "platform/headless/ProcessValues.h"
#include "shell/GlobalValue.h"

namespace circle_hop::test {

namespace {
// Marks a character as owned under the key the game reads, so Earned("Piggy") writes
// IsEarnedPiggy. Call it before LoadGame.
void Earned(const std::string& name) { Store::SetInt("IsEarned" + name, 1); }
}  // namespace

// The default character is built differently from the others: MovedEye is the parent object and
// the part that plays is its child "Body", so the two names are checked separately.
TEST_F(CircleHopTest, AFirstLaunchStoresItsMarkersAndPlaysTheDefaultCharactersBody) {
    LoadGame();
    EXPECT_EQ(Store::GetInt("SessionCount"), 1);
    EXPECT_EQ(Store::GetInt("IsSoundOn"), 1);
    EXPECT_EQ(Store::GetString("SelectedCharacter"), "MovedEye");
    EXPECT_EQ(Store::GetInt("IsEarnedMovedEye"), 1);
    ASSERT_TRUE(gm()->Player);
    EXPECT_EQ(gm()->Player->name(), "Body");
    EXPECT_EQ(gm()->Player->transform()->parent()->gameObject()->name(), "MovedEye");
    EXPECT_TRUE(gm()->Player->GetComponent<Eye>()->enabled());
    EXPECT_EQ(chars()->characters.size(), 6u);
    // Exactly one of the six may be active, otherwise two characters would be on screen.
    for (auto& c : chars()->characters) EXPECT_EQ(c->activeSelf(), c->name() == "MovedEye");
    EXPECT_TRUE(HasText("最高分: 0"));
    // A later launch changes nothing.
    Store::SetInt("IsSoundOn", 0);
    // With SessionCount already 1 the load must not write its defaults again, or a player who
    // turned the sound off would get it back at the next launch.
    LoadGame();
    EXPECT_EQ(Store::GetInt("SessionCount"), 1);
    EXPECT_EQ(Store::GetInt("IsSoundOn"), 0);
}

TEST_F(CircleHopTest, AStoredCharacterPlaysItsOwnBodyAndAnUnknownOneFallsBackToTheDefault) {
    // Makes this a later launch, so the stored choice is tested without the first-launch defaults.
    Store::SetInt("SessionCount", 1);
    Store::SetString("SelectedCharacter", "Frog");
    LoadGame();
    ASSERT_TRUE(gm()->Player);
    EXPECT_EQ(gm()->Player->name(), "Frog");
    ASSERT_NE(player(), nullptr);
    TapField();
    Step(2);
    EXPECT_EQ(player()->tapCount, 1);

    // No character has this name. The load must also write MovedEye back to Store, so the bad name
    // does not survive into the next launch.
    Store::SetString("SelectedCharacter", "Dragon");
    LoadGame();
    ASSERT_TRUE(gm()->Player);
    EXPECT_EQ(gm()->Player->name(), "Body");
    EXPECT_EQ(Store::GetString("SelectedCharacter"), "MovedEye");
    ASSERT_NE(player(), nullptr);
}

TEST_F(CircleHopTest, TheDefaultCharactersEyeBlinksTurnsAndCentres) {
    LoadGame();
    Eye* eye = gm()->Player->GetComponent<Eye>();
    GameObject* group = eye->eyeContainer->gameObject();
    TapField();
    Step(1);
    // The blink hides the whole eye group on the frame after the tap and shows it again within the
    // next 0.1 seconds, already turned by one step.
    EXPECT_FALSE(group->activeSelf());
    Seconds(0.1f);
    EXPECT_TRUE(group->activeSelf());
    // DeltaAngle compares the angles modulo 360, so a target kept as 350 still equals a step of
    // -10.
    EXPECT_NEAR(Mathf::DeltaAngle(eye->targetZ, -eye->stepAngle), 0, 1e-3);
    // Raising the event directly tests the centring without steering the body through a hoop.
    MovePlayer::OnEyeInCircle.Invoke();
    EXPECT_EQ(eye->eye->localPosition().x, 0);
    EXPECT_EQ(eye->eyeIn->localPosition().y, 0);
    player()->GameOver();
    EXPECT_FALSE(group->activeSelf());
}

TEST_F(CircleHopTest, TheBestIsStoredPointFourSecondsAfterItIsBeatenWithOneRecordSound) {
    Store::SetInt("SessionCount", 1);
    Store::SetInt("IsSoundOn", 1);
    LoadGame();
    AudioLog::Clear();
    // Upper zone, then lower zone is a downward pass worth 2 points, which beats the empty best of
    // 0.
    Enter(0, "AboveCircle");
    Enter(0, "UnderCircle");
    Seconds(0.3f);
    // 0.3 seconds is still inside the 0.4 second delay; the further 0.15 brings it to 0.45, just
    // past it.
    EXPECT_EQ(Store::GetInt("BestScore"), 0);
    EXPECT_FALSE(Active("Canvas/PanelGamePLay/imgBestScore"));
    Seconds(0.15f);
    EXPECT_EQ(Store::GetInt("BestScore"), 2);
    EXPECT_TRUE(Active("Canvas/PanelGamePLay/imgBestScore"));
    // The new-record picture takes the place of the best-score label during play.
    EXPECT_FALSE(Active("Canvas/PanelGamePLay/bestScoreGame"));
    EXPECT_EQ(Played("circle-hop/newrecord"), 1);
    // An upward pass adds 3, so the total is 2 + 3 = 5. The best follows it, but the record sound
    // stays at one for the run.
    Enter(1, "UnderCircle");
    Enter(1, "AboveCircle");
    Seconds(0.5f);
    EXPECT_EQ(Store::GetInt("BestScore"), 5);
    EXPECT_EQ(Played("circle-hop/newrecord"), 1);
    player()->GameOver();
    Step(1);
    EXPECT_EQ(LabelText("Canvas/PanelEnd/bestScoreEnd"), "最高分: 5");
    EXPECT_TRUE(menu()->animBestScoreEnd->GetBool("IsNewBest"));
}

// The end panel cannot rely on the stored best here, because the delayed write has not happened.
// It has to show the larger of the stored 1 and the score 2.
TEST_F(CircleHopTest, ARunEndedWithinPointFourSecondsShowsTheLargerBestAndKeepsItAcrossAReload) {
    Store::SetInt("BestScore", 1);
    LoadGame();
    Enter(0, "AboveCircle");
    Enter(0, "UnderCircle");
    player()->GameOver();
    Step(1);
    EXPECT_EQ(LabelText("Canvas/PanelEnd/bestScoreEnd"), "最高分: 2");
    EXPECT_FALSE(menu()->animBestScoreEnd->enabled());  // the stored best was not raised yet
    // The replay comes before the routine: the best is kept all the same.
    ASSERT_TRUE(TapObject("Canvas/PanelEnd/OnReStartPlay"));
    Step(2);
    EXPECT_EQ(Store::GetInt("BestScore"), 2);
    // The scene was loaded afresh, so this label can only come from the saved value.
    EXPECT_TRUE(HasText("最高分: 2"));
}

TEST_F(CircleHopTest, ARunBelowTheBestShowsItsScoreTheBestAndTheAcornsEachOnItsOwnLabel) {
    Store::SetInt("BestScore", 9);
    Store::SetInt("acorns", 57);
    LoadGame();
    // Lower zone first makes this an upward pass.
    Enter(0, "UnderCircle");
    Enter(0, "AboveCircle");  // 3 points
    GameObject* acorn = looper()->listAcorns[0]->gameObject();
    // Calls the handler directly instead of moving the body onto the acorn. The score becomes 3 +
    // 1 = 4 and the acorns 57 + 1 = 58.
    player()->OnTriggerEnter2D(acorn->GetComponent<Collider2D>());  // 1 point, 58 acorns
    Seconds(0.5f);
    EXPECT_EQ(LabelText("Canvas/PanelGamePLay/score"), "4");
    EXPECT_EQ(LabelText("Canvas/PanelGamePLay/bestScoreGame"), "最高分: 9");
    EXPECT_EQ(LabelText("Canvas/PanelGamePLay/acornQty"), "58");
    player()->GameOver();
    Step(1);
    EXPECT_EQ(LabelText("Canvas/PanelEnd/bestScoreEnd"), "最高分: 9");
    // The second number is the price of one character, so the label reads as progress towards the
    // next unlock.
    EXPECT_EQ(LabelText("Canvas/PanelEnd/acornQtyEnd"), "58/100");
    EXPECT_EQ(Store::GetInt("BestScore"), 9);
}

TEST_F(CircleHopTest, ABackKeyWithinPointFourSecondsOfARecordKeepsIt) {
    // The points come from zone events without a tap, so the game is still on its tap prompt,
    // where the back key leaves for the hub. After a first hop the key would be ignored.
    LoadGame();
    Enter(0, "UnderCircle");
    Enter(0, "AboveCircle");
    Back();
    Step(2);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Mainmenu");
    // The scene is gone before the 0.4 second routine could finish, so the record must be saved on
    // the way out.
    EXPECT_EQ(Store::GetInt("BestScore"), 3);
}

// Both games use the key BestScore, one as a float and one as an integer. Reading it as an integer
// gives 0, and the float may be overwritten only once a point has been scored.
TEST_F(CircleHopTest, AFloatBestOfTheTossGameReadsZeroAndIsReplacedAtTheNextBest) {
    Store::SetFloat("BestScore", 42.5f);
    LoadGame();
    EXPECT_EQ(menu()->lastBestScore, 0);
    EXPECT_TRUE(HasText("最高分: 0"));
    TapField();  // a run without a point leaves the float alone
    Step(1);
    player()->GameOver();
    Step(1);
    // A score of 0 does not beat a best of 0, so nothing was written.
    EXPECT_EQ(Store::GetFloat("BestScore"), 42.5f);
    LoadGame();
    Enter(0, "AboveCircle");
    Enter(0, "UnderCircle");
    Seconds(0.5f);
    EXPECT_EQ(Store::GetInt("BestScore"), 2);
}

// The unlock pass runs at game over and buys locked characters in list order while the acorns
// cover the price. With 250 at 100 it buys Chick and Frog and leaves 50; with 130 at 60 it buys
// the same two and leaves 10. Exactly 100 is enough for one, 99 is not.
TEST_F(CircleHopTest, UnlocksPayThePriceForEachCharacterInListOrder) {
    struct Case {
        int acorns;
        int price;
        std::vector<std::string> unlocked;
        int left;
    };
    for (const Case& c : {Case{250, 100, {"Chick", "Frog"}, 50}, Case{99, 100, {}, 99}, Case{100, 100, {"Chick"}, 0},
                          Case{130, 60, {"Chick", "Frog"}, 10}}) {
        SCOPED_TRACE(testing::Message() << c.acorns << " acorns at " << c.price);
        // The cases share one Store, so unlocks from the previous case would shift which character
        // is bought next.
        Store::DeleteAll();
        Store::SetInt("acorns", c.acorns);
        LoadGame();
        // Set after the load, which creates the menu, and before GameOver, which spends the
        // acorns.
        menu()->priceForOneCharacter = c.price;
        player()->GameOver();
        Step(1);
        EXPECT_EQ(Store::GetInt("acorns"), c.left);
        for (const char* name : {"Chick", "Frog", "Piggy", "Owl", "Bunny"}) {
            const bool want = std::find(c.unlocked.begin(), c.unlocked.end(), name) != c.unlocked.end();
            EXPECT_EQ(Store::GetInt(std::string("IsEarned") + name), want ? 1 : 0) << name;
        }
        EXPECT_EQ(Active("Canvas/PanelEnd/btnNewCharacter") != nullptr, !c.unlocked.empty());
        if (!c.unlocked.empty()) {
            // When several are unlocked at once the button shows the last one, Frog in the first
            // case.
            EXPECT_EQ(menu()->imgNewCharacter->sprite, "circle-hop/characters/" + c.unlocked.back());
        }
        // The label keeps the count from before the purchase: 250/100 is shown although only 50
        // are left in Store.
        EXPECT_EQ(LabelText("Canvas/PanelEnd/acornQtyEnd"), std::to_string(c.acorns) + "/" + std::to_string(c.price));
    }
}

TEST_F(CircleHopTest, OwnedCharactersAreShownAndChosenForTheNextRunLockedSlotsDoNothing) {
    Store::SetInt("SessionCount", 1);
    Earned("Piggy");
    LoadGame();
    player()->GameOver();
    Step(1);
    ASSERT_TRUE(TapObject("Canvas/PanelEnd/BtnCharacterChoose"));
    Step(1);
    EXPECT_TRUE(Active("Canvas/PanelCharacters"));
    EXPECT_FALSE(Active("Canvas/PanelEnd"));
    // Slot numbers follow the character list: 0 is the default, 1 is Chick and 3 is Piggy. The
    // default is open although the test marked only Piggy as owned.
    EXPECT_FALSE(Active("Canvas/PanelCharacters/Char0/Lock"));
    EXPECT_FALSE(Active("Canvas/PanelCharacters/Char3/Lock"));
    EXPECT_TRUE(Active("Canvas/PanelCharacters/Char1/Lock"));
    EXPECT_EQ(GameObject::Find("Canvas/PanelCharacters/Char3")->GetComponent<Image>()->sprite,
              "circle-hop/characters/Piggy");
    // The tap does reach the slot, so what follows shows that the slot itself refuses: the panel
    // stays open and the choice is unchanged.
    ASSERT_TRUE(TapObject("Canvas/PanelCharacters/Char1"));  // locked
    Step(1);
    EXPECT_TRUE(Active("Canvas/PanelCharacters"));
    EXPECT_EQ(Store::GetString("SelectedCharacter"), "MovedEye");
    ASSERT_TRUE(TapObject("Canvas/PanelCharacters/Char3"));
    Step(1);
    EXPECT_EQ(Store::GetString("SelectedCharacter"), "Piggy");
    EXPECT_TRUE(Active("Canvas/PanelEnd"));
    // The choice is only stored on the panel; the new body appears when the scene is loaded again.
    ASSERT_TRUE(TapObject("Canvas/PanelEnd/OnReStartPlay"));
    Step(2);
    EXPECT_EQ(gm()->Player->name(), "Piggy");
}

// 100 acorns pay for exactly one character, Chick, and tapping its picture is enough to select it
// without opening the character panel.
TEST_F(CircleHopTest, TheNewCharacterButtonSelectsTheLastUnlockedOne) {
    Store::SetInt("acorns", 100);
    LoadGame();
    player()->GameOver();
    Step(1);
    ASSERT_TRUE(TapObject("Canvas/PanelEnd/btnNewCharacter"));
    Step(1);
    EXPECT_EQ(Store::GetString("SelectedCharacter"), "Chick");
    EXPECT_EQ(Store::GetInt("IsEarnedChick"), 1);
}

TEST_F(CircleHopTest, VideoOrderElevenPaysAHundredAcornsUnlocksAndOpensTheCharacterPanel) {
    // The switch is set before the load so that the video button is there to be tapped.
    shell::GlobalValue::SetVideoAppear(1);
    Store::SetInt("acorns", 40);
    LoadGame();
    player()->GameOver();
    Step(1);
    ASSERT_TRUE(TapObject("Canvas/PanelEnd/BtnCharacterChoose"));
    Step(1);
    ASSERT_TRUE(TapObject("Canvas/PanelCharacters/ShopVideoBtn"));
    Step(1);
    EXPECT_TRUE(host().HasCall("show_Inter_Video_Ad", "11"));
    // A refused or unfinished video answers "false" and must leave the acorns alone.
    HostAnswer("GetVideoCallback", "false");
    Step(2);
    EXPECT_EQ(Store::GetInt("acorns"), 40);
    HostAnswer("GetVideoCallback", "true");
    Step(2);
    EXPECT_EQ(Store::GetInt("acorns"), 40);  // 140, then one character for 100
    // The acorn count is 40 both before and after, so this marker is what proves the reward was
    // paid and spent.
    EXPECT_EQ(Store::GetInt("IsEarnedChick"), 1);
    EXPECT_TRUE(Active("Canvas/PanelCharacters"));
    // The panel was open all along, so its lock must be refreshed in place.
    EXPECT_FALSE(Active("Canvas/PanelCharacters/Char1/Lock"));
}

TEST_F(CircleHopTest, TheEndPanelsHostButtonsFollowTheSwitchesAndAskForOrderOne) {
    shell::GlobalValue::SetVideoAppear(1);
    shell::GlobalValue::SetCommentAppear(1);
    LoadGame();
    player()->GameOver();
    Step(1);
    ASSERT_TRUE(TapObject("Canvas/PanelEnd/VideoBtn"));
    Step(1);
    EXPECT_TRUE(host().HasCall("show_Inter_Video_Ad", "1"));
    ASSERT_TRUE(TapObject("Canvas/PanelEnd/CommentBtn"));
    Step(1);
    EXPECT_TRUE(host().HasCall("show_Cm_Dialog", "1"));
    HostAnswer("GetVideoCallback", "true");
    Step(2);
    // Order 1 pays into Coin, whereas order 11 pays acorns. The callback carries only true or
    // false, so the order remembered from the request decides the reward.
    EXPECT_EQ(Store::GetInt("Coin"), 500);

    shell::GlobalValue::SetVideoAppear(0);
    shell::GlobalValue::SetCommentAppear(0);
    LoadGame();
    player()->GameOver();
    Step(1);
    EXPECT_FALSE(Active("Canvas/PanelEnd/VideoBtn"));
    EXPECT_FALSE(Active("Canvas/PanelEnd/CommentBtn"));
}

TEST_F(CircleHopTest, TheSoundSwitchSilencesAllSixSoundsTheBounceIncluded) {
    Store::SetInt("SessionCount", 1);
    Store::SetInt("IsSoundOn", 0);
    LoadGame();
    AudioManager* audio = AudioManager::instance.get();
    // Drops what the load itself may have logged, so the count below covers only the sounds asked
    // for here.
    AudioLog::Clear();
    // The tap asks for the hop sound and GameOver below for the sixth one; the other four are
    // called directly.
    TapField();
    Step(1);
    audio->PlayBounce();
    audio->PlayInCircle();
    audio->PlayAcornPickup();
    audio->NewRecord();
    player()->GameOver();
    Step(1);
    EXPECT_EQ(AudioLog::Entries().size(), 0u);
    EXPECT_EQ(audio->playerAudio->volume(), 0);
    // The button says the state in words, not only by its colour.
    EXPECT_EQ(LabelText("Canvas/PanelEnd/BtnSound/Text"), "音效: 关");

    // One tap must change the stored flag, the picture, the words and the volume together.
    ASSERT_TRUE(TapObject("Canvas/PanelEnd/BtnSound"));
    Step(1);
    EXPECT_EQ(Store::GetInt("IsSoundOn"), 1);
    EXPECT_EQ(menu()->imgSound->sprite, "circle-hop/ui/soundOn");
    EXPECT_EQ(LabelText("Canvas/PanelEnd/BtnSound/Text"), "音效: 开");
    EXPECT_EQ(audio->playerAudio->volume(), 1);
    audio->PlayBounce();
    audio->PlayHop();
    EXPECT_EQ(Played("circle-hop/bounce"), 1);
    EXPECT_EQ(Played("circle-hop/hop"), 1);
    ASSERT_TRUE(TapObject("Canvas/PanelEnd/BtnSound"));
    Step(1);
    EXPECT_EQ(Store::GetInt("IsSoundOn"), 0);
    EXPECT_EQ(menu()->imgSound->sprite, "circle-hop/ui/soundOff");
    EXPECT_EQ(LabelText("Canvas/PanelEnd/BtnSound/Text"), "音效: 关");
}

TEST_F(CircleHopTest, TheWiringRemovesExactlyWhatItAddedAfterTheCharacterChanged) {
    LoadGame();
    // The counts are exact so that a handler subscribed twice shows up as well as a missing one.
    EXPECT_EQ(MovePlayer::OnGameOver.count(), 4u);  // end panel, course, camera, eye
    EXPECT_EQ(MovePlayer::OnEyeInCircle.count(), 1u);
    player()->GameOver();
    Step(1);
    // Store now says Owl while the running body is still MovedEye with its eye. The removal must
    // go by what was subscribed, not by the current choice, or the eye's handlers would stay
    // behind.
    chars()->SetCharacter("Owl");  // chosen on the end panel
    EXPECT_EQ(Store::GetString("SelectedCharacter"), "Owl");
    keeper()->GetComponent<EventManager>()->setEnabled(false);
    EXPECT_TRUE(MovePlayer::OnGameOver.empty());
    EXPECT_TRUE(MovePlayer::OnEyeInCircle.empty());
    EXPECT_TRUE(MovePlayer::OnHop.empty());
    EXPECT_TRUE(MovePlayer::OnScoreUp.empty());
    EXPECT_TRUE(MovePlayer::OnLoopItemps.empty());
    // Subscribes again, so the scene change below has handlers to remove.
    keeper()->GetComponent<EventManager>()->setEnabled(true);
    ASSERT_TRUE(SceneManager::LoadScene("game3"));
    Step(2);
    EXPECT_EQ(gm()->Player->name(), "Owl");
    EXPECT_EQ(MovePlayer::OnGameOver.count(), 3u);  // no eye on this character
    EXPECT_TRUE(MovePlayer::OnEyeInCircle.empty());
    // Its hop plays the squash instead.
    Animator* anim = gm()->Player->GetComponent<Animator>();
    EXPECT_TRUE(anim->IsInState("idle"));
    TapField();
    Step(2);
    EXPECT_TRUE(anim->IsInState("hop"));
    // The flag is cleared while the hop state is still playing, so one tap gives one squash.
    EXPECT_FALSE(anim->GetBool("IsHop"));
    Seconds(0.4f);
    EXPECT_TRUE(anim->IsInState("idle"));
    // Chosen back to the default one, then the scene unloads: nothing of it stays subscribed.
    chars()->SetCharacter("MovedEye");
    // The mismatch is now the other way round: Store names the character with an eye, but the
    // running Owl never subscribed one.
    ASSERT_TRUE(SceneManager::LoadScene("Mainmenu"));
    Step(2);
    EXPECT_TRUE(MovePlayer::OnGameOver.empty());
    EXPECT_TRUE(MovePlayer::OnEyeInCircle.empty());
    EXPECT_TRUE(MovePlayer::OnHop.empty());
}

TEST_F(CircleHopTest, TheBackKeyLeavesDuringTheTapPromptAndReplaysFromTheEndPanel) {
    LoadGame();
    Back();
    Step(2);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Mainmenu");

    LoadGame();
    TapField();  // the back button is hidden once play starts
    Step(1);
    Back();
    Step(2);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "game3");
    // The scene name alone cannot tell a reload from no reaction. The kept tap count shows that
    // the run simply went on.
    EXPECT_EQ(player()->tapCount, 1);
    player()->GameOver();
    Step(1);
    Back();
    Step(2);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "game3");
    // The tap prompt is back, so this time the scene was loaded again.
    EXPECT_TRUE(Active("Canvas/PanelGamePLay/tapToJump"));
}

TEST_F(CircleHopTest, TheHubsRateLockedBallPassOpensTheGameAndLeavingRestoresTheFrameRate) {
    // A rate other than the game's own 60, so that restoring it can be seen.
    Application::setTargetFrameRate(30);  // in force when the player comes into the hub
    ASSERT_TRUE(Load("Mainmenu"));
    Step(2);
    // With the comment switch off, the hub's entry opens the game directly.
    shell::GlobalValue::SetCommentAppear(0);
    ASSERT_TRUE(TapObject("Canvas/game1/BallPass"));
    Step(3);
    ASSERT_EQ(SceneManager::GetActiveScene().name, "game3");
    EXPECT_EQ(Application::targetFrameRate(), 60);
    ASSERT_TRUE(TapObject("Canvas/PanelGamePLay/BackButton"));
    Step(2);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Mainmenu");
    EXPECT_EQ(Application::targetFrameRate(), 30);
}

}  // namespace circle_hop::test
