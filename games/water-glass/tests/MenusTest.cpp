// The menu, the grid, level buttons, the hint, the music, the time-out and the back key.
#include "games/water-glass/ButtonManager.h"
#include "games/water-glass/DynamicParticle.h"
#include "games/water-glass/bgm.h"
#include "games/water-glass/qqq.h"
#include "games/water-glass/tests/WaterGlassFixture.h"
#include "platform/audio/Audio.h"
#include "platform/headless/FrameRaster.h"
#include "platform/headless/ScriptUi.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/render/Graphics.h"
#include "platform/render/SpriteRenderer.h"
#include "shell/GlobalValue.h"

namespace water_glass::testing {

namespace {
Button* GridButton(const std::string& n) {
    GameObject* g = GameObject::Find("Canvas/Viewport/Grid/" + n);
    return g ? g->GetComponent<Button>() : nullptr;
}
float LabelAlpha(const std::string& n) {
    GameObject* g = GameObject::Find("Canvas/Viewport/Grid/" + n + "/Text");
    return g ? g->GetComponent<Text>()->color.a : -1;
}
// Looks up S0 to S2 by path and counts the ones that Find returns, so a tile that does not exist
// gives 0, like a tile without stars.
int StarsShown(const std::string& n) {
    int shown = 0;
    for (int s = 0; s < 3; ++s)
        if (GameObject::Find("Canvas/Viewport/Grid/" + n + "/Stars/S" + std::to_string(s))) ++shown;
    return shown;
}
}  // namespace

// A tile's state comes from two keys: the level's own number opens it, and Star plus the number
// gives its stars. Level 1 is open with nothing stored. In the second case the win of level 3 has
// left key 4, so 4 is open without stars and 5 is locked; in the third, a star value of 7 shows
// none.
TEST_F(WaterGlassTest, GridShowsOpenLevelsAndTheStarsOfTheLatestWin) {
    struct Fixture {
        const char* name;
        std::vector<std::pair<std::string, int>> stored;
        std::vector<std::pair<std::string, bool>> open;
        std::vector<std::pair<std::string, int>> stars;
    } fixtures[] = {
        {"fresh install", {}, {{"1", true}, {"2", false}, {"150", false}}, {{"1", 0}}},
        {"level 3 won with 2 stars",
         {{"2", 1}, {"3", 1}, {"4", 1}, {"Star1", 3}, {"Star2", 1}, {"Star3", 2}},
         {{"1", true}, {"3", true}, {"4", true}, {"5", false}},
         {{"1", 3}, {"2", 1}, {"3", 2}, {"4", 0}}},
        {"a stray star value leaves them", {{"2", 1}, {"Star2", 7}}, {{"2", true}}, {{"2", 0}}},
    };
    for (const Fixture& f : fixtures) {
        SCOPED_TRACE(f.name);
        Store::DeleteAll();
        for (auto& [k, v] : f.stored) Store::SetInt(k, v);
        ASSERT_TRUE(Load("LevelMenu"));
        Step(2);
        for (auto& [n, open] : f.open) {
            ASSERT_NE(GridButton(n), nullptr) << n;
            EXPECT_EQ(GridButton(n)->interactable(), open) << n;
            EXPECT_FLOAT_EQ(LabelAlpha(n), open ? 1.0f : 0.5f) << n;
        }
        for (auto& [n, stars] : f.stars) EXPECT_EQ(StarsShown(n), stars) << n;
    }
}

// The test stores key 2 and not key 3, so level 3 is locked. Its tap comes first, while the grid
// is still loaded: the tap on 2 leaves this scene.
TEST_F(WaterGlassTest, AnOpenGridButtonOpensItsLevelALockedOneDoesNot) {
    Store::SetInt("2", 1);
    ASSERT_TRUE(Load("LevelMenu"));
    Step(2);
    ASSERT_TRUE(TapObject("Canvas/Viewport/Grid/3"));
    Step();
    EXPECT_EQ(SceneManager::GetActiveScene().name, "LevelMenu");
    ASSERT_TRUE(TapObject("Canvas/Viewport/Grid/2"));
    Step();
    EXPECT_EQ(SceneManager::GetActiveScene().name, "2");
    EXPECT_TRUE(HasText("关 卡  2"));
}

TEST_F(WaterGlassTest, TheGridScrollsToTheLastLevels) {
    for (int n = 2; n <= 150; ++n) Store::SetInt(std::to_string(n), 1);
    ASSERT_TRUE(Load("LevelMenu"));
    Step(2);
    EXPECT_TRUE(HasText("1"));
    EXPECT_FALSE(HasText("150"));  // clipped below the viewport
    // Screen y grows upwards, so each drag moves the finger 700 px up and brings lower rows into
    // view.
    for (int i = 0; i < 5; ++i) runner().Drag({360, 300}, {360, 1000}, 0.3f);
    Step();
    EXPECT_TRUE(HasText("150"));
    EXPECT_EQ(SceneManager::GetActiveScene().name, "LevelMenu");  // the drags opened nothing
    ASSERT_TRUE(TapObject("Canvas/Viewport/Grid/150"));
    Step();
    EXPECT_EQ(SceneManager::GetActiveScene().name, "150");
}

TEST_F(WaterGlassTest, NextLevelGoesOnUpTo150ThenToTheGrid) {
    struct Case {
        const char* from;
        const char* to;
    } cases[] = {{"1", "2"}, {"149", "150"}, {"150", "LevelMenu"}};
    for (const Case& c : cases) {
        ASSERT_TRUE(Load(c.from));
        Step(2);
        GameObject::Find("Canvas/Buttons")->GetComponent<ButtonManager>()->NextLevel();
        Step();
        EXPECT_EQ(SceneManager::GetActiveScene().name, c.to) << c.from;
    }
}

TEST_F(WaterGlassTest, HintsShowInLevelOneAndAtOnceOnAHintRequest) {
    ASSERT_TRUE(Load("1"));
    Step(2);
    EXPECT_NE(Active("HintLine"), nullptr);
    ASSERT_TRUE(Load("5"));
    Step(2);
    EXPECT_EQ(Active("HintLine"), nullptr);
    ASSERT_TRUE(TapObject("Canvas/Hint"));
    EXPECT_NE(Active("HintLine"), nullptr);  // without waiting for the video
    EXPECT_TRUE(host().HasCall("show_Inter_Video_Ad", "21"));
    EXPECT_EQ(gm()->clickCont, 0);  // the press was the button's
    // A false answer leaves the hint up and stores nothing; Char8 is written after the second
    // request, whose answer is true.
    HostAnswer("GetVideoCallback", "false");
    Step();
    EXPECT_FALSE(Store::HasKey("Char8"));
    EXPECT_NE(Active("HintLine"), nullptr);
    ASSERT_TRUE(TapObject("Canvas/Hint"));
    HostAnswer("GetVideoCallback", "true");
    Step();
    EXPECT_EQ(Store::GetInt("Char8", 0), 1);
}

TEST_F(WaterGlassTest, AnUnwonLevelCountsDownAndReloads) {
    ASSERT_TRUE(Load("6"));
    Step(2);
    Tap(360, 900);  // starts the level with no line: the water misses the glass
    // A Ref reads as unset once its object is destroyed, which tells a reload apart from the same
    // level still running.
    Ref<GameManager2> first = gm();
    // The extra half second places the checks in the middle of each number's second: 3 is read
    // about 7.5 s after the tap, 2 at 8.5 s and 1 at 9.5 s.
    Seconds(2 + 5 + 0.5f);
    // The countdown label itself shows each second in turn.
    for (const char* shown : {"3", "2", "1"}) {
        GameObject* label = Active("Canvas/TimeOut");
        ASSERT_NE(label, nullptr) << shown;
        EXPECT_EQ(label->GetComponent<Text>()->text, shown);
        EXPECT_TRUE(HasText(shown));
        Seconds(1);
    }
    // Both halves are needed: the old manager has to be gone and the reloaded scene's one present
    // before gm() is read below.
    ASSERT_TRUE(StepUntil([&] { return !first && gm(); }, 120));
    EXPECT_EQ(SceneManager::GetActiveScene().name, "6");
    EXPECT_EQ(gm()->clickCont, 0);
}

TEST_F(WaterGlassTest, AWinDuringTheCountdownPreventsTheReload) {
    ASSERT_TRUE(Load("6"));
    Step(2);
    Tap(360, 900);
    Seconds(2 + 5 + 1);
    // Without this the test could pass with no countdown running at all.
    ASSERT_GE(gm()->relifeTimer, 0);
    Ref<GameManager2> first = gm();
    for (int i = 0; i < 71; ++i)
        fill()->OnTriggerEnter2D(
            DynamicParticle::Spawn({-2.5f, 2}, {0, 0}, 3, DynamicParticle::WATER, nullptr)->GetComponent<Collider2D>());
    // By the labels' timing about 2 s of the countdown remain, so 3 s would take in the reload if
    // the win had not stopped it, and also the panel, which opens 2 s after the win.
    Seconds(3);
    EXPECT_TRUE(first);
    EXPECT_EQ(gm(), first.get());
    EXPECT_NE(Active("Canvas/LevComp"), nullptr);
    EXPECT_EQ(Active("Canvas/TimeOut"), nullptr);
}

// The Ref taken in the menu follows one object through the scene changes. Going back to the menu
// loads its scene again, and a copy made there has to give way to the stored one. Leaving for the
// hub destroys the music, so the Ref and the static handle both read as unset and the next visit
// can store and play a new copy.
TEST_F(WaterGlassTest, TheMusicPlaysFromTheMenuToTheLevelsAndAgainAfterTheHub) {
    ASSERT_TRUE(Load("game1MainMenu"));
    Step(2);
    Ref<GameObject> music = bgm::_bgmInstance.get();
    ASSERT_TRUE(music);
    EXPECT_TRUE(music->GetComponent<AudioSource>()->isPlaying());
    ASSERT_TRUE(TapObject("Canvas/Play"));
    Step(2);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "LevelMenu");
    ASSERT_TRUE(TapObject("Canvas/Viewport/Grid/1"));
    Step(2);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "1");
    EXPECT_EQ(bgm::_bgmInstance.get(), music.get());  // one music object all the way
    EXPECT_EQ(GameObject::FindObjectsOfType<bgm>().size(), 1u);
    ASSERT_TRUE(TapObject("Canvas/Home"));
    Step(2);
    ASSERT_TRUE(TapObject("Canvas/Back"));
    Step(2);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "game1MainMenu");
    ASSERT_TRUE(TapObject("Canvas/BackM"));
    Step(2);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Mainmenu");
    EXPECT_FALSE(music);
    EXPECT_FALSE(bgm::_bgmInstance);
    ASSERT_TRUE(Load("game1MainMenu"));
    Step(2);
    ASSERT_TRUE(bgm::_bgmInstance);
    EXPECT_TRUE(bgm::_bgmInstance->GetComponent<AudioSource>()->isPlaying());
}

