// Palettes, the result screen and best score, night mode, stored keys, the back key and leaving the game.
#include <algorithm>
#include <limits>

#include "content/jump-splash/JumpSplashContent.h"
#include "games/jump-splash/tests/JumpSplashFixture.h"
#include "platform/audio/Audio.h"
#include "platform/desktop/Desktop.h"
#include "platform/headless/FrameRaster.h"
#include "platform/headless/ScriptUi.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/Renderer.h"
#include "platform/ui/UI.h"
#include "shell/GlobalValue.h"

namespace jump_splash::test {

using namespace platform;

namespace {
// The four channel differences are added together, so two colours match when their total is under
// 1e-4. That absorbs float rounding but not a visible change.
bool Same(Color a, Color b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) + std::abs(a.a - b.a) < 1e-4f;
}
// Reads the material shared under that name, so a colour set by any code using the same shared
// material is seen here.
Color MaterialColor(const char* name) { return Material::Shared(name)->GetColor("_Color"); }
}  // namespace

// The seeds are fixed, so the same thirty palette picks come up on each run of the test. The
// closing check needs all four palettes to occur among them.
TEST_F(JumpSplashTest, EachLoadPicksAPaletteAndPaintsTilesAndPaintWithItsFirstColour) {
    bool seen[4] = {};
    for (uint64_t seed = 1; seed <= 30; ++seed) {
        Random::InitState(seed);
        LoadGame();
        choseLevel* chose = OnCamera<choseLevel>();
        // The palette number is the last character of color: a name ending in '2' gives '2' - '0'
        // = 2. The range check has to stop the test here, because k indexes seen and is passed to
        // ByIndex.
        const int k = chose->color.back() - '0';
        ASSERT_TRUE(k >= 0 && k <= 3) << chose->color;
        seen[k] = true;
        const gameManager::Palette& p = gameManager::ByIndex(k);
        // The entry at index 2 is compared to show that the whole palette was taken over, while
        // both shared materials must wear the entry at index 0.
        EXPECT_TRUE(Same(chose->mainColor[2], p[2]));
        EXPECT_TRUE(Same(MaterialColor(content::kTileMaterial), p[0]));
        EXPECT_TRUE(Same(MaterialColor(content::kPaintMaterial), p[0]));
    }
    EXPECT_TRUE(seen[0] && seen[1] && seen[2] && seen[3]);
}

TEST_F(JumpSplashTest, RandomColorPaintsTheDecalAndTheSharedPaint) {
    LoadGame();
    choseLevel* chose = OnCamera<choseLevel>();
    GameObject* a = Instantiate(Templates::Get(content::kSplashTextureTemplate), Vector3(0, -1.4f, 0), Quat::identity);
    GameObject* b = Instantiate(Templates::Get(content::kSplashTextureTemplate), Vector3(3, -1.4f, 0), Quat::identity);
    // The second argument picks the entry of mainColor. Two decals with different entries are
    // needed to tell a colour kept per decal from one they share.
    chose->randomColor(a, 0);
    chose->randomColor(b, 2);
    // The colour is read from the decal's first child. Both decals are read after both calls, so a
    // still has entry 0 only if painting b left a's material alone.
    auto first = [](GameObject* d) {
        return d->transform()->GetChild(0)->GetComponent<Renderer>()->sharedMaterial()->color;
    };
    EXPECT_TRUE(Same(first(a), chose->mainColor[0]));
    EXPECT_TRUE(Same(first(b), chose->mainColor[2]));
    EXPECT_TRUE(Same(MaterialColor(content::kPaintMaterial), chose->mainColor[2]));  // follows the newest splash
    // The tile material must stay on entry 0 although the shared paint has just moved to entry 2.
    EXPECT_TRUE(Same(MaterialColor(content::kTileMaterial), chose->mainColor[0]));
}

