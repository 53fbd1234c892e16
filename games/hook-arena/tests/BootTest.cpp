// The boot object and its named rewards, the finish panel's buttons, the analytics records, and the
// small components.
#include "games/hook-arena/ButtonZfix.h"
#include "games/hook-arena/Metrica.h"
#include "games/hook-arena/ads_go.h"
#include "games/hook-arena/rewardedWindow.h"
#include "games/hook-arena/tests/HookFixture.h"
#include "games/hook-arena/translateLanguages.h"
#include "platform/services/Services.h"

namespace hook_arena::test {

namespace {
class BootTest : public HookTest {
protected:
    static ads_go* ads() {
        GameObject* go = GameObject::Find("ADS");
        return go ? go->GetComponent<ads_go>() : nullptr;
    }
    // From the entry scene to the menu, as the hub button does it.
    void Boot() {
        ASSERT_TRUE(Load("HookEntry"));
        Step();
        Seconds(2.1f);
        ASSERT_EQ(SceneManager::GetActiveScene().name, "menu");
    }
};
}  // namespace

TEST_F(BootTest, TheEntryOpensTheMenuOnceAndASecondCopyGivesWay) {
    ASSERT_TRUE(Load("HookEntry"));
    Step();
    EXPECT_TRUE(HasText("钩子大战"));
    Seconds(1.9f);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "HookEntry");
    Seconds(0.3f);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "menu");
    EXPECT_TRUE(host().HasCall("get_UI_Type"));
    ASSERT_NE(ads(), nullptr);
    EXPECT_EQ(ads()->loads, 1);
    ASSERT_NE(Metrica::Find(), nullptr);

    // Back in the entry scene while the first boot object lives: the new copy destroys itself and
    // nothing opens the menu again.
    ASSERT_TRUE(Load("HookEntry"));
    Step();
    Seconds(2.5f);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "HookEntry");
    EXPECT_EQ(GameObject::FindObjectsOfType<ads_go>().size(), 1u);
    EXPECT_EQ(GameObject::FindObjectsOfType<Metrica>().size(), 1u);
    ads()->LoadMenu();  // loads once per boot object
    Step();
    EXPECT_EQ(SceneManager::GetActiveScene().name, "HookEntry");
}

TEST_F(BootTest, RewardTextsGrantGoldOrNothing) {
    Store::SetInt("firstStart", 1);
    Store::SetInt("Gold", 0);
    Boot();
    struct Case {
        const char* param;
        int gold;
    };
    for (const Case& c : {Case{"300coins", 300}, Case{"500coins", 0}, Case{"", 0}, Case{"X3", 0}}) {
        SCOPED_TRACE(c.param);
        const int before = Store::GetInt("Gold");
        ads()->ShowRewarded(c.param);
        EXPECT_EQ(Store::GetInt("Gold") - before, c.gold);
        EXPECT_EQ(ads()->paramReward, "0");
        EXPECT_EQ(ads()->gameTimer, 0);
    }
    // The host's "open" answer sends "500coins": it pays nothing.
    HostAnswer("GetOpenCallback", "true");
    Step();
    EXPECT_EQ(Store::GetInt("Gold"), 300);
}

TEST_F(BootTest, TripleGoldPaysTwiceTheShownGoldAndOpensTheMenu) {
    struct Case {
        const char* shown;
        int paid;
    };
    Store::SetInt("firstStart", 1);
    shell::GlobalValue::SetVideoAppear(1);
    Boot();  // the boot object lives on through the rounds below
    for (const Case& c : {Case{"100", 200}, Case{"120", 240}, Case{"abc", 0}, Case{"", 0}}) {
        SCOPED_TRACE(std::string("shown ") + c.shown);
        Store::SetInt("Gold", 5);
        ASSERT_TRUE(Load("game"));
        Step();
        shell::Service_hook::reviveCount = 49;  // no extra-minute offer first
        manager()->gameTimer = 0.05f;
        Step(5);
        ASSERT_TRUE(manager()->finished);
        SetTextOf("t_goldEarn", c.shown);
        shell::Service_hook::reviveCount = 99;
        ASSERT_TRUE(TapObject("Canvas/finishedPanal/ButtonRestart"));
        EXPECT_EQ(shell::Service_hook::reviveCount, 0);
        EXPECT_TRUE(host().HasCall("show_Inter_Video_Ad", "32"));
        HostAnswer("GetVideoCallback", "true");
        Step(2);
        EXPECT_EQ(Store::GetInt("Gold"), 5 + c.paid);
        EXPECT_EQ(SceneManager::GetActiveScene().name, "menu");
    }
}