// Level 1 expects to end in the scene it started from; the other rows go one step up. The menu has
// to stay the last case, since the check after the loop looks at the handle that its row has
// cleared.
TEST_F(WaterGlassTest, TheBackKeyFollowsTheGamesRows) {
    struct Case {
        const char* from;
        const char* to;
    } cases[] = {{"1", "1"},
                 {"2", "LevelMenu"},
                 {"150", "LevelMenu"},
                 {"LevelMenu", "game1MainMenu"},
                 {"game1MainMenu", "Mainmenu"}};
    for (const Case& c : cases) {
        ASSERT_TRUE(Load(c.from));
        Step(2);
        Back();
        Step();
        EXPECT_EQ(SceneManager::GetActiveScene().name, c.to) << c.from;
    }
    EXPECT_FALSE(bgm::_bgmInstance);  // the menu's row destroyed the music
}

// The time scale is global and outlives a scene load, so a pause left at 0 would freeze this game.
// The game is loaded once before the pause, so a reset that ran only on the first load would fail
// here.
TEST_F(WaterGlassTest, GameTimeIsBackAtOneWhenAnotherGamesPauseIsLeft) {
    ASSERT_TRUE(Load("game1MainMenu"));
    Step();
    ASSERT_TRUE(Load("Mainmenu"));  // another module's scene, paused there
    Time::setTimeScale(0);
    Step();
    ASSERT_TRUE(Load("game1MainMenu"));
    Step();
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(WaterGlassTest, TheMenuGlassFillsAtItsFiftiethDrop) {
    ASSERT_TRUE(Load("game1MainMenu"));
    auto* glass = GameObject::Find("Glass/GlassFill")->GetComponent<qqq>();
    auto* face = GameObject::Find("Glass/Face")->GetComponent<SpriteRenderer>();
    ASSERT_TRUE(StepUntil([&] { return glass->trigCont >= 1; }, 60 * 5));
    // The face checked next belongs to the range from 1 to 49 drops, so the 50th must not have
    // come in yet.
    ASSERT_LT(glass->trigCont, 50);
    EXPECT_EQ(face->sprite(), "water-glass/glass-surprise");
    ASSERT_TRUE(StepUntil([&] { return glass->trigCont >= 50; }, 60 * 5));
    EXPECT_EQ(face->sprite(), "water-glass/glass-jovel");
}

// A locked tile shows a padlock where an open tile shows its stars; the stars are five-pointed, not
// plain discs: gold at the middle, the tile's own colour between two points where a disc would be gold.
TEST_F(WaterGlassTest, LockedTilesShowAPadlockAndStarsAreStars) {
    for (int on : {0, 1}) {
        SCOPED_TRACE(::testing::Message() << "switches " << on);
        Store::DeleteAll();
        shell::GlobalValue::SetVideoAppear(on);
        shell::GlobalValue::SetCommentAppear(on);
        Store::SetInt("2", 1);
        Store::SetInt("Star1", 3);
        ASSERT_TRUE(Load("LevelMenu"));
        Step(2);
        for (const char* n : {"1", "2", "3", "150"}) {
            const bool open = GridButton(n)->interactable();
            EXPECT_EQ(Active(std::string("Canvas/Viewport/Grid/") + n + "/Lock") != nullptr, !open) << n;
        }
        EXPECT_EQ(StarsShown("1"), 3);
        GameObject* star = Active("Canvas/Viewport/Grid/1/Stars/S0");
        ASSERT_NE(star, nullptr);
        auto& raster = headless::FrameRaster::Shared();
        raster.RenderFrame(Graphics::frame());
        const Rect box = ScreenBox(star);
        auto pixel = [&](Vector2 at) {
            // The box measures y from the bottom while FramePixel counts rows from the top: y = 0
            // is row height - 1.
            return raster.FramePixel(static_cast<int>(at.x), Screen::height() - 1 - static_cast<int>(at.y));
        };
        auto gold = [](Color c) { return c.r > 0.8f && c.g > 0.55f && c.b < 0.4f; };
        EXPECT_TRUE(gold(pixel(box.center())));
        // A star with one point up has points at 90 and 162 degrees, so 126 is the notch between
        // them. The radius is 0.36 of the box's shorter side, 72 % of the way to the edge: inside
        // a disc but outside the star there.
        const float a = glm::radians(126.0f), r = 0.36f * std::min(box.width, box.height);
        EXPECT_FALSE(gold(pixel(box.center() + Vector2(std::cos(a), std::sin(a)) * r)));
        std::vector<std::string> findings;
        std::string error;
        ASSERT_TRUE(headless::ui::Readable(findings, error)) << error;
        // The message is built only when the expectation fails, so front() is not reached with an
        // empty list.
        EXPECT_TRUE(findings.empty()) << findings.front();
    }
}

}  // namespace water_glass::testing