TEST_F(JumpSplashTest, SelectorShowsEntryZeroOpenAndSelectedWithNothingStored) {
    LoadGame();
    // Active gives something false for an object that is not showing, so this expects the lock of
    // entry 0 to be hidden while entry 1 still shows its own.
    EXPECT_FALSE(Active("Canvas/mainMenu/levelSelector/level0/lock"));
    EXPECT_TRUE(Active("Canvas/mainMenu/levelSelector/level1/lock"));
    EXPECT_EQ(Active("Canvas/mainMenu/levelSelector/level0")->GetComponent<Image>()->sprite,
              "jump-splash/level0-selected");
    EXPECT_EQ(Active("Canvas/mainMenu/levelSelector/level0")->tag(), "level");
}

// The row of skins says what it is, and each locked one says it is not open: nothing in the game
// sells or rewards one, so no price is shown. An entry opened by the store loses its note with its lock.
TEST_F(JumpSplashTest, TheSkinRowIsCaptionedAndEachLockedSkinSaysItIsNotOpen) {
    // The three loops give 2 x 2 x 2 = 8 combinations, and each one loads the game afresh.
    for (int switches : {0, 1})
        for (int lamp : {0, 1})
            for (bool secondOpen : {false, true}) {
                SCOPED_TRACE(testing::Message()
                             << "switches " << switches << " lamp " << lamp << " level2 open " << secondOpen);
                // Clearing comes first, otherwise a level2 or levelSelect left by the previous
                // combination would open or select a skin in this one.
                Store::DeleteAll();
                shell::GlobalValue::SetVideoAppear(switches);
                shell::GlobalValue::SetCommentAppear(switches);
                Store::SetInt("lamp", lamp);
                if (secondOpen) Store::SetInt("level2", 1);
                LoadGame();
                EXPECT_TRUE(HasText("皮肤"));
                // The choice is written after the load, and the step gives the running scene a
                // frame to act on it. The checks below read back the palette in use instead of
                // assuming that it is 2.
                if (secondOpen) Store::SetInt("levelSelect", 2);
                Step(1);
                // The skin in use is the palette the tiles are painted with: filled and tagged, its
                // note (if it is locked) giving way to the tag.
                choseLevel* chose = OnCamera<choseLevel>();
                ASSERT_NE(chose, nullptr);
                // Six characters leave the digit at index 5, which is read next.
                ASSERT_EQ(chose->color.size(), 6u);
                const int used = chose->color[5] - '0';
                ASSERT_TRUE(used >= 0 && used < 4);
                // Entries 1 and 3 are locked in all eight combinations, entry 2 only while level2
                // is not stored, and entry 0 in none.
                const bool usedLocked = used == 1 || used == 3 || (used == 2 && !secondOpen);
                const std::vector<std::string> texts = Texts();
                // Three skins are locked, or two once level2 is open, and a locked skin in use
                // shows the tag instead of its note. With level2 closed and palette 1 in use that
                // is 3 - 1 = 2 notes; with level2 open and palette 2 in use it is 2 - 0 = 2.
                EXPECT_EQ(std::count(texts.begin(), texts.end(), "未开放"),
                          (secondOpen ? 2 : 3) - (usedLocked ? 1 : 0));
                EXPECT_EQ(Active("Canvas/mainMenu/levelSelector/level2/lock/Note") != nullptr,
                          !secondOpen && used != 2);
                EXPECT_FALSE(Active("Canvas/mainMenu/levelSelector/level0/lock/Note"));
                const std::string sel = "Canvas/mainMenu/levelSelector/";
                const std::vector<std::string> shown = Texts();
                EXPECT_EQ(std::count(shown.begin(), shown.end(), "使用中"), 1);
                ASSERT_TRUE(Active(sel + "InUse"));
                // The tag has to stand under the skin it describes, so the two centres may differ
                // by less than a pixel.
                EXPECT_NEAR(ScreenBox(sel + "InUse").center().x,
                            ScreenBox(sel + "level" + std::to_string(used)).center().x, 0.5f);
                for (int i = 0; i < 4; ++i)
                    EXPECT_EQ(Active(sel + "level" + std::to_string(i) + "/Fill") != nullptr, i == used) << i;
                // The tiles wear that palette's first colour.
                EXPECT_EQ(chose->mainColor[0], gameManager::ByIndex(used)[0]);
                // The row is centred on the screen, and the notes under neighbours keep a gap.
                const float left = ScreenBox(sel + "Caption").center().x - 32, right = ScreenBox(sel + "level3").xMax();
                // The middle of the row may lie up to 12 away from the middle of the screen.
                EXPECT_NEAR((left + right) / 2, Screen::width() / 2.0f, 12.0f);
                // When entry 3 is in use its note is gone, so the tag's left edge is measured
                // instead. With 42 taken off and a gap of 20 required, that edge must lie at least
                // 62 to the right of level2's centre.
                EXPECT_GE(ScreenBox(used == 3 ? sel + "InUse" : sel + "level3/lock/Note").xMin() -
                              ScreenBox(sel + "level2").center().x - 42,
                          20.0f);
                std::vector<std::string> findings;
                std::string error;
                ASSERT_TRUE(headless::ui::Readable(findings, error)) << error;
                // The first finding is read only when the expectation fails, so front() is not
                // called on an empty list.
                EXPECT_TRUE(findings.empty()) << findings.front();
            }
}

