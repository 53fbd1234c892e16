// Stars and stored progress, the next-level chain, the tutorial and label, pause, the grid, and
// the ways back.
#include "games/glass-ball/GlassScript.h"
#include "games/glass-ball/LevelSelection.h"
#include "games/glass-ball/tests/GlassBallFixture.h"
#include "platform/core/Registrations.h"
#include "platform/core/Time.h"

namespace glass_ball::testing {

namespace {
// Relies on Find passing over inactive objects, so a hidden star reads as missing.
bool Shown(const std::string& path) { return GameObject::Find(path) != nullptr; }
int ShownStars(const char* kind) {
    int n = 0;
    for (int i = 0; i < 3; ++i)
        n += Shown("ButtonCanvas/LevelCompletePanel/Box/" + std::string(kind) + std::to_string(i));
    return n;
}
// Which star image each of the three places shows: 'Y' yellow, 'W' white, '.' none, '2' both.
std::string StarPlaces() {
    // ShownStars gives a number only; this also catches the right number in the wrong places. Two
    // earned stars must read "YYW", not "WYY".
    std::string places;
    for (int i = 0; i < 3; ++i) {
        const std::string at = "ButtonCanvas/LevelCompletePanel/Box/", n = std::to_string(i);
        const bool y = Shown(at + "YellowStar" + n), w = Shown(at + "WhiteStar" + n);
        places += y && w ? '2' : y ? 'Y' : w ? 'W' : '.';
    }
    return places;
}
}  // namespace

// Wins a level without playing it: the queue is cut to a chosen length and the break triggers are
// called directly, so a test can pick its star result.
class GlassBallFlowTest : public GlassBallTest {
protected:
    // Leaves that many balls in the queue, breaks every glass and waits for the panel.
    void WinLeaving(int ballsLeft) {
        // The count must be set before the glasses break, since the balls still queued decide the
        // stars. A level that starts with four balls loses none for 4 and all of them for 0.
        BallManager* b = bm();
        while (static_cast<int>(b->balls.size()) > ballsLeft) b->balls.erase(b->balls.begin());
        // Glasses are numbered from 1, and the first number without a trigger ends the loop. Going
        // by number means it does not matter whether a broken glass can still be found.
        for (int i = 1; GameObject* g = GameObject::Find("Glass" + std::to_string(i) + "/Holder/BreakTrigger"); ++i)
            g->GetComponent<GlassScript>()->Break();
        // The win effects come 2 s after the last break and the panel 1 s after those, so 3.2 s
        // leaves a small margin.
        Seconds(3.2f);
    }
    // A scene of another game (the water-glass menu is not built with this one in these tests).
    void RegisterStub(const std::string& scene) {
        // Several tests ask for the same stub, so a scene that already exists is left as it is.
        if (SceneManager::Exists(scene)) return;
        // The stub is registered under a module name of its own; the former name is put back so
        // that later registrations do not land under the tests' name.
        const std::string owner = Registrations::currentModule();
        Registrations::SetModule("glass-ball-tests");
        SceneManager::Register(scene, [] { GameObject::Create("Stub"); });
        Registrations::SetModule(owner);
    }
};

TEST_F(GlassBallFlowTest, StarsFollowTheBallsLeftAndOnlyRise) {
    // The panel shows this win, the store the best one: with 2 stored and 1 ball left, the panel
    // has one yellow and two white stars while the store stays at 2. An empty queue still writes 0
    // when nothing was stored. Four balls left is a case apart, with no star images and no write.
    struct Case {
        int stored;  // -1: none
        int ballsLeft;
        int expectStored;  // -1: still none
        int yellow, white;
    } cases[] = {
        {-1, 0, 0, 0, 3}, {-1, 1, 1, 1, 2}, {-1, 2, 2, 2, 1}, {-1, 3, 3, 3, 0}, {-1, 4, -1, 0, 0}, {2, 0, 2, 0, 3},
        {2, 1, 2, 1, 2},  {2, 2, 2, 2, 1},  {2, 3, 3, 3, 0},  {2, 4, 2, 0, 0},  {3, 1, 3, 1, 2},   {0, 2, 2, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "stored " << c.stored << ", balls left " << c.ballsLeft);
        // Without this, the best count of one case would carry over into the next.
        Store::DeleteAll();
        // Keys are numbered one below the scene: level 1 is scene 1001 and stores under 1000.
        if (c.stored >= 0) Store::SetInt("Star1000", c.stored);
        ASSERT_TRUE(Open(1));
        WinLeaving(c.ballsLeft);
        ASSERT_TRUE(Completed());
        // The win is stored in every case, also with four balls left, where no stars are.
        EXPECT_EQ(Store::GetInt("Level-1000", 0), 1);
        // Asks for the key itself, because a read with a default cannot tell a missing count from
        // a stored value equal to that default.
        if (c.expectStored < 0) EXPECT_FALSE(Store::HasKey("Star1000"));
        else EXPECT_EQ(Store::GetInt("Star1000", -1), c.expectStored);
        EXPECT_EQ(ShownStars("YellowStar"), c.yellow);
        EXPECT_EQ(ShownStars("WhiteStar"), c.white);
        // Earned stars fill the first places, empty ones the last.
        EXPECT_EQ(StarPlaces(),
                  c.yellow + c.white == 0 ? "..." : std::string(c.yellow, 'Y') + std::string(c.white, 'W'));
        EXPECT_TRUE(HasText("关卡-1"));
    }
}

TEST_F(GlassBallFlowTest, NextFollowsTheChainAndTheLastLevelOpensTheGrid) {
    ASSERT_TRUE(Open(5));
    // Next works from the current scene, so no win is needed first.
    canvas()->Next();
    Step();
    EXPECT_EQ(SceneManager::GetActiveScene().name, "1006");
    const int last = content::LevelCount();
    // Pins the count: the level opened next must be scene 1099, the end of the chain, where Next
    // turns to the grid instead of a scene 1100.
    ASSERT_EQ(last, 99);
    ASSERT_TRUE(Open(last));
    canvas()->Next();
    Step();
    EXPECT_EQ(SceneManager::GetActiveScene().name, "LevelSelection");
    // From the level-complete panel's button.
    ASSERT_TRUE(Open(2));
    // The button sits on the complete panel, so this part needs a real win before the tap.
    WinLeaving(2);
    ASSERT_TRUE(TapObject("ButtonCanvas/LevelCompletePanel/Box/Next"));
    Step();
    EXPECT_EQ(SceneManager::GetActiveScene().name, "1003");
}

// The level-complete panel names the level just won, in its own label.
TEST_F(GlassBallFlowTest, TheCompletePanelNamesTheLevelWon) {
    // Two levels, so that a label with a fixed text cannot pass.
    for (int level : {7, 42}) {
        ASSERT_TRUE(Open(level));
        WinLeaving(2);
        ASSERT_TRUE(Completed());
        GameObject* label = Active("ButtonCanvas/LevelCompletePanel/LevelTxt");
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->GetComponent<Text>()->text, "关卡-" + std::to_string(level));
        EXPECT_FALSE(Active("ButtonCanvas/InGamePanel"));
    }
}

