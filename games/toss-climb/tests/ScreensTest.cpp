// The toss menus and screens: texts, the start sign, the buttons, the video button and the back key.
#include <algorithm>

#include "games/toss-climb/tests/TossFixture.h"
#include "platform/core/Time.h"
#include "platform/headless/FrameRaster.h"
#include "platform/headless/ProcessValues.h"
#include "platform/headless/ScriptUi.h"
#include "platform/input/Input.h"
#include "platform/render/Graphics.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/store/Store.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "shell/BGMusic.h"
#include "shell/GlobalValue.h"
#include "shell/Module.h"

namespace toss_climb::test {

using namespace platform;
using ragdoll_duel::Global;

TEST_F(TossTest, PlayTextsOverEndFlagSignAndStoredBest) {
    struct Case {
        const char* name;
        bool gameOver, affichscore;
        float best;  // stored; 0: none
        const char* score;
        const char* last;
        const char* high;
    } cases[] = {
        {"before the sign", false, false, 50, "", " ", " "},
        {"climbing", false, true, 50, "70.00m", " ", " "},
        {"over, no best yet", true, true, 0, "", "70.00m", " "},
        {"over with a best", true, true, 123.456f, "", "70.00m", "最高分: 123.46m"},
        {"over before the sign", true, false, 2, "", "70.00m", "最高分: 2.00m"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Store::DeleteAll();
        if (c.best > 0) Store::SetFloat("BestScore", c.best);
        Stage(-50, 2);
        Step(1);  // the height gives the score
        TapTostart::affichscore = c.affichscore;
        Global::GameOver = c.gameOver;
        Step(1);
        EXPECT_EQ(LabelText("ScoreText"), c.score);
        // The plate under the live height shows with it.
        EXPECT_EQ(GameObject::Find("Canvas/ScoreBadge")->GetComponent<Image>()->enabled(), c.score[0] != 0);
        EXPECT_EQ(LabelText("LastScore"), c.last);
        EXPECT_EQ(LabelText("HighScore"), c.high);
    }
}

TEST_F(TossTest, AFallFromAPeakAboveTheFinalHeightShowsThePeakAndTheBestLabelTheBest) {
    struct Case {
        const char* name;
        float stored;  // 0: none
        const char* high;
    } cases[] = {
        {"best above the peak", 300, "最高分: 300.00m"},
        {"best below the peak: beaten", 50, "最高分: 140.00m"},
        {"no best yet", 0, "最高分: 140.00m"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Store::DeleteAll();
        if (c.stored > 0) Store::SetFloat("BestScore", c.stored);
        Stage(8, 4);  // the peak: 140
        TapTostart::affichscore = true;
        Step(1);
        EXPECT_EQ(LabelText("ScoreText"), "140.00m");
        Place("Character", 1.9f);  // falls past 6 below the shooter: ends at 66.50
        Step(3);
        ASSERT_TRUE(Global::GameOver);
        EXPECT_EQ(LabelText("LastScore"), "140.00m");
        EXPECT_EQ(LabelText("HighScore"), c.high);
        EXPECT_EQ(LabelText("ScoreText"), "");
    }
}

TEST_F(TossTest, MenuBestTextIsASpaceUntilABestAboveZeroIsStored) {
    struct Case {
        const char* name;
        int kind;  // 0 none, 1 float, 2 int
        float value;
        const char* text;
    } cases[] = {{"none", 0, 0, " "},
                 {"zero", 1, 0, " "},
                 {"height 2", 1, 70, "最高分:70.00m"},
                 {"the other game's int", 2, 40, " "}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Store::DeleteAll();
        if (c.kind == 1) Store::SetFloat("BestScore", c.value);
        if (c.kind == 2) Store::SetInt("BestScore", static_cast<int>(c.value));
        ASSERT_TRUE(Load("KWMainMenu"));
        Step(2);
        EXPECT_EQ(LabelText("BestScore"), c.text);
    }
}

TEST_F(TossTest, VideoButtonShowsOnlyAtGameOverWithVideoButtonsOn) {
    struct Case {
        int videoAppear;
        bool gameOver, shown;
    } cases[] = {{1, false, false}, {1, true, true}, {0, true, false}, {0, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "VideoAppear " << c.videoAppear << " GameOver " << c.gameOver);
        shell::GlobalValue::SetVideoAppear(c.videoAppear);
        Stage(-50, 0);
        Global::GameOver = c.gameOver;
        Step(2);
        EXPECT_EQ(Active("Canvas/VideoBtn") != nullptr, c.shown);
    }
}

TEST_F(TossTest, TheGameOverVideoAsksForOrderOneAndATrueAnswerGives500Coins) {
    shell::GlobalValue::SetVideoAppear(1);
    Store::SetInt("Coin", 10);
    Stage(9, 2);  // more than 6 below: the run ends
    Step(3);
    ASSERT_TRUE(Global::GameOver);
    Seconds(0.3f);  // the button comes with the card
    ASSERT_TRUE(TapObject("Canvas/VideoBtn"));
    Step(1);
    EXPECT_TRUE(host().HasCall("show_Inter_Video_Ad", "1"));
    HostAnswer("GetVideoCallback", "true");
    Step(1);
    EXPECT_EQ(Store::GetInt("Coin", 0), 510);
}

TEST_F(TossTest, TheSignHidesTheHintsAndShowsTheLiveScore) {
    ASSERT_TRUE(Load("pombletoss"));
    Step(30);
    EXPECT_FALSE(TapTostart::affichscore);
    // Four hint texts and the three plates they stand on.
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Tuto").size(), 7u);
    ASSERT_TRUE(TapObject("TapTostart"));
    EXPECT_TRUE(TapTostart::affichscore);
    EXPECT_GT(MoveShootedCharacter::speed, 0);  // the press on the sign was a throw too
    Seconds(1.1f);
    EXPECT_EQ(GameObject::Find("TapTostart"), nullptr);
    EXPECT_TRUE(GameObject::FindGameObjectsWithTag("Tuto").empty());
    EXPECT_NE(LabelText("ScoreText"), "");
}

// A climb before the sign is pressed widens the view: the sign and its hints keep their size and place
// on screen and read at every height, and the sign still starts the run.
TEST_F(TossTest, TheStartSignKeepsItsSizeOnScreenWhileTheViewWidens) {
    ASSERT_TRUE(Load("pombletoss"));
    Seconds(1.5f);  // the black cover has gone
    const char* parts[] = {"TapTostart", "Hint1", "Hint3"};
    std::vector<Rect> before;
    for (const char* p : parts) before.push_back(ScreenBox(p));
    for (float y : {12.0f, 40.0f}) {
        SCOPED_TRACE(testing::Message() << "climbed to " << y);
        Place("Character", y);
        MoveShootedCharacter::speed = 0.001f;  // climbing, barely, as after a throw
        Seconds(0.5f);
        ASSERT_FALSE(Global::GameOver);
        ASSERT_GT(Camera::main()->orthographicSize, y);
        for (size_t i = 0; i < before.size(); ++i) {
            const Rect now = ScreenBox(parts[i]);
            EXPECT_NEAR(now.width, before[i].width, 2) << parts[i];
            EXPECT_NEAR(now.center().x, before[i].center().x, 2) << parts[i];
            EXPECT_NEAR(now.center().y, before[i].center().y, 2) << parts[i];
        }
        std::vector<std::string> findings;
        std::string error;
        ASSERT_TRUE(headless::ui::Readable(findings, error)) << error;
        EXPECT_TRUE(findings.empty()) << findings.front();
        EXPECT_TRUE(HasText("落到投手下方太远就输了"));
    }
    ASSERT_TRUE(TapObject("TapTostart"));
    Step(1);
    EXPECT_TRUE(TapTostart::affichscore);
}

TEST_F(TossTest, MenuPlayFadesIntoThePlaySceneAndResultButtonsLeadOn) {
    ASSERT_TRUE(Load("KWMainMenu"));
    Step(2);
    ASSERT_TRUE(TapObject("PlayButton"));
    Seconds(0.3f);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "KWMainMenu");
    Seconds(0.4f);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "pombletoss");

    Stage(9, 2);
    Seconds(0.5f);
    ASSERT_TRUE(TapObject("Retry(Clone)"));
    Step(1);
    EXPECT_FALSE(Global::GameOver);  // a new run
    EXPECT_EQ(SceneManager::GetActiveScene().name, "pombletoss");

    Stage(9, 2);
    Seconds(0.5f);
    ASSERT_TRUE(TapObject("MainMenu(Clone)"));
    Step(1);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "KWMainMenu");
}

