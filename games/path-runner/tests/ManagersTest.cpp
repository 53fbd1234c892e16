#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <optional>

#include "games/path-runner/RewardedCoinsController.h"
#include "games/path-runner/ShareManager.h"
#include "games/path-runner/tests/PathRunnerFixture.h"
#include "platform/audio/Audio.h"
#include "platform/services/Services.h"

namespace path_runner::test {

using namespace platform;
using namespace VarnelGames;

namespace {
std::vector<float> Volumes(const std::string& clip) {
    std::vector<float> v;
    for (const AudioLogEntry& e : AudioLog::Entries())
        if (e.clip == clip) v.push_back(e.volume);
    return v;
}
// A local clock for the reward: 2026-05-01 12:00 UTC, two hours ahead.
struct TestClock {
    int64_t utc = DateTime(2026, 5, 1, 12, 0, 0, 0, DateTimeKind::Utc).Ticks();
    TestClock() {
        DateTime::SetUtcOffsetForTests(120);
        DateTime::SetClockForTests([this] { return utc; });
    }
    ~TestClock() { DateTime::ClearTestOverrides(); }
    void Advance(int seconds) { utc += seconds * TimeSpan::TicksPerSecond; }
};
// The process's time zone set for one test and put back after it.
struct ZoneForTest {
    std::optional<std::string> old;
    explicit ZoneForTest(const char* zone) {
        if (const char* tz = std::getenv("TZ")) old = tz;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~ZoneForTest() {
        if (old) setenv("TZ", old->c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }
};
}  // namespace

// Every rise of the score past the best stores it at once, so leaving mid-run keeps it.
TEST_F(PathRunnerTest, TheBestScoreIsStoredAtEachRise) {
    Store::SetInt("BESTSCORE1", 3);
    LoadGameplay();
    ScoreManager* s = Scores();
    EXPECT_EQ(s->BestScore1(), 3);
    std::vector<int> raised;
    const uint64_t id = ScoreManager::BestScoreUpdated().Subscribe([&](int v) { raised.push_back(v); });
    for (int add : {1, 2, 1, 2}) s->AddScore(add);
    ScoreManager::BestScoreUpdated().Unsubscribe(id);
    EXPECT_EQ(raised, (std::vector<int>{4, 6}));
    EXPECT_TRUE(s->HasNewBestScore());
    EXPECT_EQ(Store::GetInt("BESTSCORE1"), 6);
    ASSERT_TRUE(Load("Mainmenu"));
    Step(1);
    EXPECT_EQ(Store::GetInt("BESTSCORE1"), 6);
    // A new "Gameplay" starts from 0 and reads the best again.
    LoadGameplay();
    EXPECT_EQ(Scores()->Score(), 0);
    EXPECT_EQ(Scores()->BestScore1(), 6);
    EXPECT_EQ(Screens()->bestScoreTxt->text, "6");
}

// Score, best and coins differ, and each label shows its own; past the best the two read alike.
TEST_F(PathRunnerTest, TheLabelsShowScoreBestAndCoinsEachTheirOwn) {
    Store::SetInt("BESTSCORE1", 9);
    Store::SetInt("VARNEL_COINS", 40);
    StartPlaying();
    Scores()->AddScore(3);
    Coins()->AddCoins(2);
    Step(1);
    EXPECT_EQ(LabelText("Canvas/gameplayUI/scoreTxt"), "3");
    EXPECT_EQ(LabelText("Canvas/gameplayUI/bestScoreTxt"), "9");
    EXPECT_EQ(LabelText("Canvas/gameplayUI/coinsTxt"), "42");
    Scores()->AddScore(8);
    Step(1);
    EXPECT_EQ(LabelText("Canvas/gameplayUI/scoreTxt"), "11");
    EXPECT_EQ(LabelText("Canvas/gameplayUI/bestScoreTxt"), "11");
}

// At most seven plays of one sound overlap; the k-th is played at 1/k.
TEST_F(PathRunnerTest, OverlappingPlaysOfOneSoundAreCappedAndScaled) {
    LoadGameplay();
    SoundManager* s = Sounds();
    for (int i = 0; i < 8; ++i) s->PlaySound(s->coin, true, 1);
    Step(1);
    const std::vector<float> v = Volumes("path-runner/coin");
    ASSERT_EQ(v.size(), 7u);
    EXPECT_FLOAT_EQ(v[0], 1);
    EXPECT_FLOAT_EQ(v[1], 0.5f);
    EXPECT_FLOAT_EQ(v[6], 1.0f / 7);
    EXPECT_EQ(s->coin.simultaneousPlayCount, 7);
    Seconds(0.7f * s->coin.clip->length() + 0.05f);
    EXPECT_EQ(s->coin.simultaneousPlayCount, 0);
    s->PlaySound(s->coin, true, 1);
    EXPECT_FLOAT_EQ(Volumes("path-runner/coin").back(), 1);
}

TEST_F(PathRunnerTest, TheStoredMuteSilencesUntilToggled) {
    Store::SetInt("MutePreference", 1);
    LoadGameplay();
    AudioSource* src = Sounds()->audioSource.get();
    ASSERT_NE(src, nullptr);
    EXPECT_TRUE(src->mute());
    ASSERT_TRUE(TapObject("Canvas/GameOverUI/SettingBtn"));
    Seconds(0.3f);
    ASSERT_TRUE(TapObject("Canvas/GameOverUI/SettingGroup/ToggleSound"));
    EXPECT_FALSE(src->mute());
    EXPECT_EQ(Store::GetInt("MutePreference"), 0);
    ASSERT_TRUE(TapObject("Canvas/GameOverUI/SettingGroup/ToggleSound"));
    EXPECT_TRUE(src->mute());
    EXPECT_EQ(Store::GetInt("MutePreference"), 1);
}

// First launch: the reward is there; taking it pays the whole reward at once and counts 6 h down.
TEST_F(PathRunnerTest, TheTimedRewardIsPaidInFullAndCountsDown) {
    TestClock clock;
    Store::SetInt("VARNEL_COINS", 20);
    GameManager1::isRestart = true;  // the game-over buttons are shown
    LoadGameplay();
    Manager()->GameOver();
    Seconds(0.6f);
    ASSERT_NE(Active("Canvas/GameOverUI/dailyRewardBtn"), nullptr);
    EXPECT_EQ(LabelText("Canvas/GameOverUI/dailyRewardBtn/Text"), "领取");
    ASSERT_TRUE(TapObject("Canvas/GameOverUI/dailyRewardBtn"));
    const int paid = Coins()->Coins() - 20;
    EXPECT_GE(paid, 50);
    EXPECT_LE(paid, 100);
    EXPECT_EQ(paid % 5, 0);
    EXPECT_EQ(Store::GetInt("VARNEL_COINS"), 20 + paid);
    Step(1);
    EXPECT_EQ(LabelText("Canvas/GameOverUI/dailyRewardBtn/Text"), "6:0:0");
    EXPECT_FALSE(Screens()->dailyRewardBtn->interactable());
    // Greyed but opaque: the path behind does not show through the time.
    EXPECT_EQ(Screens()->dailyRewardBtn->graphic()->stateTint().a, 1);
    clock.Advance(1);
    Step(1);
    EXPECT_EQ(LabelText("Canvas/GameOverUI/dailyRewardBtn/Text"), "5:59:59");
    // The popup counts the coins out, then hides; leaving midway loses nothing.
    Seconds(0.6f);
    ASSERT_NE(Active("Canvas/RewardedCoins"), nullptr);
    Seconds(0.07f * 10);
    EXPECT_GT(std::stoi(LabelText("Canvas/RewardedCoins/coinTxt")), 5);
    EXPECT_EQ(Coins()->Coins(), 20 + paid);
    ASSERT_TRUE(Load("Mainmenu"));
    Step(2);
    EXPECT_EQ(Store::GetInt("VARNEL_COINS"), 20 + paid);
    // The stored time is the binary form of a local time: bit 63 set, so a negative decimal.
    const std::string stored = Store::GetString("VARNELGAMES_DAILY_REWARD_TIME");
    ASSERT_FALSE(stored.empty());
    EXPECT_EQ(stored[0], '-');
    DateTime next;
    ASSERT_TRUE(DateTime::TryParseBinary(stored, next));
    EXPECT_EQ((next - DateTime::Now()).ticks, 6 * TimeSpan::TicksPerHour - TimeSpan::TicksPerSecond);
}

TEST_F(PathRunnerTest, TheRewardLabelReadsTheRemainingTimeWithoutLeadingZeros) {
    TestClock clock;
    const DateTime now = DateTime::Now();
    struct Case {
        std::string stored;
        std::string label;
    };
    const Case cases[] = {
        {std::to_string(now.AddHours(5).AddMinutes(7).AddSeconds(9).ToBinary()), "5:7:9"},
        {std::to_string(now.AddSeconds(-1).ToBinary()), "领取"},
        {std::to_string(now.ToBinary()), "领取"},
        {"", "领取"},
        {"next tuesday", "领取"},  // unreadable: counts as now
        {"99999999999999999999", "领取"},
    };
    GameManager1::isRestart = true;
    LoadGameplay();
    Manager()->GameOver();
    Seconds(0.6f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        Store::SetString("VARNELGAMES_DAILY_REWARD_TIME", c.stored);
        Step(1);
        EXPECT_EQ(LabelText("Canvas/GameOverUI/dailyRewardBtn/Text"), c.label);
        EXPECT_EQ(Screens()->dailyRewardBtn->interactable(), c.label == "领取");
    }
}

// A stored time in each of its three forms, one hour ahead, reads one hour ahead in a zone eight
// hours east of UTC: a local mark (bit 63) and a UTC mark (bit 62) are converted, an unmarked time
// is taken as is.
TEST_F(PathRunnerTest, TheRewardTimeReadsTheSameInEveryStoredFormUnderATimeZone) {
    ZoneForTest zone("CST-8");  // a POSIX rule: needs no time-zone database on the machine
    const int64_t utc = DateTime(2026, 5, 1, 12, 0, 0, 0, DateTimeKind::Utc).Ticks();
    DateTime::SetClockForTests([utc] { return utc; });
    const DateTime localNow = DateTime::Now();
    ASSERT_EQ(localNow.Hour(), 20);  // the zone is in force
    const DateTime hourOn = localNow.AddHours(1);
    const struct {
        const char* form;
        int64_t binary;
    } cases[] = {
        {"local mark", hourOn.ToBinary()},
        {"UTC mark", DateTime(utc, DateTimeKind::Utc).AddHours(1).ToBinary()},
        {"no mark", DateTime(hourOn.Ticks(), DateTimeKind::Unspecified).ToBinary()},
    };
    GameManager1::isRestart = true;
    LoadGameplay();
    Manager()->GameOver();
    Seconds(0.6f);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        Store::SetString("VARNELGAMES_DAILY_REWARD_TIME", std::to_string(c.binary));
        Step(1);
        EXPECT_EQ(DailyRewardManager::Instance->TimeUntilNextReward().ticks, TimeSpan::TicksPerHour);
        EXPECT_EQ(LabelText("Canvas/GameOverUI/dailyRewardBtn/Text"), "1:0:0");
    }
    DateTime::ClearTestOverrides();
}

TEST_F(PathRunnerTest, RewardsAreMultiplesOfFiveFromFiftyToAHundred) {
    LoadGameplay();
    DailyRewardManager* r = DailyRewardManager::Instance.get();
    bool low = false, high = false;
    for (int i = 0; i < 400; ++i) {
        const int v = r->GetRandomReward();
        EXPECT_EQ(v % 5, 0);
        EXPECT_GE(v, 50);
        EXPECT_LE(v, 100);
        low = low || v == 50;
        high = high || v == 100;
    }
    EXPECT_TRUE(low && high);
}

// The share sends its text, two spaces and the store link as the message, the link, the subject as the
// chooser's title and the image path with its type (no path until a screenshot path is made).
TEST_F(PathRunnerTest, TheShareCarriesTextLinkSubjectAndImage) {
    Share::ResetForTests();
    WebLink::ResetForTests();
    LoadGameplay();
    ASSERT_TRUE(TapObject("Canvas/GameOverUI/ServicesGroup/ShareBtn"));
    ASSERT_EQ(Share::Requests().size(), 1u);
    const std::string url = ShareManager::Instance->AppUrl();
    ASSERT_FALSE(url.empty());
    {
        const ShareRequest& r = Share::Requests()[0];
        EXPECT_EQ(r.text, "Can you beat my score!!!  " + url);
        EXPECT_EQ(r.link, url);
        EXPECT_EQ(r.title, "Share Via");
        EXPECT_EQ(r.path, "");
        EXPECT_EQ(r.mime, "image/png");
    }
    ShareManager::Instance->CreateScreenshot();
    ShareManager::Instance->ShareScreenshotWithText();
    ASSERT_EQ(Share::Requests().size(), 2u);
    EXPECT_EQ(Share::Requests()[1].path, Paths::DataFile("screenshot.png"));
    EXPECT_EQ(Share::Requests()[1].kind, ShareRequest::Kind::Image);
    EXPECT_EQ(Share::Requests()[1].title, "Share Via");
    ASSERT_TRUE(TapObject("Canvas/GameOverUI/ServicesGroup/RateAppBtn"));
    ASSERT_EQ(WebLink::Opened().size(), 1u);
    EXPECT_EQ(WebLink::Opened()[0], url);
}

// One set of managers serves both scenes for the whole run: later copies remove themselves.
TEST_F(PathRunnerTest, TheManagersKeepTheirFirstCopyAcrossScenes) {
    LoadGameplay();
    ScoreManager* score = Scores();
    CoinManager* coins = Coins();
    CharacterManager1* chars = CharacterManager1::Instance.get();
    ASSERT_TRUE(Load("Character"));
    Step(2);
    EXPECT_EQ(Scores(), score);
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(CharacterManager1::Instance.get(), chars);
    EXPECT_EQ(GameObject::FindObjectsOfType<CoinManager>().size(), 1u);
    EXPECT_EQ(GameObject::FindObjectsOfType<CharacterManager1>().size(), 1u);
    LoadGameplay();
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(GameObject::FindObjectsOfType<SoundManager>().size(), 1u);
}

}  // namespace path_runner::test