TEST_F(JumpSplashTest, BestScoreIsWrittenOnlyWhenBeaten) {
    struct Row {
        int best, score, expected;
        bool written;
    };
    // The rows cover a tie at zero, a tie above zero, a lower score and a higher one. Only the
    // last changes the best, from 5 to 8.
    const Row rows[] = {{0, 0, 0, false}, {5, 5, 5, false}, {5, 3, 5, false}, {5, 8, 8, true}};
    LoadGame();
    gameOver* over = OnCamera<gameOver>();
    for (const Row& r : rows) {
        Store::SetInt("highScore", r.best);
        Store::SetInt("score", r.score);
        // Saving the setup empties the list of pending writes, so the Unsaved check below speaks
        // only for what gameOverVoid did.
        Store::Save();
        over->gameOverVoid();
        EXPECT_EQ(Store::GetInt("highScore"), r.expected);
        EXPECT_EQ(Store::Unsaved(), 0u);  // nothing pending: a write was saved at once, a tie wrote nothing
        EXPECT_EQ(over->score->text, std::to_string(r.score));
        EXPECT_EQ(over->Hscore->text, std::to_string(r.expected));
    }
    // The expected total matches one ad request for each of the four rows, whether or not the best
    // was beaten.
    EXPECT_EQ(host().CountCalls("show_Inter_Ad"), 4);
}

// Look-alike keys are stored before the load, each with a value that would show if a lookup
// ignored case or a leading underscore.
TEST_F(JumpSplashTest, KeysAreCaseSensitive) {
    Store::SetInt("Sound", 1);
    Store::SetInt("HighScore", 99);
    Store::SetInt("HIGHSCORE", 99);
    Store::SetInt("_HighScore", 99);
    Store::SetInt("Lamp", 1);
    LoadGame();
    Step();
    EXPECT_FALSE(Camera::main()->GetComponent<AudioSource>()->mute());
    // White is the day background, so "Lamp" was not taken for "lamp".
    EXPECT_TRUE(Same(Camera::main()->backgroundColor, Color::white()));
    Store::SetInt("score", 3);
    OnCamera<gameOver>()->gameOverVoid();
    // Had one of the 99s been read as the best, a score of 3 would not have beaten it and nothing
    // would be stored under "highScore".
    EXPECT_EQ(Store::GetInt("highScore"), 3);
    EXPECT_EQ(Store::GetInt("HighScore"), 99);
    EXPECT_EQ(Store::GetInt("HIGHSCORE"), 99);
    EXPECT_EQ(Store::GetInt("_HighScore"), 99);

    // The exact key takes effect after one step with no reload, so the running scene must read it
    // again after its start.
    Store::SetInt("sound", 1);
    Step();
    EXPECT_TRUE(Camera::main()->GetComponent<AudioSource>()->mute());
}