// The black cover between the menu and the play scene takes the texts with it: the menu's fade out as
// it comes in and the play scene's hints fade in as it goes (within a frame's step), so no text stands
// on the black.
TEST_F(TossTest, TheTextsFadeWithTheBlackCoverBetweenTheScenes) {
    ASSERT_TRUE(Load("KWMainMenu"));
    Step(2);
    ASSERT_TRUE(TapObject("PlayButton"));
    bool sawMenuFade = false, sawHintFade = false;
    for (int f = 0; f < 100; ++f) {
        Step(1);
        const bool menu = SceneManager::GetActiveScene().name == "KWMainMenu";
        SCOPED_TRACE(testing::Message() << "frame " << f << (menu ? " in the menu" : " in the play scene"));
        GameObject* cover = GameObject::Find(menu ? "Fade" : "Fadeout");
        ASSERT_NE(cover, nullptr);
        const float black = cover->GetComponent<SpriteRenderer>()->color.a;
        const float text = menu ? GameObject::Find("Canvas")->GetComponent<CanvasGroup>()->alpha
                                : GameObject::Find("Hint1")->GetComponent<TextMesh>()->color.a;
        EXPECT_NEAR(text + black, 1, 0.06f);
        (menu ? sawMenuFade : sawHintFade) |= black > 0.2f && black < 0.8f;
    }
    EXPECT_TRUE(sawMenuFade);
    EXPECT_TRUE(sawHintFade);
}