TEST_F(GlassBallFlowTest, TheTutorialShowsInTheFirstThreeLevelsOnlyAndTheLabelNamesTheLevel) {
    // 3 and 4 are the two sides of the tutorial's limit, and 99 is the last level.
    for (int level : {1, 2, 3, 4, 7, 99}) {
        SCOPED_TRACE(level);
        // Load instead of Open, which would tap the tutorial away before it is checked.
        ASSERT_TRUE(Load(std::to_string(1000 + level)));
        Step();
        EXPECT_EQ(Active("ButtonCanvas/Tut") != nullptr, level <= 3);
        EXPECT_EQ(canvas()->levelTxtIngame->text, "关卡-" + std::to_string(level));
        EXPECT_TRUE(Active("ButtonCanvas/InGamePanel"));
        EXPECT_FALSE(Active("ButtonCanvas/pausePanel"));
        EXPECT_FALSE(Active("ButtonCanvas/LevelCompletePanel"));
    }
    EXPECT_TRUE(HasText("关卡-99"));
    ASSERT_TRUE(Load("1007"));
    Step();
    EXPECT_TRUE(HasText("关卡-7"));
    ASSERT_TRUE(Open(1));
    EXPECT_FALSE(Active("ButtonCanvas/Tut"));  // a tap closes it
}

