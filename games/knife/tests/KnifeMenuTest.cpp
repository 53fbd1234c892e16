#include <filesystem>

#include "games/knife/GameMaster.h"
#include "games/knife/GeneralFunction.h"
#include "games/knife/MainMenu2.h"
#include "games/knife/SettingUI.h"
#include "games/knife/tests/KnifeFixture.h"
#include "platform/headless/ScriptUi.h"
#include "platform/store/Store.h"
#include "shell/AudioController.h"

namespace knife::test {

using namespace platform;

namespace {
int64_t g_clock = 0;
constexpr int64_t kSecond = TimeSpan::TicksPerSecond;
}  // namespace

class KnifeMenuTest : public KnifeTest {
protected:
    void SetUp() override {
        KnifeTest::SetUp();
        g_clock = DateTime(2024, 3, 1, 12, 0, 0, 0, DateTimeKind::Utc).Ticks();
        DateTime::SetClockForTests([] { return g_clock; });
        DateTime::SetUtcOffsetForTests(8 * 60);
    }
    void TearDown() override {
        DateTime::ClearTestOverrides();
        KnifeTest::TearDown();
    }
    std::string GiftText() { return MainMenu2::intance->giftLable->text; }
};

// The gift opens on the first visit, then every two hours, counted from the stored absolute time,
// also across a restart of the app and with the device clock moved.
TEST_F(KnifeMenuTest, TheGiftWaitsTwoHoursAcrossARestart) {
    const std::string dir = ::testing::TempDir() + "knife_gift_" + std::to_string(::getpid());
    std::filesystem::remove_all(dir);
    ASSERT_TRUE(Store::OpenFile(dir + "/store.db"));
    Store::SetInt("apple", 10);
    ASSERT_TRUE(Load("Home2"));
    Step(2);
    EXPECT_EQ(GiftText(), "可领取!");
    ASSERT_TRUE(TapObject("Canvas/GiftBtn"));
    const int apples = Store::GetInt("apple", 0);
    EXPECT_GE(apples, 10 + 40);
    EXPECT_LT(apples, 10 + 70);
    EXPECT_TRUE(HasText("你获得了 " + std::to_string(apples - 10) + " 苹果"));
    const int64_t expected = DateTime(g_clock, DateTimeKind::Utc).ToLocalTime().AddMinutes(120).Ticks();
    DateTime stored;
    ASSERT_TRUE(DateTime::TryParseFileTime(Store::GetString("LastBonusTime", ""), stored));
    EXPECT_EQ(stored.Ticks(), expected);
    EXPECT_EQ(GiftText(), "02:00:00");
    EXPECT_FALSE(MainMenu2::intance->giftButton->interactable());
    // A second tap in the same second pays nothing.
    MainMenu2::intance->OnGiftClick();
    EXPECT_EQ(Store::GetInt("apple", 0), apples);

    // Restart: the store is closed and opened again, the scene built anew.
    Store::Close();
    World::Get().Reset();
    g_clock += 30 * 60 * kSecond + kSecond;
    ASSERT_TRUE(Store::OpenFile(dir + "/store.db"));
    EXPECT_EQ(Store::GetInt("apple", 0), apples);
    ASSERT_TRUE(Load("Home2"));
    Step(2);
    EXPECT_EQ(GiftText(), "01:29:59");
    // The clock set back extends the wait; set forward past the time it opens the gift.
    g_clock -= 60 * 60 * kSecond;
    Seconds(1.05f);
    EXPECT_EQ(GiftText(), "02:29:59");
    g_clock += 3 * 60 * 60 * kSecond;
    Seconds(1.05f);
    EXPECT_EQ(GiftText(), "可领取!");
    EXPECT_TRUE(MainMenu2::intance->giftButton->interactable());
    Store::Close();
    std::filesystem::remove_all(dir);
}

// A toast stands clear of what the player reads while it shows: the gift's toast of the countdown that
// the claim starts, the shop's refusal of the price buttons and the free-apples button; with each
// switch setting, from the toast's first frame to its last.
TEST_F(KnifeMenuTest, ToastsStandClearOfTheGiftCountdownAndTheShopButtons) {
    for (int on : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "switches " << on);
        World::Get().Reset();
        Store::SetInt("videoAppear", on);
        Store::SetInt("commentAppear", on);
        Store::SetInt("apple", 0);
        Store::DeleteKey("LastBonusTime");
        ASSERT_TRUE(Load("Home2"));
        Step(2);
        struct Screen {
            bool inShop;
            const char* press;
            const char* toast;
            std::vector<const char*> clear;  // what the toast must leave uncovered
        };
        const Screen screens[] = {
            {false,
             "Canvas/GiftBtn",
             "你获得了 ",
             {"Canvas/GiftBtn", "Canvas/ShopBtn", "Canvas/SettingBtn", "Canvas/StarBtn"}},
            {true,
             "GeneralFunction/ShopUI/ParentBG/UnlockNowBtn",
             "苹果不够了",
             {"GeneralFunction/ShopUI/ParentBG/UnlockNowBtn", "GeneralFunction/ShopUI/ParentBG/UnlockRandomBtn",
              "GeneralFunction/ShopUI/ParentBG/AdsBtn"}},
        };
        for (const Screen& screen : screens) {
            SCOPED_TRACE(screen.press);
            if (screen.inShop) {
                Seconds(4);  // the gift's toast has gone
                ASSERT_TRUE(TapObject("Canvas/ShopBtn"));
                Step();
            }
            ASSERT_TRUE(TapObject(screen.press));
            float at = 0;
            for (float wait : {0.05f, 1.2f, 1.15f}) {  // the toast shows 1.5 s and hides for 1 s more
                Seconds(wait);
                at += wait;
                SCOPED_TRACE(testing::Message() << at << " s into the toast");
                EXPECT_TRUE(HasText(screen.toast));
                const Rect toast = ScreenBox("ToastCanvas/Toast/Background");
                for (const char* path : screen.clear) {
                    if (!Active(path)) continue;  // a switch hid it
                    EXPECT_FALSE(Overlap(toast, ScreenBox(path))) << path;
                }
                if (!screen.inShop) {
                    EXPECT_TRUE(HasText(GiftText())) << GiftText();  // the countdown reads
                }
                std::vector<std::string> findings;
                std::string error;
                ASSERT_TRUE(headless::ui::Readable(findings, error)) << error;
                EXPECT_TRUE(findings.empty()) << findings.front();
            }
        }
    }
}