namespace water_glass::testing {

// A line drawn along the HUD's texts passes under them: they stay readable over it while it is drawn.
TEST_F(WaterGlassTest, HudTextsStayReadableOverALine) {
    // Hands back the first finding, or an empty string when there is none, so a failing comparison
    // prints the problem. The check inside is an EXPECT because a fatal ASSERT cannot be used in a
    // function that returns a value.
    auto readable = [] {
        std::vector<std::string> findings;
        std::string error;
        EXPECT_TRUE(headless::ui::Readable(findings, error)) << error;
        return findings.empty() ? std::string() : findings.front();
    };
    ASSERT_TRUE(Load("5"));
    Step(2);
    // Through the title, then through the ink percentage, judged while the finger still draws.
    const std::pair<Vector2, Vector2> strokes[] = {{{200, 1232}, {520, 1226}}, {{690, 1162}, {500, 1158}}};
    for (auto [from, to] : strokes) {
        SCOPED_TRACE(from.y);
        runner().Press(from);
        Step(2);
        for (int k = 1; k <= 30; ++k) {
            runner().Move(from + (to - from) * (k / 30.0f));
            Step();
        }
        Step(3);
        // Proves that a line is being drawn at this moment; with none, the check below would say
        // nothing about texts over a line.
        EXPECT_NE(gm()->currentLine.get(), nullptr);
        EXPECT_EQ(readable(), "");
        runner().Release();
        Step(3);
    }
}

}  // namespace water_glass::testing