TEST_F(JumpSplashTest, DayAndNightLooksAndWhatLampStores) {
    struct Row {
        int stored;
        bool night;
        int after;
    };
    // A stored 5 stands for values other than 0 and 1: it looks like night, and a tap turns it to
    // 0, not to 4 or 6.
    for (const Row& r : {Row{0, false, 1}, Row{1, true, 0}, Row{5, true, 0}}) {
        Store::SetInt("lamp", r.stored);
        LoadGame();
        // The two colours are opposites in both looks, so ball, trail, marks and text stay visible
        // against ground and sky.
        const Color fore = r.night ? Color::white() : Color::black(), back = r.night ? Color::black() : Color::white();
        EXPECT_TRUE(Same(Camera::main()->backgroundColor, back)) << r.stored;
        EXPECT_TRUE(Same(MaterialColor(content::kBallMaterial), fore));
        EXPECT_TRUE(Same(MaterialColor(content::kTrailMaterial), fore));
        EXPECT_TRUE(Same(MaterialColor(content::kBallMarkMaterial), fore));
        EXPECT_TRUE(Same(MaterialColor(content::kGroundMaterial), back));
        UI* ui = OnCamera<UI>();
        EXPECT_TRUE(Same(ui->splashText->color, fore));
        EXPECT_TRUE(Same(ui->gameOverText->color, fore));
        EXPECT_TRUE(Same(ui->score->color, fore));
        EXPECT_EQ(ui->lampObjes->sprite, r.night ? "jump-splash/lamp-night" : "jump-splash/lamp-day");
        EXPECT_EQ(ui->turnbackObjes->sprite, r.night ? "jump-splash/back-night" : "jump-splash/back-day");
        // The button names the look a tap switches to.
        Step(1);
        EXPECT_EQ(LabelText("Canvas/mainMenu/lampObjes/Text"), r.night ? "日" : "夜");

        ASSERT_TRUE(TapObject("Canvas/mainMenu/lampObjes"));
        EXPECT_EQ(Store::GetInt("lamp"), r.after) << r.stored;
        EXPECT_EQ(SceneManager::GetActiveScene().name, "game2");
        // The tap must save its change at once, leaving nothing pending.
        EXPECT_EQ(Store::Unsaved(), 0u);
    }
}

// The result card shows the stored best at every value an int holds, on the card and readable; a best
// below the run's score gives way to it.
TEST_F(JumpSplashTest, TheResultCardReadsAtEveryStoredBest) {
    // The measurer goes in before the first launch so that every row is laid out with the same
    // one.
    desktop::InstallTextMeasurer();
    // The largest int has ten digits, the widest best a card has to hold. The smallest is below
    // the run's score of 0, so the card must show "0" for it.
    const int most = std::numeric_limits<int>::max(), least = std::numeric_limits<int>::min();
    const struct Row {
        int best;
        const char* shown;
    } rows[] = {{0, "0"}, {37, "37"}, {most, "2147483647"}, {least, "0"}};
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "stored best " << r.best);
        Store::SetInt("highScore", r.best);
        Launch();
        // Moving the ball far from the tiles ends the run before it scores, which is why the
        // card's score is 0 in each row.
        Body()->setPosition(Vector3(50, -2, 50));  // the fall
        ASSERT_TRUE(StepUntil([this] { return Active("Canvas/gameOverMenu") != nullptr; }, 10));
        Seconds(0.5f);
        EXPECT_EQ(LabelText("Canvas/gameOverMenu/Card/score"), "0");
        EXPECT_EQ(LabelText("Canvas/gameOverMenu/Card/Hscore"), r.shown);
        EXPECT_TRUE(HasText(r.shown));
        std::vector<std::string> findings;
        std::string error;
        ASSERT_TRUE(headless::ui::Readable(findings, error)) << error;
        EXPECT_TRUE(findings.empty()) << findings.front();
    }
}