TEST_F(BootTest, TheMenuButtonRecordsTheRoundAndLoadsTheMenuWithOrWithoutAnalytics) {
    Boot();
    ASSERT_TRUE(Load("game"));
    Step();
    Metrica* m = Metrica::Find();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->lastEvent, "level_start");
    EXPECT_EQ(std::get<std::string>(m->lastParams.at("level_name")), "01_summer");
    manager()->SetNewScore(0, nullptr, false);
    manager()->gameTimer = 0.05f;
    Seconds(1.0f);
    ASSERT_TRUE(TapObject("Canvas/finishedPanal/ButtonMenu"));
    Step();
    EXPECT_EQ(SceneManager::GetActiveScene().name, "menu");
    EXPECT_EQ(m->lastEvent, "level_finish");
    EXPECT_EQ(std::get<std::string>(m->lastParams.at("result")), "win");
    EXPECT_EQ(std::get<int>(m->lastParams.at("progress")), 100);
    EXPECT_EQ(std::get<int>(m->lastParams.at("time")), 1);
    EXPECT_EQ(std::get<int>(m->lastParams.at("continue")), 0);

    // Leaving to the hub takes the boot object and the recorder along.
    ASSERT_TRUE(TapObject("Canvas/MainMenu/moreBtn"));
    Step();
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Mainmenu");
    EXPECT_EQ(GameObject::Find("ADS"), nullptr);
    EXPECT_EQ(Metrica::Find(), nullptr);

    // Without the recorder the menu button still goes home.
    ASSERT_TRUE(Load("game"));
    Step();
    manager()->gameTimer = 0.05f;
    Step(5);
    ASSERT_TRUE(TapObject("Canvas/finishedPanal/ButtonMenu"));
    Step();
    EXPECT_EQ(SceneManager::GetActiveScene().name, "menu");
}

TEST_F(BootTest, TheArenaSetsOnlyTheTimeScaleAndTheHubGetsItsValuesBack) {
    Time::setTimeScale(0.5f);
    Time::setFixedDeltaTime(0.01f);
    ASSERT_TRUE(Load("Mainmenu"));
    Step();
    ASSERT_TRUE(TapObject("Canvas/toMore"));
    Step();
    ASSERT_TRUE(TapObject("Canvas/game6/HookArena"));
    Step(2);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "HookEntry");
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.01f);  // inherited, not set
    Seconds(2.2f);
    ASSERT_EQ(SceneManager::GetActiveScene().name, "menu");
    menu()->ButtonMore();
    Step(2);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Mainmenu");
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);
}

TEST_F(BootTest, SmallComponents) {
    ASSERT_TRUE(Load("menu"));
    Step();
    // The play button pulses between its scale and the factor above it.
    auto* pulse = GameObject::Find("Canvas/MainMenu/ButtonPlay")->GetComponent<ButtonZfix>();
    float lo = 9, hi = 0;
    for (int i = 0; i < 600; ++i) {
        Step();
        lo = std::min(lo, pulse->sc);
        hi = std::max(hi, pulse->sc);
    }
    EXPECT_NEAR(lo, 1.0f, 0.02f);
    EXPECT_NEAR(hi, 1.08f, 0.02f);

    // Labels follow the device language where a text is given; others keep the scene's text.
    for (const auto& [lang, want] :
         std::vector<std::pair<std::string, std::string>>{{"ru", "Б*В"}, {"fr", "F"}, {"de", "原"}, {"vi", ""}}) {
        SCOPED_TRACE(lang);
        Device::SetLanguage(lang);
        GameObject* go = GameObject::CreateWith<RectTransform>("label", GameObject::Find("Canvas")->transform());
        go->AddComponent<Text>()->text = "原";
        auto* t = go->AddComponent<translateLanguages>();
        t->rus = "Б*В";
        t->France = std::string("F");
        t->Awake();
        std::string expect = want.empty() ? "原" : want;
        for (char& ch : expect)
            if (ch == '*') ch = '\n';
        EXPECT_EQ(go->GetComponent<Text>()->text, expect);
    }
}

}  // namespace hook_arena::test