TEST_F(KnifeMenuTest, AnUnreadableGiftTimeCountsAsNow) {
    Store::SetString("LastBonusTime", "-12x");
    EXPECT_TRUE(Game2Manager::GiftAvalible());
    Store::SetInt("LastBonusTime", 5);  // another type under the key
    EXPECT_TRUE(Game2Manager::GiftAvalible());
}

// The settings switches store their values and gate the shared audio's knife clips and vibration.
TEST_F(KnifeMenuTest, SoundAndVibrationSwitchesGateTheSharedAudio) {
    ASSERT_TRUE(Load("Home2"));
    Step(2);
    auto* audio = shell::AudioController::instance.get();
    ASSERT_NE(audio, nullptr);
    ASSERT_TRUE(TapObject("Canvas/SettingBtn"));
    ASSERT_TRUE(SettingUI::intance->UIParent->activeSelf());
    EXPECT_TRUE(SettingUI::intance->soundToggle->isOn());

    const ClipPtr clip = AudioClips::Get("knife/throw");
    auto plays = [&] {
        int n = 0;
        for (auto& e : AudioLog::Entries()) n += e.clip == "knife/throw";
        return n;
    };
    audio->PlaySingle(clip, 1);
    Step();
    EXPECT_EQ(plays(), 1);

    ASSERT_TRUE(TapObject("SettingCanvas/SettingUI/Panel/Box/SoundToggle"));
    EXPECT_EQ(Store::GetInt("GameSound", -1), 0);
    audio->PlaySingle(clip, 1);
    audio->PlayTimerSound();
    Step();
    EXPECT_EQ(plays(), 1);
    EXPECT_NE(audio->audioSource->clip(), audio->timeSfx);  // the countdown tick stays silent

    ASSERT_TRUE(TapObject("SettingCanvas/SettingUI/Panel/Box/VibrationToggle"));
    EXPECT_EQ(Store::GetInt("GameVibration", -1), 0);
    audio->playVibrate();
    EXPECT_EQ(Vibration::count(), 0);
    ASSERT_TRUE(TapObject("SettingCanvas/SettingUI/Panel/Box/VibrationToggle"));
    EXPECT_EQ(Store::GetInt("GameVibration", -1), 1);
    EXPECT_EQ(Vibration::count(), 1);  // switching it on vibrates once

    // The stored switches survive into the play scene: a failure there stays silent and still.
    ASSERT_TRUE(TapObject("SettingCanvas/SettingUI/Panel/Box/VibrationToggle"));
    ASSERT_TRUE(TapObject("SettingCanvas/SettingUI/Panel/Box/CloseBtn"));
    ASSERT_TRUE(Load("TGame2"));
    Step();
    FreezeAndClearLog();
    PlaceObstacleBelow();
    AudioLog::Clear();
    Throw();
    ASSERT_TRUE(StepUntil([] { return Game2Manager::isGameOver; }, 60));
    EXPECT_EQ(Vibration::count(), 1);
    for (auto& e : AudioLog::Entries()) EXPECT_NE(e.clip, "knife/knifehit");
}