// One session passes through play, the result and the start screen in that order. Each key press
// relies on the screen the previous part left, so the parts cannot be reordered.
TEST_F(JumpSplashTest, BackKeyByScreen) {
    LoadGame();
    Launch();
    Back();  // during play: nothing
    Step();
    EXPECT_EQ(SceneManager::GetActiveScene().name, "game2");
    // The scene name alone would not reveal a reload, so the player is checked as well.
    EXPECT_TRUE(Player());

    Body()->setPosition(Vector3(50, -2, 50));  // the fall
    ASSERT_TRUE(StepUntil([this] { return Active("Canvas/gameOverMenu") != nullptr; }, 10));
    Back();  // result: reload
    Step();
    EXPECT_EQ(SceneManager::GetActiveScene().name, "game2");
    EXPECT_TRUE(Active("Canvas/mainMenu"));
    EXPECT_FALSE(Active("Canvas/gameOverMenu"));

    Back();  // start screen: the hub
    Step(2);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Mainmenu");
}

TEST_F(JumpSplashTest, RetryReloadsAndTheBackButtonOpensTheHub) {
    Launch();
    Body()->setPosition(Vector3(50, -2, 50));
    ASSERT_TRUE(StepUntil([this] { return Active("Canvas/gameOverMenu/retry") != nullptr; }, 10));
    ASSERT_TRUE(TapObject("Canvas/gameOverMenu/retry"));
    Step();
    EXPECT_TRUE(Active("Canvas/mainMenu"));
    // This button is tapped on the start screen that the retry has just brought back.
    ASSERT_TRUE(TapObject("Canvas/backgame"));
    Step();
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Mainmenu");
}

TEST_F(JumpSplashTest, LeavingTheGameRestoresTheTimeScaleFoundOnEntry) {
    ASSERT_TRUE(Load("Mainmenu"));
    Step(2);
    // The scale is set in the hub, after its load, so that 1 is the value the game finds on entry.
    Time::setTimeScale(1);
    SceneManager::LoadScene("game2");
    Step(3);
    // The first tap launches the ball. The second comes after the landing and is the one after
    // which the scale is expected to be 1.2.
    TapField();
    ASSERT_TRUE(UntilLanded());
    TapField();
    // This proves that the game did change the scale; without it the last check could pass on a
    // scale that was never touched.
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.2f);
    // A retry is not leaving.
    ASSERT_TRUE(StepUntil([this] { return Active("Canvas/gameOverMenu/retry") != nullptr; }, 600));
    // The scale is read before the retry and must be the same after it. If a retry recorded the
    // entry scale anew, leaving would bring back the run's scale instead of 1.
    const float inRun = Time::timeScale();
    OnCamera<UI>()->retry();
    Step(2);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "game2");
    EXPECT_FLOAT_EQ(Time::timeScale(), inRun);
    OnCamera<UI>()->turnback();
    Step(2);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Mainmenu");
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
}

// The tap only asks the host, and HostAnswer then plays the host's reply. The coins go from 0 to
// 500 for the video, then up by 5000 to 5500 for the rating.
TEST_F(JumpSplashTest, VideoAndRatingButtonsPayTheShellsCoinOrders) {
    shell::GlobalValue::SetVideoAppear(1);
    shell::GlobalValue::SetCommentAppear(1);
    Store::SetInt("Coin", 0);
    LoadGame();
    ASSERT_TRUE(TapObject("Canvas/mainMenu/VideoBtn"));
    EXPECT_TRUE(host().HasCall("show_Inter_Video_Ad", "1"));
    HostAnswer("GetVideoCallback", "true");
    Step();
    EXPECT_EQ(Store::GetInt("Coin"), 500);
    ASSERT_TRUE(TapObject("Canvas/mainMenu/CommentBtn"));
    EXPECT_TRUE(host().HasCall("show_Cm_Dialog", "1"));
    HostAnswer("GetCmCallback", "true");
    Step();
    EXPECT_EQ(Store::GetInt("Coin"), 5500);
}

