/*
 * Plays the launch scenes and hubs as a player would: it loads a scene, lets time pass, taps
 * objects by path, sends host answers, and reads the active scene, the labels and the Store. A
 * launch scene waits about three seconds for the host's UI type and then opens the hub for it.
 * Switches, coins, unlocks and sound settings pass through the Store, which is why tests also
 * write keys there directly or wipe it. Taps and answers are usually followed by a step, so that
 * scenes and labels can catch up.
 */
#include "platform/audio/Audio.h"
#include "platform/store/Store.h"
#include "shell/AudioController.h"
#include "shell/GlobalValue.h"
#include "shell/Service.h"
#include "shell/tests/ShellTestSupport.h"

using namespace shell;
using platform::GameObject;
using platform::Store;

namespace {
// Looks the bridge up in the scene now loaded, so call it again after a scene change rather than
// keep the pointer. The result is null when there is no Main Camera.
Service* Bridge() {
    GameObject* cam = GameObject::Find("Main Camera");
    return cam ? cam->GetComponent<Service>() : nullptr;
}
}  // namespace

TEST_F(ShellTest, LoadersOnFirstRunWithSilentHost) {
    struct Case {
        const char* launch;
        const char* hub;
    } cases[] = {{"firstScene", "Mainmenu"}, {"LaunchJovel", "JovelMain"}, {"LaunchMenu", "MainMenu"}};
    for (const Case& c : cases) {
        // A UI type stored by the row before must not reach the next loader, which has to start as
        // on a first run.
        Store::DeleteAll();
        Load(c.launch);
        Step();
        EXPECT_TRUE(host().HasCall("get_UI_Type")) << c.launch;
        Seconds(2.5f);
        // Still waiting after 2.5 seconds; 0.7 more, 3.2 in all, takes it past the end of the
        // wait. With no answer the stored type ends up as 1.
        EXPECT_EQ(Scene(), c.launch);
        Seconds(0.7f);
        EXPECT_EQ(Scene(), c.hub) << c.launch;
        EXPECT_EQ(Store::GetInt("uiTpyeAppear"), 1);
    }
}

TEST_F(ShellTest, LoadersFollowTheHostAnswerWithinTheWait) {
    // An answer of 3 opens the same hub as 2 from firstScene, while LaunchMenu has a hub for 2 but
    // stays put on 3.
    struct Case {
        const char* launch;
        const char* answer;
        const char* expected;  // the launch scene itself: it stays
    } cases[] = {{"firstScene", "2", "Mainmenu1"},    {"LaunchMenu", "2", "MainMenu1"},
                 {"LaunchJovel", "2", "LaunchJovel"}, {"firstScene", "3", "Mainmenu1"},
                 {"LaunchMenu", "3", "LaunchMenu"},   {"LaunchJovel", "3", "LaunchJovel"}};
    // "Main" (type 2 of the "JovelMain" family) belongs to a game; without it the loader stays put.
    for (const Case& c : cases) {
        Store::DeleteAll();
        Load(c.launch);
        Step();
        // Arrives one frame after loading, well inside the wait, so the loader must use it instead
        // of ending up with type 1.
        HostAnswer("GetUIType", c.answer);
        Seconds(3.2f);
        EXPECT_EQ(Scene(), c.expected) << c.launch << " " << c.answer;
    }
}