// The apple corner shows the same stored count in both scenes and follows a video reward.
TEST_F(KnifeMenuTest, AppleVideoRewardAddsFiftyAndTheCornerFollows) {
    Store::SetInt("apple", 7);
    Store::SetInt("videoAppear", 1);
    ASSERT_TRUE(Load("Home2"));
    Step(2);
    Text* corner = GameObject::Find("GeneralFunction/TopRightCorner/Text")->GetComponent<Text>();
    EXPECT_EQ(corner->text, "7");
    ASSERT_TRUE(TapObject("Canvas/ShopBtn"));
    ASSERT_TRUE(TapObject("GeneralFunction/ShopUI/ParentBG/AdsBtn"));
    EXPECT_TRUE(host().HasCall("show_Inter_Video_Ad", "20"));
    HostAnswer("GetVideoCallback", "true");
    Step(2);
    EXPECT_EQ(Store::GetInt("apple", 0), 57);
    EXPECT_EQ(corner->text, "57");
    // One corner object is kept into the play scene; leaving the knife scenes removes it.
    ASSERT_TRUE(TapObject("GeneralFunction/ShopUI/ParentBG/CloseBtn"));
    ASSERT_TRUE(TapObject("Canvas/PlayBtn"));
    Step(3);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "TGame2");
    EXPECT_EQ(GameObject::FindObjectsOfType<GeneralFunction>(true).size(), 1u);
    EXPECT_EQ(GameObject::Find("GeneralFunction/TopRightCorner/Text")->GetComponent<Text>()->text, "57");
    EXPECT_EQ(GameObject::FindObjectsOfType<GameMaster>(true).size(), 1u);
    Back();
    Step(2);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "TGame2");  // the play scene has no back route
    SceneManager::LoadScene("Home2");
    Step(2);
    Back();
    Step(3);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "MainMenu");
    EXPECT_EQ(GameObject::FindObjectsOfType<GeneralFunction>(true).size(), 0u);
    EXPECT_EQ(GameObject::FindObjectsOfType<GameMaster>(true).size(), 0u);
}

}  // namespace knife::test