// The launch climbs to its apex and back onto the start tile without touching the score, from either
// side the camera picks.
TEST_F(JumpSplashTest, TheLaunchedBallStaysClearOfTheScore) {
    for (uint32_t seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE(seed);
        Random::InitState(seed);
        Launch();
        ASSERT_TRUE(Active("Canvas/gameMenu/score"));
        // The score's box is taken once before the climb, while the ball's box is measured again
        // after each step.
        const Rect score = ScreenBox("Canvas/gameMenu/score");
        int frames = 0;
        float highest = 0;
        // The loop ends when playerState turns true on landing, or after 400 frames if the ball
        // never lands.
        while (!Player()->playerState && frames++ < 400) {
            Step();
            const Rect ball = ScreenBox("gameObje");
            highest = std::max(highest, ball.yMax());
            EXPECT_FALSE(Overlap(ball, score)) << "frame " << frames;
        }
        // Tells a landing apart from a loop that ran out of frames.
        EXPECT_TRUE(Player()->playerState);  // landed
        EXPECT_GT(highest, 1000.0f);         // it did climb up the screen
    }
}

// The result screen stands on the sky's colour, by day and by night: the mark where the ball fell is
// left in the world but no pixel of it shows between the card and the retry button.
TEST_F(JumpSplashTest, TheResultScreenHidesTheFallMark) {
    for (int lamp : {0, 1})
        for (uint32_t seed : {1u, 2u, 3u, 4u}) {
            SCOPED_TRACE("lamp " + std::to_string(lamp) + ", seed " + std::to_string(seed));
            Store::SetInt("lamp", lamp);
            Random::InitState(seed);
            Launch();
            // Nothing is tapped after the launch, so the run has to end by itself within the
            // limit.
            ASSERT_TRUE(StepUntil([this] { return Active("Canvas/gameOverMenu") != nullptr; }, 900));
            Step(2);
            GameObject* mark = nullptr;
            for (Renderer* r : GameObject::FindObjectsOfType<Renderer>())
                if (r->gameObject()->name() == "Mark") mark = r->gameObject();
            ASSERT_NE(mark, nullptr);
            // The mark's box on the screen from its bounds' eight corners (the camera looks down
            // a diagonal).
            const Bounds b = mark->GetComponent<Renderer>()->bounds();
            // The extremes start inside out, so the first corner replaces all four of them.
            float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
            for (int k = 0; k < 8; ++k) {
                // The three low bits of k choose min or max for x, y and z. For k = 5, binary 101,
                // the corner is max x, min y, max z.
                const Vector3 corner((k & 1 ? b.max() : b.min()).x, (k & 2 ? b.max() : b.min()).y,
                                     (k & 4 ? b.max() : b.min()).z);
                const Vector3 p = Camera::main()->WorldToScreenPoint(corner);
                x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
            }
            const Rect m = Rect::MinMax({x0, y0}, {x1, y1});
            // A box with no width would give the pixel loop nothing to visit and the test would
            // pass without looking.
            ASSERT_GT(m.width, 4);
            // Sky is black at night and white by day, so one number serves for all three channels.
            const float sky = lamp ? 0.0f : 1.0f;
            auto& raster = headless::FrameRaster::Shared();
            raster.RenderFrame(Graphics::frame());
            const int h = Screen::height();
            int off = 0;
            // The box is cut to the screen first, because the mark may reach past its edges and
            // pixels outside must not be read.
            for (int y = std::max(0, static_cast<int>(m.yMin())); y < std::min(h, static_cast<int>(m.yMax())); ++y)
                for (int x = std::max(0, static_cast<int>(m.xMin())); x < std::min(720, static_cast<int>(m.xMax()));
                     ++x) {
                    // Screen points count y from the bottom and the raster counts rows from the
                    // top, so y = 0 reads row h - 1.
                    const Color c = raster.FramePixel(x, h - 1 - y);
                    // The three channel differences are summed, and a total of up to 0.05 still
                    // counts as sky.
                    if (std::abs(c.r - sky) + std::abs(c.g - sky) + std::abs(c.b - sky) > 0.05f) ++off;
                }
            EXPECT_EQ(off, 0) << "pixels of the mark's box off the sky's colour";
            EXPECT_TRUE(HasText("再来一次"));
        }
}

}  // namespace jump_splash::test