TEST_F(TossTest, BackKeyInThePlaySceneOverEndFlagAndSign) {
    struct Case {
        bool gameOver, affichscore;
        const char* scene;
    } cases[] = {{false, false, "KWMainMenu"},
                 {false, true, "pombletoss"},
                 {true, true, "KWMainMenu"},
                 {true, false, "KWMainMenu"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "GameOver " << c.gameOver << " affichscore " << c.affichscore);
        ASSERT_TRUE(Load("pombletoss"));
        Step(1);
        Global::GameOver = c.gameOver;
        TapTostart::affichscore = c.affichscore;
        Back();
        Step(2);
        EXPECT_EQ(SceneManager::GetActiveScene().name, c.scene);
    }
}

TEST_F(TossTest, BackKeyAndBackButtonInTheMenuEndTheMusicAndOpenTheHub) {
    for (bool key : {true, false}) {
        SCOPED_TRACE(key ? "back key" : "back button");
        ASSERT_TRUE(Load("KWMainMenu"));
        Step(2);
        ASSERT_TRUE(shell::BGMusic::instance);
        if (key) Back();
        else ASSERT_TRUE(TapObject("Canvas/Back_Btn"));
        Step(2);
        EXPECT_EQ(SceneManager::GetActiveScene().name, "Mainmenu");
        EXPECT_FALSE(shell::BGMusic::instance);
    }
}