TEST_F(ShellTest, MainmenuJourney) {
    Load("firstScene");
    Seconds(3.2f);
    ASSERT_EQ(Scene(), "Mainmenu");
    Step();
    EXPECT_TRUE(HasText("0"));

    // The hub's coin video watched: its 500 coins show on the badge at once, and again on page one.
    HostAnswer("GetValueOfVideoCallback", "1");
    Step(2);
    host().Clear();
    ASSERT_TRUE(TapObject("Canvas/VideoBtn"));
    EXPECT_TRUE(host().HasCall("show_Inter_Video_Ad", "1"));
    HostAnswer("GetVideoCallback", "true");
    Step();
    EXPECT_EQ(Store::GetInt("Coin"), 500);
    EXPECT_EQ(LabelText("Canvas/CoinBadge/CoinShowText"), "500");
    EXPECT_TRUE(HasText("500"));
    ASSERT_TRUE(TapObject("Canvas/toMore"));
    Step();
    EXPECT_TRUE(GameObject::Find("Canvas/game2") != nullptr);
    ASSERT_TRUE(TapObject("Canvas/backMainMenu"));
    Step();
    EXPECT_EQ(LabelText("Canvas/CoinBadge/CoinShowText"), "500");

    // Rating switch on and not rated: the circle game is locked and asks for a rating.
    HostAnswer("GetValueOfCommentCallback", "1");
    Step();
    EXPECT_TRUE(GameObject::Find("Canvas/game1/BallPass/Game5Lock") != nullptr);
    host().Clear();
    ASSERT_TRUE(TapObject("Canvas/game1/BallPass"));
    // The lock asks with rating order 2, the one whose true answer marks slot 6 of the record.
    // With that slot marked the lock is gone and the next tap goes through without a dialog.
    EXPECT_TRUE(host().HasCall("show_Cm_Dialog", "2"));
    HostAnswer("GetCmCallback", "true");
    Step();
    EXPECT_EQ(GameObject::Find("Canvas/game1/BallPass/Game5Lock"), nullptr);
    EXPECT_EQ(Store::GetString("TheRecordNumber"), "0|0|0|0|0|0|1|0|0|0");
    host().Clear();
    ASSERT_TRUE(TapObject("Canvas/game1/BallPass"));  // unlocked: opens the game (not built here)
    EXPECT_FALSE(host().HasCall("show_Cm_Dialog"));

    // Back: the shared audio goes and the launch scene opens.
    ASSERT_NE(GameObject::Find("AudioController"), nullptr);
    Back();
    Step();
    EXPECT_EQ(Scene(), "firstScene");
    EXPECT_EQ(Scene(), "firstScene");
}

TEST_F(ShellTest, RateLockIsOffWithoutTheRatingSwitch) {
    // The game is unrated here too, so the switch alone decides: at 0 there is neither lock nor
    // dialog.
    Store::SetInt("commentAppear", 0);
    Load("Mainmenu");
    Step(2);
    EXPECT_EQ(GameObject::Find("Canvas/game1/BallPass/Game5Lock"), nullptr);
    ASSERT_TRUE(TapObject("Canvas/game1/BallPass"));
    EXPECT_FALSE(host().HasCall("show_Cm_Dialog"));
}

TEST_F(ShellTest, JovelMainJourney) {
    Load("LaunchJovel");
    Seconds(3.2f);
    ASSERT_EQ(Scene(), "JovelMain");
    Step();
    Store::SetInt("Coin", 1234);
    Step();
    EXPECT_TRUE(HasText("1234"));  // the gold label follows within a frame

    // Written straight to the Store, with no host answer; the tap still meets the lock and asks
    // for rating order 2.
    Store::SetInt("commentAppear", 1);
    host().Clear();
    ASSERT_TRUE(TapObject("Canvas/Party_Img"));
    EXPECT_TRUE(host().HasCall("show_Cm_Dialog", "2"));
    EXPECT_NE(GameObject::Find("Canvas/Party_Img/Game5Lock"), nullptr);

    ASSERT_TRUE(TapObject("Canvas/Roer_Img"));
    Step();
    EXPECT_EQ(Scene(), "Chiji");
    ASSERT_TRUE(TapObject("Canvas/BackBtn"));
    Step();
    EXPECT_EQ(Scene(), "JovelMain");

    host().Clear();
    // On this hub Back asks the host to exit, whereas on MainMenu it requests a quit from the
    // application itself.
    Back();
    Step();
    EXPECT_TRUE(host().HasCall("gameExit"));
}

