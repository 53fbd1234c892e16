/*
 * Drives the duel's menus by tapping canvas buttons or calling the camera's Global component, then
 * checks the stored numbers, the shown objects and the loaded scene. The store is the state they
 * share: a case writes choices, coins and ownership flags such as Char2 there, and reads them back
 * after an action. Open runs a scene's starts, so whatever a start must react to is set before it.
 * A tap is followed by a Step before its outcome is checked, while several direct Global calls are
 * checked at once, because they update store and picture before returning. The last cases cover
 * what outlives a scene load: music, gravity, time and static flags.
 */
#include <limits>

#include "games/ragdoll-duel/GameBGM.h"
#include "games/ragdoll-duel/PriceHandler.h"
#include "games/ragdoll-duel/tests/DuelFixture.h"
#include "platform/audio/Audio.h"
#include "platform/physics3d/Physics.h"
#include "platform/ui/UI.h"
#include "shell/Service.h"

namespace ragdoll_duel::test {

using namespace platform;

namespace {
std::string SpriteOf(const std::string& path) {
    // Inactive objects are searched too, and those without an Image are passed over; a path with
    // no image at all gives an empty string instead of a null to dereference.
    for (GameObject* g : headless::FindAtPath(path))
        if (auto* image = g->GetComponent<Image>()) return image->sprite;
    return "";
}
}  // namespace

TEST_F(DuelTest, FirstRunOwnsCharacterOneAndPricesTheNextAtOneHundred) {
    Open("1PlayerModeMenu");
    // Int falls back to 0 for a missing key, so a 1 here means that opening the menu stored the
    // ownership itself.
    EXPECT_EQ(Int("Char1"), 1);
    EXPECT_EQ(Int("mode"), 1);
    EXPECT_FALSE(Shown("Canvas/PadLock"));
    EXPECT_FALSE(Shown("Canvas/BuyAndPriceButton"));
    ASSERT_TRUE(TapObject("Canvas/NextPlayerOneChar"));
    Step();
    EXPECT_EQ(Int("CurrentPlayerOne"), 2);
    EXPECT_TRUE(Shown("Canvas/PadLock"));
    EXPECT_TRUE(Shown("Canvas/BuyAndPriceButton"));
    EXPECT_TRUE(HasText("100"));
    // Character n costs 100 (n - 1).
    for (int n = 3; n <= 10; ++n) {
        // The menu already stands on character 2, so the call in round n lands on character n. No
        // frame runs before the price is read: it must be up to date when the call returns.
        // Character 3 costs 200 and character 10 costs 900.
        global()->NextPlayerOneChar();
        auto* price = GameObject::Find("Canvas/BuyAndPriceButton/Price")->GetComponent<PriceHandler>();
        EXPECT_EQ(price->CurrentCharPrice, 100 * (n - 1)) << n;
    }
}

// For either stored number the plain 100 (n - 1) would leave int's range. The expected prices are
// 2147483547 at the top, 100 short of the maximum, and the minimum itself at the bottom.
TEST_F(DuelTest, AStoredPlayerNumberAtTheIntLimitsPricesAtTheLimitsInsteadOfOverflowing) {
    struct Case {
        int stored, price;
    } cases[] = {{std::numeric_limits<int>::max(), std::numeric_limits<int>::max() - 100},
                 {std::numeric_limits<int>::min(), std::numeric_limits<int>::min()}};
    for (const Case& c : cases) {
        SetInt("CurrentPlayerOne", c.stored);
        Open("1PlayerModeMenu");
        auto* price = GameObject::Find("Canvas/BuyAndPriceButton/Price")->GetComponent<PriceHandler>();
        EXPECT_EQ(price->CurrentCharPrice, c.price) << c.stored;
    }
}

TEST_F(DuelTest, ChoicesWrapAroundBothWays) {
    Open("2PlayerModeMenu");
    Global* g = global();
    // With nothing chosen yet the menu stands on choice 1, so one step back must land on the last
    // one. Choices count from 1 and the picture lists from 0, hence OurScene[2] for scene 3.
    g->PreviousScene();
    EXPECT_EQ(Int("CurrentScene"), 3);
    EXPECT_EQ(SpriteOf("Canvas/SceneImage"), g->OurScene[2]);
    g->NextScene();
    EXPECT_EQ(Int("CurrentScene"), 1);
    g->PreviousPlayerOneChar();
    // Compared with the component's own count, not a fixed number, so the wrap is still checked if
    // fighters are added.
    EXPECT_EQ(Int("CurrentPlayerOne"), g->OurPlayerNumber);
    g->NextPlayerOneChar();
    EXPECT_EQ(Int("CurrentPlayerOne"), 1);
    g->PreviousPlayerTwoChar();
    EXPECT_EQ(Int("CurrentPlayerTwo"), g->OurPlayerNumber);
    EXPECT_EQ(SpriteOf("Canvas/PlayerTwoImage"), g->OurChar.back());
    g->NextPlayerTwoChar();
    EXPECT_EQ(Int("CurrentPlayerTwo"), 1);
    EXPECT_EQ(SpriteOf("Canvas/PlayerTwoImage"), g->OurChar.front());
}

TEST_F(DuelTest, EveryChoiceStepsBothWaysFromEveryValueAndShowsItsPicture) {
    Open("2PlayerModeMenu");
    // The table below keeps pointers into this component's picture lists, so the menu has to stay
    // loaded for the whole loop; the arrows tapped here only change choices.
    Global* g = global();
    struct Chooser {
        const char* key;
        const char* next;
        const char* previous;
        const char* image;
        int count;
        const std::vector<std::string>* pictures;
        const char* drawn;  // the drawing of choice n is the image's child drawn + n
    } choosers[] = {
        {"CurrentScene", "NextScene", "PreviousScene", "Canvas/SceneImage", g->OurSceneNumber, &g->OurScene, "Stage"},
        {"CurrentPlayerOne", "NextPlayerOneChar", "PreviousPlayerOneChar", "Canvas/PlayerOneImage", g->OurPlayerNumber,
         &g->OurChar, "Figure"},
        {"CurrentPlayerTwo", "NextPlayerTwoChar", "PreviousPlayerTwoChar", "Canvas/PlayerTwoImage", g->OurPlayerNumber,
         &g->OurChar, "Figure"},
    };
    for (const Chooser& c : choosers)
        for (int from = 1; from <= c.count; ++from)
            for (bool forward : {true, false}) {
                // Written behind the open menu's back: the picture may still show another choice,
                // and the arrow must step from the stored value, not from what is drawn.
                SetInt(c.key, from);
                // Wraps within 1 to count. With three stages, forward from 3 gives 3 % 3 + 1 = 1,
                // and back from 1 gives (1 + 3 - 2) % 3 + 1 = 3. Without the added count, back
                // from 1 would be -1 % 3 + 1 = 0, since % keeps the sign of the left operand.
                int expected = forward ? from % c.count + 1 : (from + c.count - 2) % c.count + 1;
                ASSERT_TRUE(TapObject(std::string("Canvas/") + (forward ? c.next : c.previous)));
                Step();
                EXPECT_EQ(Int(c.key), expected) << c.key << " from " << from << (forward ? " forward" : " back");
                EXPECT_EQ(SpriteOf(c.image), (*c.pictures)[static_cast<size_t>(expected - 1)])
                    << c.image << " from " << from << (forward ? " forward" : " back");
                // What the player sees: the chosen stage's or fighter's drawing, and no other.
                for (int n = 1; n <= c.count; ++n)
                    EXPECT_EQ(Shown(std::string(c.image) + "/" + c.drawn + std::to_string(n)), n == expected)
                        << c.image << " drawing " << n << " after moving to " << expected;
            }
}

TEST_F(DuelTest, BuyingBelowAtAndAboveThePriceWithTheBalanceAndThePriceOnTheirOwnLabels) {
    // One coin short of character 2's price of 100: the refusal must leave coins, ownership, label
    // and lock as they were.
    SetInt("Coin", 99);
    SetInt("CurrentPlayerOne", 2);
    Open("1PlayerModeMenu");
    EXPECT_TRUE(Shown("Canvas/PadLock"));
    // Which label shows which number: the balance on the coin label, the price on the buy button.
    EXPECT_EQ(GameObject::Find("Canvas/CoinNumber")->GetComponent<Text>()->text, "99");
    EXPECT_EQ(GameObject::Find("Canvas/BuyAndPriceButton/Price")->GetComponent<Text>()->text, "100");
    ASSERT_TRUE(TapObject("Canvas/BuyAndPriceButton"));
    Step();
    EXPECT_TRUE(host().HasCall("showToast", "金币不足"));
    EXPECT_EQ(Int("Char2"), 0);
    EXPECT_EQ(Int("Coin"), 99);
    EXPECT_EQ(GameObject::Find("Canvas/CoinNumber")->GetComponent<Text>()->text, "99");
    EXPECT_TRUE(Shown("Canvas/PadLock"));

    // The balance changes while the menu stays open, so the purchase has to read the stored coins
    // at the press. Exactly the price is enough and leaves 0.
    SetInt("Coin", 100);
    ASSERT_TRUE(TapObject("Canvas/BuyAndPriceButton"));
    Step();
    EXPECT_EQ(Int("Char2"), 1);
    EXPECT_EQ(Int("Coin"), 0);
    EXPECT_FALSE(Shown("Canvas/PadLock"));
    EXPECT_FALSE(Shown("Canvas/BuyAndPriceButton"));
    EXPECT_EQ(GameObject::Find("Canvas/CoinNumber")->GetComponent<Text>()->text, "0");

    // Above the price: character 3 for 200 out of 250 leaves 50.
    SetInt("Coin", 250);
    ASSERT_TRUE(TapObject("Canvas/NextPlayerOneChar"));
    Step();
    EXPECT_EQ(GameObject::Find("Canvas/BuyAndPriceButton/Price")->GetComponent<Text>()->text, "200");
    ASSERT_TRUE(TapObject("Canvas/BuyAndPriceButton"));
    Step();
    EXPECT_EQ(Int("Char3"), 1);
    EXPECT_EQ(Int("Coin"), 50);
    EXPECT_EQ(GameObject::Find("Canvas/CoinNumber")->GetComponent<Text>()->text, "50");
}

// Coins are compared with a price of 100. The maximum pays and keeps 2147483547; at the minimum,
// subtracting 100 would wrap round to a large positive balance, so both the minimum and -1 must be
// refused and stay unchanged.
TEST_F(DuelTest, BuyingWithTheStoredCoinsAtTheIntLimitsNeitherWrapsNorBuysOnCredit) {
    constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
    struct Case {
        int coins;
        bool bought;
        int after;
    };
    for (Case c : {Case{kMax, true, kMax - 100}, Case{kMin, false, kMin}, Case{-1, false, -1}}) {
        SetInt("Coin", c.coins);
        // The first case buys character 2, so ownership is cleared each time; otherwise the later
        // cases would open on an owned fighter with nothing to buy.
        SetInt("Char2", 0);
        SetInt("CurrentPlayerOne", 2);
        Open("1PlayerModeMenu");
        ASSERT_TRUE(TapObject("Canvas/BuyAndPriceButton"));
        Step();
        EXPECT_EQ(Int("Char2"), c.bought ? 1 : 0) << c.coins;
        EXPECT_EQ(Int("Coin"), c.after) << c.coins;
        EXPECT_EQ(LabelText("Canvas/CoinNumber"), std::to_string(c.after)) << c.coins;
    }
}

// No coins are set, so both purchases of character 3, at 200, are refused. The second comes while
// the first flash is still running, and the button must settle on the tint it had at that moment,
// not on the one from before the first refusal.
TEST_F(DuelTest, ASecondRefusalReturnsToTheTintItFound) {
    SetInt("CurrentPlayerOne", 3);
    Open("1PlayerModeMenu");
    auto* image = GameObject::Find("Canvas/BuyAndPriceButton")->GetComponent<Image>();
    Color original = image->color;
    global()->Buy();
    // A quarter of a second lands in the middle of the flash; the check below makes sure that the
    // tint has really moved, or the final comparison would prove nothing.
    Seconds(0.25f);
    Color partly = image->color;
    EXPECT_FALSE(partly == original);
    global()->Buy();
    Seconds(3.5f);
    EXPECT_NEAR(image->color.r, partly.r, 0.02f);
    EXPECT_NEAR(image->color.g, partly.g, 0.02f);
    EXPECT_NEAR(image->color.b, partly.b, 0.02f);
}

TEST_F(DuelTest, StartGameButtonLoadsAVariantOfTheChosenStage) {
    struct Case {
        int choice;
        std::string prefix;  // "" loads nothing
    };
    // Choices run against the stage numbers: 1 leads to S3, 2 to S2 and 3 to S1. The values 4 and
    // 0 lie just outside the range and must leave the menu open.
    for (const Case& c : {Case{1, "S3-"}, Case{2, "S2-"}, Case{3, "S1-"}, Case{4, ""}, Case{0, ""}}) {
        SetInt("CurrentScene", c.choice);
        Open("1PlayerModeMenu");
        // Read after the menu has opened, so that the comparison below sees only what the start
        // button adds.
        int course = Int("GameCourse");
        global()->StartGameButton();
        Step();
        if (c.prefix.empty()) {
            EXPECT_EQ(Scene(), "1PlayerModeMenu") << c.choice;
        } else {
            // Only the start of the name is compared, because any variant of the stage will do;
            // rfind with position 0 matches at the beginning or not at all.
            EXPECT_EQ(Scene().rfind(c.prefix, 0), 0u) << c.choice << " loaded " << Scene();
            EXPECT_EQ(Int("GameCourse"), course + 1);
        }
    }
    // From a stage (the next round) the match count stays.
    SetInt("CurrentScene", 2);
    Open("S2-1");
    int course = Int("GameCourse");
    global()->StartGameButton();
    Step();
    EXPECT_EQ(Scene().rfind("S2-", 0), 0u);
    EXPECT_EQ(Int("GameCourse"), course);
}

TEST_F(DuelTest, TutorialShowsInTheFirstTwoMatchesOnly) {
    // Starting from a menu adds one to GameCourse, so the first match is played at 1 and the
    // second at 2; 3 is the first value that hides the tutorial. Here the stage is opened
    // directly, which skips that increment, so menu and stage are checked against the same count.
    for (int course = 0; course <= 3; ++course) {
        SetInt("GameCourse", course);
        Open("1PlayerModeMenu");
        EXPECT_EQ(Shown("Canvas/GmCourse"), course <= 2) << course;
        Open("S1-1");
        EXPECT_EQ(Shown("Canvas/GmCourse"), course <= 2) << course;
    }
}

TEST_F(DuelTest, TwoPlayerMenuShowsOneLockAndStartTestsBothCharacters) {
    // Neither character is owned, yet the opening shows only player one's lock. Player two's
    // appears once a choice changes, and the start button must refuse in either state.
    SetInt("CurrentPlayerOne", 2);
    SetInt("CurrentPlayerTwo", 3);
    Open("2PlayerModeMenu");
    EXPECT_EQ(Int("mode"), 2);
    EXPECT_TRUE(Shown("Canvas/PadLock"));
    EXPECT_FALSE(Shown("Canvas/PadLockP2"));

    // Player one goes back to an owned character: player two's lock is now due.
    global()->PreviousPlayerOneChar();
    EXPECT_FALSE(Shown("Canvas/PadLock"));
    EXPECT_TRUE(Shown("Canvas/PadLockP2"));

    // Player two's character is still not owned: start only flashes.
    int course = Int("GameCourse");
    global()->StartGameButton();
    Step();
    EXPECT_EQ(Scene(), "2PlayerModeMenu");
    EXPECT_EQ(Int("GameCourse"), course);

    // With both locked after a change, both locks show and start is refused.
    global()->NextPlayerOneChar();
    EXPECT_TRUE(Shown("Canvas/PadLock"));
    EXPECT_TRUE(Shown("Canvas/PadLockP2"));
    global()->StartGameButton();
    Step();
    EXPECT_EQ(Scene(), "2PlayerModeMenu");

    // With the hidden lock of the scene start (player one locked, player two's lock not shown), too.
    Open("2PlayerModeMenu");
    EXPECT_FALSE(Shown("Canvas/PadLockP2"));
    global()->StartGameButton();
    Step();
    EXPECT_EQ(Scene(), "2PlayerModeMenu");

    // Ownership is stored while the refused menu is still open, and the next press goes through
    // without a reload: the start tests the store, not the locks on screen. No stage was chosen,
    // so choice 1 applies and an S3 variant loads.
    SetInt("Char2", 1);
    SetInt("Char3", 1);
    global()->StartGameButton();
    Step();
    EXPECT_EQ(Scene().rfind("S3-", 0), 0u);
}

TEST_F(DuelTest, AfterEveryChangeEachLockFollowsItsOwnSidesChoice) {
    // Characters 1 and 2 owned; 3 and 10 locked.
    SetInt("Char2", 1);
    SetInt("CurrentPlayerOne", 3);
    SetInt("CurrentPlayerTwo", 10);
    Open("2PlayerModeMenu");
    EXPECT_TRUE(Shown("Canvas/PadLock"));
    EXPECT_FALSE(Shown("Canvas/PadLockP2"));  // the start shows one lock at most
    struct Case {
        const char* change;
        int one, two;
        bool oneLock, twoLock;
    } cases[] = {
        {"NextPlayerTwoChar", 3, 1, true, false},      // 10 wraps to owned 1
        {"PreviousPlayerTwoChar", 3, 10, true, true},  // P1 on locked 3, P2 on locked 10: P2 shows its lock
        {"PreviousPlayerTwoChar", 3, 9, true, true},   {"PreviousPlayerOneChar", 2, 9, false, true},
        {"PreviousPlayerOneChar", 1, 9, false, true},  {"NextPlayerOneChar", 2, 9, false, true},
        {"NextPlayerOneChar", 3, 9, true, true},       {"NextPlayerTwoChar", 3, 10, true, true},
        {"NextPlayerTwoChar", 3, 1, true, false},      {"NextPlayerTwoChar", 3, 2, true, false},
        {"PreviousPlayerOneChar", 2, 2, false, false},
    };
    // The rows build on one another: each gives the choices and locks after one more tap from the
    // state the row before left, so they can't be reordered or dropped singly. From 3/10, for
    // instance, the first tap wraps player two to 1 and the second brings back 10, now with its
    // lock showing.
    for (const Case& c : cases) {
        ASSERT_TRUE(TapObject(std::string("Canvas/") + c.change));
        Step();
        EXPECT_EQ(Int("CurrentPlayerOne"), c.one) << c.change;
        EXPECT_EQ(Int("CurrentPlayerTwo"), c.two) << c.change;
        EXPECT_EQ(Shown("Canvas/PadLock"), c.oneLock) << c.change << " to " << c.one << "/" << c.two;
        EXPECT_EQ(Shown("Canvas/PadLockP2"), c.twoLock) << c.change << " to " << c.one << "/" << c.two;
    }
}

// The same order number pays out differently by scene: in both menus it unlocks the character that
// player one has selected, on a stage character 8.
TEST_F(DuelTest, VideoOrder21UnlocksPlayerOnesCharacterInTheMenusAndCharEightElsewhere) {
    SetInt("videoAppear", 1);
    SetInt("CurrentPlayerOne", 4);
    SetInt("CurrentPlayerTwo", 5);
    Open("2PlayerModeMenu");
    ASSERT_TRUE(TapObject("Canvas/VideoBtn"));
    Step();
    EXPECT_TRUE(host().HasCall("show_Inter_Video_Ad", "21"));
    // The tap only asks the host for the video; the unlock comes with the host's answer, which the
    // test supplies here.
    HostAnswer("GetVideoCallback", "true");
    Step();
    EXPECT_EQ(Int("Char4"), 1);
    EXPECT_EQ(Int("Char5"), 0);  // player two's stays locked
    EXPECT_FALSE(Shown("Canvas/PadLock"));
    EXPECT_TRUE(Shown("Canvas/PadLockP2"));

    SetInt("CurrentPlayerOne", 6);
    Open("1PlayerModeMenu");
    EXPECT_TRUE(Shown("Canvas/BuyAndPriceButton"));
    // Orders the video straight from the service, without the menu's button, so the reward is
    // checked apart from the button's own conditions.
    global()->GetComponent<shell::Service>()->CallVideo(21);
    HostAnswer("GetVideoCallback", "true");
    Step();
    EXPECT_EQ(Int("Char6"), 1);
    EXPECT_FALSE(Shown("Canvas/PadLock"));
    EXPECT_FALSE(Shown("Canvas/BuyAndPriceButton"));

    Open("S1-1");
    // Player one's choice is still 6, so a reward that followed the choice here would leave Char8
    // unset. Char6 is 1 from the menu step above and must stay so.
    global()->GetComponent<shell::Service>()->CallVideo(21);
    HostAnswer("GetVideoCallback", "true");
    Step();
    EXPECT_EQ(Int("Char8"), 1);
    EXPECT_EQ(Int("Char6"), 1);
}

// The video unlock is offered only with video buttons on and only for a shown fighter still locked.
TEST_F(DuelTest, VideoButtonFollowsTheHostSwitchAndTheShownFightersLock) {
    struct Case {
        const char* scene;
        int video, playerOne;
        bool shown;
    };
    // Both conditions are needed: a locked fighter with the switch at 0 gets no button, nor does
    // owned character 1 with the switch at 1.
    const Case cases[] = {{"1PlayerModeMenu", 0, 1, false}, {"1PlayerModeMenu", 0, 2, false},
                          {"1PlayerModeMenu", 1, 1, false}, {"1PlayerModeMenu", 1, 2, true},
                          {"2PlayerModeMenu", 0, 3, false}, {"2PlayerModeMenu", 1, 1, false},
                          {"2PlayerModeMenu", 1, 3, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " video " + std::to_string(c.video) + " fighter " +
                     std::to_string(c.playerOne));
        SetInt("videoAppear", c.video);
        SetInt("commentAppear", c.video);
        SetInt("CurrentPlayerOne", c.playerOne);
        // Player two stays on owned character 1, so in the two-player menu the button can depend
        // only on player one's fighter.
        SetInt("CurrentPlayerTwo", 1);
        Open(c.scene);
        Step();
        EXPECT_EQ(Shown("Canvas/VideoBtn"), c.shown);
        // The caption must come and go with the button, so that no offer text is left without
        // something to tap.
        EXPECT_EQ(HasText("看视频解锁"), c.shown);
    }
}

// The offer follows the arrows, and goes once the reward has unlocked the shown fighter.
TEST_F(DuelTest, VideoButtonGoesWhenTheShownFighterIsOwned) {
    SetInt("videoAppear", 1);
    Open("1PlayerModeMenu");
    EXPECT_FALSE(Shown("Canvas/VideoBtn"));  // character 1 is always owned
    ASSERT_TRUE(TapObject("Canvas/NextPlayerOneChar"));
    Step();
    EXPECT_TRUE(Shown("Canvas/VideoBtn"));
    ASSERT_TRUE(TapObject("Canvas/VideoBtn"));
    Step();
    // One tap must order exactly one video.
    EXPECT_EQ(host().CountCalls("show_Inter_Video_Ad"), 1);
    HostAnswer("GetVideoCallback", "true");
    Step();
    EXPECT_EQ(Int("Char2"), 1);
    EXPECT_FALSE(Shown("Canvas/VideoBtn"));
    EXPECT_FALSE(HasText("看视频解锁"));
    // Back from 2 to character 1, which is owned from the start, so the offer must stay away
    // although the switch is still on.
    ASSERT_TRUE(TapObject("Canvas/PreviousPlayerOneChar"));
    Step();
    EXPECT_FALSE(Shown("Canvas/VideoBtn"));
    ASSERT_TRUE(TapObject("Canvas/PreviousPlayerOneChar"));  // round to character 10, locked
    Step();
    EXPECT_TRUE(Shown("Canvas/VideoBtn"));
}

TEST_F(DuelTest, MusicIsOneObjectAudibleInMenusOnly) {
    Open("PombleMainMenu");
    // Held across the loads below to show that the same music object survives them and that a
    // scene with its own music adds no second one.
    Ref<GameBGM> first = GameBGM::instance;
    ASSERT_TRUE(first);
    auto* source = first->GetComponent<AudioSource>();
    EXPECT_EQ(source->volume(), 1.0f);
    EXPECT_TRUE(source->isPlaying());
    Open("S2-2");
    Step();
    EXPECT_EQ(GameBGM::instance.get(), first.get());
    // The stage is silent because the volume drops to 0; back in a menu the same source must be at
    // full volume and playing again.
    EXPECT_EQ(source->volume(), 0.0f);
    EXPECT_EQ(GameObject::FindObjectsOfType<GameBGM>().size(), 1u);
    Open("2PlayerModeMenu");
    EXPECT_EQ(GameBGM::instance.get(), first.get());
    EXPECT_EQ(source->volume(), 1.0f);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(DuelTest, BothWaysToTheHubPutBackWhatWasFoundOnEntry) {
    for (bool byButton : {false, true}) {
        Open("Mainmenu");
        // Taken in the hub before the duel is entered; these are the values that must return
        // exactly, whatever the duel changes in between.
        Vector3 gravity = Physics::gravity();
        float scale = Time::timeScale(), step = Time::fixedDeltaTime();
        Open("PombleMainMenu");
        Ref<GameBGM> music = GameBGM::instance;
        ASSERT_TRUE(music);
        ASSERT_TRUE(TapObject("Canvas/OnePlayerMode"));
        Step(2);
        EXPECT_EQ(Scene(), "1PlayerModeMenu");
        // Values unlike the ones found on entry, so that a restore that didn't happen would show
        // in the hub.
        Physics::setGravity(Vector3(0, -5, 0));
        Time::setTimeScale(0.4f);
        Time::setFixedDeltaTime(0.008f);
        Back();
        Step(2);
        EXPECT_EQ(Scene(), "PombleMainMenu");
        // The duel's own menu already returns time to normal speed; gravity and the fixed step are
        // compared only in the hub.
        EXPECT_EQ(Time::timeScale(), 1.0f);
        if (byButton) ASSERT_TRUE(TapObject("Canvas/BackJovelMain"));
        else Back();
        Step(2);
        EXPECT_EQ(Scene(), "Mainmenu");
        // The reference turns false once its object is destroyed: the music that survives loads
        // within the duel must not follow the player into the hub.
        EXPECT_FALSE(music);
        EXPECT_EQ(Physics::gravity(), gravity);
        EXPECT_EQ(Time::timeScale(), scale);
        EXPECT_EQ(Time::fixedDeltaTime(), step);
    }
}

TEST_F(DuelTest, MenusStartFromNormalTimeAndStagesSetTheGravity) {
    // TearDown leaves a duel case on a duel scene, so the load below crosses from no other game
    // and the stage really meets these values. It must replace the gravity at once, while the
    // slowed time is only eased back; the menu then resets both the scale and the fixed step.
    Physics::setGravity(Vector3(0, -30, 0));
    Time::setTimeScale(0.3f);
    Time::setFixedDeltaTime(0.006f);
    Open("S1-2");
    EXPECT_EQ(Physics::gravity().y, -9.81f);
    EXPECT_LT(Time::timeScale(), 1.0f);  // a stage keeps easing what it found
    Open("PombleMainMenu");
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(Time::fixedDeltaTime(), 0.02f);
}

TEST_F(DuelTest, GlobalStartClearsTheTossGamesEndFlag) {
    // These flags are static and keep their values over a scene load, so the menu's start has to
    // set them; both begin at the opposite of what is expected.
    Global::GameOver = true;
    Global::GameStart = false;
    Open("PombleMainMenu");
    EXPECT_FALSE(Global::GameOver);
    EXPECT_TRUE(Global::GameStart);
}

}  // namespace ragdoll_duel::test