TEST_F(TossTest, TheMusicCarriesOnFromTheMenuIntoPlay) {
    ASSERT_TRUE(Load("KWMainMenu"));
    Step(2);
    shell::BGMusic* music = shell::BGMusic::instance.get();
    ASSERT_NE(music, nullptr);
    SceneManager::LoadScene("pombletoss");
    Step(3);
    EXPECT_EQ(shell::BGMusic::instance.get(), music);
    EXPECT_EQ(GameObject::FindObjectsOfType<shell::BGMusic>().size(), 1u);
}

TEST_F(TossTest, TheToHubRowKeepsTheOtherModulesCases) {
    // The shell's own case of the shared row still answers beside this game's.
    const auto positions = shell::Module::RoutePositions(shell::Router::BackMainScene);
    EXPECT_NE(std::find(positions.begin(), positions.end(), shell::BackMainRoute::ToHub), positions.end());
    ASSERT_TRUE(Load("EnterName"));
    Step(1);
    Back();
    Step(2);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Mainmenu");
}

TEST_F(TossTest, HubButtonsOpenTheMenu) {
    ASSERT_TRUE(Load("Mainmenu"));
    Step(2);
    ASSERT_TRUE(TapObject("Canvas/toMore"));
    Step(1);
    ASSERT_TRUE(TapObject("Canvas/game4/Game12"));
    Step(2);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "KWMainMenu");

    ASSERT_TRUE(Load("JovelMain"));
    Step(2);
    ASSERT_TRUE(TapObject("Canvas/Jump_Img"));
    Step(2);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "KWMainMenu");
}

TEST_F(TossTest, AGameLeftAtAnotherTimeScaleHandsTheMenuGameTimeAtOne) {
    shell::Module::Claim("toss-test-slow");
    struct Slow : Behaviour {
        void Start() override { Time::setTimeScale(0.8f); }
    };
    SceneManager::Register("SlowGame", [] { GameObject::Create("Main Camera")->AddComponent<Slow>(); });
    shell::Module::EndRegistration();
    ASSERT_TRUE(Load("Mainmenu"));
    Step(1);
    SceneManager::LoadScene("SlowGame");
    Step(2);
    ASSERT_FLOAT_EQ(Time::timeScale(), 0.8f);
    SceneManager::LoadScene("KWMainMenu");
    Step(2);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
}

TEST_F(TossTest, TheLiveHeightLeavesTheClimbingCharacterInView) {
    // The view widens as the character climbs, which puts it ever nearer the top of the screen.
    for (float y : {3.0f, 10.0f, 44.1f, 100.0f, 400.0f}) {
        SCOPED_TRACE(testing::Message() << "height " << y);
        Stage(y - 1, y);
        TapTostart::affichscore = true;
        MoveShootedCharacter::speed = 0.001f;  // climbing, barely
        Step(3);
        ASSERT_NE(LabelText("ScoreText"), "");
        GameObject* body = GameObject::Find("Character");
        Rect shown = ScreenBox(
            body->GetComponent<SpriteRenderer>()->enabled() ? body : GameObject::Find("Character/FlyingImage"));
        ASSERT_GT(shown.width, 0);
        EXPECT_TRUE(Rect(0, 0, Screen::width(), Screen::height()).Contains(shown.center()));
        EXPECT_TRUE(Active("Canvas/ScoreBadge")->GetComponent<Image>()->enabled());
        for (const char* label : {"Canvas/ScoreText", "Canvas/ScoreBadge"})
            EXPECT_FALSE(Overlap(shown, ScreenBox(label))) << label;
    }
}