TEST_F(GlassBallFlowTest, PauseFreezesTimeAndTheBallsAndEveryWayOutRestoresTheScale) {
    RegisterStub("game1MainMenu");
    struct Exit {
        const char* button;  // empty: the back key
        const char* scene;
    } exits[] = {
        {"Restart", "1004"},
        {"Home", "Menu2"},
        {"Levels", "LevelSelection"},
        {"", "LevelSelection"},
    };
    for (const Exit& e : exits) {
        SCOPED_TRACE(e.button);
        ASSERT_TRUE(Open(4));
        Step();
        ASSERT_TRUE(TapObject("ButtonCanvas/InGamePanel/pauseBtn"));
        Step();
        EXPECT_TRUE(Active("ButtonCanvas/pausePanel"));
        EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
        EXPECT_FALSE(bm()->enabled());
        // The back key goes through the level's row in Module.cpp, which sets the scale to 1
        // itself before it loads the grid.
        if (*e.button) ASSERT_TRUE(TapObject(std::string("ButtonCanvas/pausePanel/Box/") + e.button));
        else Back();
        Step(2);
        EXPECT_EQ(SceneManager::GetActiveScene().name, e.scene);
        EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    }
    // Resume gives the balls back.
    ASSERT_TRUE(Open(4));
    // Both calls are made directly with no step between them, so the checks below also prove that
    // resuming takes effect at once, without waiting for a frame.
    canvas()->pauseBtn();
    canvas()->ClosePausepanel();
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_TRUE(bm()->enabled());
    EXPECT_FALSE(Active("ButtonCanvas/pausePanel"));
    // A level opened while the scale was left at 0 by someone else starts at 1.
    Time::setTimeScale(0);
    ASSERT_TRUE(Open(4));
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(GlassBallFlowTest, AFrozenTimeScaleStaysInsideTheGame) {
    // Whatever way a paused level is left for another game, that game starts at the scale in force
    // when the player came in.
    RegisterStub("game1MainMenu");
    // Starts in the other game, since the scale expected at the end is the one in force on entry.
    ASSERT_TRUE(Load("game1MainMenu"));
    Step();
    SceneManager::LoadScene("LevelSelection");
    Step();
    ASSERT_TRUE(TapObject("Canvas/Viewport/Grid/4"));
    Step();
    ASSERT_EQ(SceneManager::GetActiveScene().name, "1004");
    canvas()->pauseBtn();
    ASSERT_FLOAT_EQ(Time::timeScale(), 0.0f);
    // Loads the scene directly, past the pause panel's buttons and the back row, so none of them
    // can be what restores the scale.
    SceneManager::LoadScene("game1MainMenu");
    Step();
    ASSERT_EQ(SceneManager::GetActiveScene().name, "game1MainMenu");
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(GlassBallFlowTest, TheGridShowsEveryLevelOpenWithItsStoredStars) {
    // Button N reads the keys numbered 999 + N, so button 1 goes with Level-1000 and button 99
    // with Level-1098. A win without a star key shows three slots and no stars, as on button 4. In
    // the last fixture, button 5 has stars but no win and button 7 a win flag of 2, so both stay
    // empty; button 6 is won with a count of 9, which shows its slots but no stars.
    struct Fixture {
        const char* name;
        std::vector<std::pair<std::string, int>> stored;
        std::vector<std::tuple<std::string, int, int>> expect;  // button, slots, stars
    } fixtures[] = {
        {"fresh", {}, {{"1", 0, 0}, {"50", 0, 0}, {"99", 0, 0}}},
        {"won levels",
         {{"Level-1000", 1},
          {"Star1000", 3},
          {"Level-1001", 1},
          {"Star1001", 2},
          {"Level-1002", 1},
          {"Star1002", 1},
          {"Level-1003", 1},
          {"Level-1098", 1},
          {"Star1098", 3}},
         {{"1", 3, 3}, {"2", 3, 2}, {"3", 3, 1}, {"4", 3, 0}, {"5", 0, 0}, {"99", 3, 3}}},
        {"stars without a win, a stray value",
         {{"Star1004", 3}, {"Level-1005", 1}, {"Star1005", 9}, {"Level-1006", 2}},
         {{"5", 0, 0}, {"6", 3, 0}, {"7", 0, 0}}},
    };
    for (const Fixture& f : fixtures) {
        SCOPED_TRACE(f.name);
        Store::DeleteAll();
        // The store must be filled before the load, because the grid reads it once, in Start.
        for (auto& [k, v] : f.stored) Store::SetInt(k, v);
        ASSERT_TRUE(Load("LevelSelection"));
        Step();
        for (auto& [button, slots, stars] : f.expect) {
            const std::string path = "Canvas/Viewport/Grid/" + button;
            ASSERT_NE(GameObject::Find(path), nullptr) << button;
            int shownSlots = 0, shownStars = 0;
            for (int i = 0; i < 3; ++i) {
                shownSlots += GameObject::Find(path + "/Slots/S" + std::to_string(i)) != nullptr;
                shownStars += GameObject::Find(path + "/Stars/S" + std::to_string(i)) != nullptr;
            }
            EXPECT_EQ(shownSlots, slots) << button;
            EXPECT_EQ(shownStars, stars) << button;
            EXPECT_EQ(GameObject::Find(path)->GetComponent<Image>()->color, Color::white()) << button;
            // Holds for unwon levels too: progress changes the stars, not what can be opened.
            EXPECT_TRUE(GameObject::Find(path)->GetComponent<Button>()->interactable()) << button;
        }
    }
    EXPECT_EQ(GameObject::Find("Canvas/Viewport/Grid/37/Text")->GetComponent<Text>()->text, "37");
}

TEST_F(GlassBallFlowTest, AGridButtonOpensItsLevelAndBackLeavesTheGame) {
    RegisterStub("game1MainMenu");
    ASSERT_TRUE(Load("LevelSelection"));
    Step();
    ASSERT_TRUE(TapObject("Canvas/Viewport/Grid/1"));
    Step();
    EXPECT_EQ(SceneManager::GetActiveScene().name, "1001");
    // A scrolled-to button opens its own level.
    ASSERT_TRUE(Load("LevelSelection"));
    Step();
    auto* scroll = GameObject::Find("Canvas/Viewport")->GetComponent<ScrollRect>();
    scroll->setVerticalNormalizedPosition(1);
    Step();
    ASSERT_TRUE(TapObject("Canvas/Viewport/Grid/98"));
    Step();
    EXPECT_EQ(SceneManager::GetActiveScene().name, "1098");
    // Back: level -> grid (back key), grid -> the water-glass menu (button and back key), the keeper gone.
    Back();
    Step();
    EXPECT_EQ(SceneManager::GetActiveScene().name, "LevelSelection");
    // Checked before leaving as well, so that the null afterwards shows that the exit removed the
    // keeper.
    ASSERT_NE(AdMobManager::AdMobInstance(), nullptr);
    ASSERT_TRUE(TapObject("Canvas/OnBackButton"));
    Step();
    EXPECT_EQ(SceneManager::GetActiveScene().name, "game1MainMenu");
    EXPECT_EQ(AdMobManager::AdMobInstance(), nullptr);
    // A second visit for the back key, which takes the row in Module.cpp and not OnBackButton;
    // both must end in the same state.
    ASSERT_TRUE(Load("LevelSelection"));
    Step();
    ASSERT_NE(AdMobManager::AdMobInstance(), nullptr);
    Back();
    Step();
    EXPECT_EQ(SceneManager::GetActiveScene().name, "game1MainMenu");
    EXPECT_EQ(AdMobManager::AdMobInstance(), nullptr);
    // The title has no back row; its play button opens the grid.
    ASSERT_TRUE(Load("Menu2"));
    Step();
    Back();
    Step();
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Menu2");
    ASSERT_TRUE(TapObject("Canvas/PlayBtn"));
    Step();
    EXPECT_EQ(SceneManager::GetActiveScene().name, "LevelSelection");
}

TEST_F(GlassBallFlowTest, ABadButtonNameOpensNothing) {
    ASSERT_TRUE(Load("LevelSelection"));
    Step();
    GameObject* b = GameObject::Find("Canvas/Viewport/Grid/3");
    // None of these may count as a level number. "3a" shows that a leading digit is not enough:
    // the whole name has to be a number.
    for (const char* name : {"x3", "", "3a"}) {
        b->setName(name);
        // LevelButtonClick takes the clicked object from the event system's selection, so it is
        // set by hand here. The pointer is kept from before the loop because the path ending in
        // "3" no longer fits once the button is renamed.
        EventSystem::current()->SetSelectedGameObject(b);
        GameObject::FindObjectOfType<LevelSelection>()->LevelButtonClick();
        Step();
        EXPECT_EQ(SceneManager::GetActiveScene().name, "LevelSelection") << name;
    }
}

}  // namespace glass_ball::testing