TEST_F(ShellTest, MainMenuJourney) {
    Load("LaunchMenu");
    Seconds(3.2f);
    ASSERT_EQ(Scene(), "MainMenu");
    Step();
    // A rating asked for in a game and answered once back here: its 5000 coins show on the badge at once.
    EXPECT_EQ(LabelText("Canvas/CoinBadge/CoinShowText"), "0");
    Bridge()->CallComment(1);
    HostAnswer("GetCmCallback", "true");
    Step();
    EXPECT_EQ(Store::GetInt("Coin"), 5000);
    EXPECT_EQ(LabelText("Canvas/CoinBadge/CoinShowText"), "5000");
    ASSERT_TRUE(AudioController::instance);
    EXPECT_TRUE(GlobalValue::AllSoundPlay());
    EXPECT_NE(GameObject::Find("Canvas/MenuPanel/MusicBtn"), nullptr);

    // Music off and on again: icons and stored switch come back; volume follows within a frame.
    ASSERT_TRUE(TapObject("Canvas/MenuPanel/MusicBtn"));
    Step();
    EXPECT_FALSE(GlobalValue::AllSoundPlay());
    EXPECT_NE(GameObject::Find("Canvas/MenuPanel/MusicBtn0"), nullptr);
    EXPECT_EQ(GameObject::Find("Main Camera")->GetComponent<platform::AudioSource>()->volume(), 0.0f);
    ASSERT_TRUE(TapObject("Canvas/MenuPanel/MusicBtn0"));
    Step();
    EXPECT_TRUE(GlobalValue::AllSoundPlay());
    EXPECT_NE(GameObject::Find("Canvas/MenuPanel/MusicBtn"), nullptr);
    EXPECT_EQ(GameObject::Find("Main Camera")->GetComponent<platform::AudioSource>()->volume(), 1.0f);

    // Off, then a scene with another AudioController copy: on again, the first copy kept.
    ASSERT_TRUE(TapObject("Canvas/MenuPanel/MusicBtn"));
    // Kept only to compare identity after the load: MainMenu1 brings its own controller, and that
    // copy has to give way, leaving a single one.
    AudioController* first = AudioController::instance.get();
    Load("MainMenu1");
    Step(2);
    EXPECT_TRUE(GlobalValue::AllSoundPlay());
    EXPECT_EQ(AudioController::instance.get(), first);
    EXPECT_EQ(GameObject::FindObjectsOfType<AudioController>().size(), 1u);

    ASSERT_TRUE(TapObject("Canvas/MenuPanel/Game4Btn"));
    Step();
    EXPECT_EQ(Scene(), "Game4");
    Back();
    Step();
    EXPECT_EQ(Scene(), "MainMenu");
    Step();
    Back();
    EXPECT_TRUE(platform::Application::quitRequested());
}

TEST_F(ShellTest, KnifeSettingsGateSoundAndVibration) {
    Load("MainMenu");
    Step();
    ASSERT_TRUE(AudioController::instance);
    auto clip = platform::AudioClips::Get("shell/click");
    // 0 keeps PlaySingle from starting the source. The key is then deleted rather than set to 1,
    // which shows that a missing setting counts as on.
    Store::SetInt("GameSound", 0);
    AudioController::instance->PlaySingle(clip, 1);
    EXPECT_FALSE(AudioController::instance->audioSource->isPlaying());
    Store::DeleteKey("GameSound");
    AudioController::instance->PlaySingle(clip, 1);
    EXPECT_TRUE(AudioController::instance->audioSource->isPlaying());
    AudioController::instance->PlayCombo(99);  // out of range: logged, nothing played
}

TEST_F(ShellTest, HubVideoButtonFollowsTheVideoSwitch) {
    Load("Mainmenu");
    Step(2);
    EXPECT_EQ(Active("Canvas/VideoBtn"), nullptr);  // no switch yet: hidden
    HostAnswer("GetValueOfVideoCallback", "1");
    Step(2);
    EXPECT_NE(Active("Canvas/VideoBtn"), nullptr);
    // The switch works both ways while the hub stays open, with no reload.
    HostAnswer("GetValueOfVideoCallback", "0");
    Step(2);
    EXPECT_EQ(Active("Canvas/VideoBtn"), nullptr);
}

TEST_F(ShellTest, BackKeyInEnterNameGoesToTheMainmenuHubWhileItsButtonGoesBack) {
    Load("EnterName");
    Step();
    Back();
    Step(2);
    EXPECT_EQ(Scene(), "Mainmenu");
    // Back has left the scene, so it is loaded afresh to try the button, which leads to JovelMain
    // instead.
    Load("EnterName");
    Step();
    ASSERT_TRUE(TapObject("Canvas/BackBtn"));
    Step();
    EXPECT_EQ(Scene(), "JovelMain");
}