TEST_F(TossTest, AtAGameOverTheVideoButtonAndTheCardLeaveTheCharacterAndTheShootersInView) {
    shell::GlobalValue::SetVideoAppear(1);
    // A run of one throw, and one with a tap every 0.15 s, each to its end.
    for (int tapEvery : {0, 9}) {
        SCOPED_TRACE(testing::Message() << "tap every " << tapEvery << " frames");
        ASSERT_TRUE(Load("pombletoss"));
        Step(30);
        ASSERT_TRUE(TapObject("TapTostart"));
        for (int f = 0; f < 60 * 40 && !Global::GameOver; ++f) {
            if (tapEvery && f % tapEvery == 0) TapSky();
            Step(1);
        }
        ASSERT_TRUE(Global::GameOver);
        Seconds(0.5f);  // the card has slid in
        Rect video = ScreenBox("Canvas/VideoBtn"), card = ScreenBox("Dash(Clone)"), character = ScreenBox("Character");
        ASSERT_GT(video.width, 0);
        EXPECT_FALSE(Overlap(video, character));
        EXPECT_FALSE(Overlap(card, character));
        Rect screen(0, 0, Screen::width(), Screen::height());
        for (GameObject* shooter : GameObject::FindGameObjectsWithTag("Shooter")) {
            Rect box = ScreenBox(shooter);
            if (Overlap(box, screen)) {
                EXPECT_FALSE(Overlap(video, box)) << shooter->name();
            }
        }
    }
}

// The result texts stand on the card: in no frame from the end of the run until the card has landed do
// they show on the bare sky, and every frame reads, with the video button on or off.
TEST_F(TossTest, TheResultTextsShowWithTheirCardAndReadAtEveryFrame) {
    for (int video : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "videoAppear " << video);
        shell::GlobalValue::SetVideoAppear(video);
        Store::SetFloat("BestScore", 300);
        ASSERT_TRUE(Load("pombletoss"));
        Step(30);
        ASSERT_TRUE(TapObject("TapTostart"));
        ASSERT_TRUE(StepUntil([] { return Global::GameOver; }, 60 * 40));
        for (int f = 0; f < 30; ++f) {
            SCOPED_TRACE(testing::Message() << "frame " << f << " of the game over");
            Step(1);
            std::vector<std::string> findings;
            std::string error;
            ASSERT_TRUE(headless::ui::Readable(findings, error)) << error;
            EXPECT_TRUE(findings.empty()) << findings.front();
            // Never before the card has landed (they follow in the frame after).
            GameObject* card = GameObject::Find("Dash(Clone)");
            if (HasText("最高分: 300.00m") || HasText("看视频")) {
                EXPECT_TRUE(card && card->transform()->localPosition().x == 0);
            }
        }
        EXPECT_TRUE(HasText(LabelText("LastScore")));
        EXPECT_TRUE(HasText("最高分: 300.00m"));
        EXPECT_EQ(HasText("看视频"), video == 1);
    }
}

TEST_F(TossTest, TheMenuTitleAndBestLineStandClearOfTheClouds) {
    Store::SetFloat("BestScore", 70);
    ASSERT_TRUE(Load("KWMainMenu"));
    Step(2);
    ASSERT_EQ(LabelText("BestScore"), "最高分:70.00m");
    for (SpriteRenderer* sr : GameObject::FindObjectsOfType<SpriteRenderer>()) {
        GameObject* go = sr->gameObject();
        if (go->name() != "Cloud") continue;
        for (const char* label : {"Canvas/Title", "Canvas/BestScore"})
            EXPECT_FALSE(Overlap(ScreenBox(go), ScreenBox(label))) << label;
    }
}

namespace toss_climb::test {

namespace {
// The result card's painted rows down a column beside what it holds: the longest run of its dark
// colour, in screen coordinates (y up).
Rect CardColumn(float x) {
    auto& raster = headless::FrameRaster::Shared();
    raster.RenderFrame(Graphics::frame());
    const int h = Screen::height();
    int bestLo = 0, bestHi = -1, lo = -1;
    for (int y = 0; y <= h; ++y) {
        bool dark = false;
        if (y < h) {
            const Color c = raster.FramePixel(static_cast<int>(x), h - 1 - y);
            dark = c.r + c.g + c.b < 0.9f;
        }
        if (dark && lo < 0) lo = y;
        if (!dark && lo >= 0) {
            if (y - 1 - lo > bestHi - bestLo) bestLo = lo, bestHi = y - 1;
            lo = -1;
        }
    }
    return Rect::MinMax({x, static_cast<float>(bestLo)}, {x + 1, static_cast<float>(bestHi + 1)});
}
}  // namespace

// The card holds what the game over shows on it and no empty band: with the video button it reaches
// under that button, without it it ends under the best line.
TEST_F(TossTest, TheResultCardFitsWhatItHoldsForEachVideoSwitch) {
    for (int video : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "videoAppear " << video);
        shell::GlobalValue::SetVideoAppear(video);
        shell::GlobalValue::SetCommentAppear(video);
        Store::SetFloat("BestScore", 300);
        ASSERT_TRUE(Load("pombletoss"));
        Step(30);
        ASSERT_TRUE(TapObject("TapTostart"));
        ASSERT_TRUE(StepUntil([] { return Global::GameOver; }, 60 * 40));
        Seconds(0.5f);  // the card has slid in
        EXPECT_EQ(HasText("看视频 +500金币"), video == 1);
        EXPECT_TRUE(HasText("最高分: "));
        std::vector<Rect> held = {ScreenBox("Canvas/Result/LastScore"), ScreenBox("Canvas/Result/HighScore")};
        if (video == 1) held.push_back(ScreenBox("Canvas/VideoBtn"));
        float top = held.front().yMax(), bottom = held.front().yMin();
        for (const Rect& r : held) top = std::max(top, r.yMax()), bottom = std::min(bottom, r.yMin());
        const Rect card = CardColumn(Screen::width() / 2.0f + 290);
        EXPECT_GT(card.yMax(), top);
        EXPECT_LT(card.yMin(), bottom);
        EXPECT_LT(bottom - card.yMin(), 40) << "an empty band under what the card holds";
        EXPECT_LT(card.yMax() - top, 40);
        // The card ends clear above the round buttons (the retry at its largest is the menu's size), and
        // no cloud runs into either button.
        const Rect menuBtn = ScreenBox("MainMenu(Clone)");
        EXPECT_GE(card.yMin() - menuBtn.yMax(), 16.0f);
        for (SpriteRenderer* sr : GameObject::FindObjectsOfType<SpriteRenderer>()) {
            if (sr->gameObject()->name() != "Cloud") continue;
            const Rect cloud = ScreenBox(sr->gameObject());
            for (const char* button : {"MainMenu(Clone)", "Retry(Clone)"}) {
                Rect b = ScreenBox(button);
                const float grow = (menuBtn.width - b.width) / 2;  // the retry's pulse at its largest
                b = Rect::MinMax({b.xMin() - grow, b.yMin() - grow}, {b.xMax() + grow, b.yMax() + grow});
                EXPECT_FALSE(Overlap(cloud, b)) << button;
            }
        }
        std::vector<std::string> findings;
        std::string error;
        ASSERT_TRUE(headless::ui::Readable(findings, error)) << error;
        EXPECT_TRUE(findings.empty()) << findings.front();
        Store::DeleteAll();
    }
}

}  // namespace toss_climb::test

// The result's two round buttons carry labels of one size on the screen, the retry label through its
// whole pulse (scale 0.4 to 0.5), each inside its own circle.
TEST_F(TossTest, TheRetryAndMenuLabelsReadAtOneSize) {
    Stage(9, 2);
    Seconds(0.5f);
    const Rect menu = ScreenBox("MainMenu(Clone)/Label");
    ASSERT_GT(menu.height, 0);
    float lo = 1e9f, hi = 0;
    for (int f = 0; f < 30; ++f, Step()) {
        const Rect retry = ScreenBox("Retry(Clone)/Label");
        const Rect circle = ScreenBox("Retry(Clone)");
        lo = std::min(lo, retry.height / menu.height);
        hi = std::max(hi, retry.height / menu.height);
        EXPECT_LT(retry.width, circle.width);
    }
    EXPECT_GT(lo, 0.8f);
    EXPECT_LT(hi, 1.2f);
}

}  // namespace toss_climb::test
