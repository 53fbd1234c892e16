#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "games/knife/KnifeCounter.h"
#include "games/knife/tests/KnifeFixture.h"
#include "platform/headless/ScriptUi.h"
#include "platform/store/Store.h"
#include "platform/ui/LayoutCheck.h"
#include "platform/ui/UI.h"
#include "shell/Service.h"
#include "shell/testing/OfferPicture.h"

namespace knife::test {

using namespace platform;
using shell::testing::Picture;
using shell::testing::PictureIn;
using shell::testing::PictureName;

namespace {
float ZOf(Transform* t) {
    float z = Quat::ToEuler(t->localRotation()).z;
    return z > 180 ? z - 360 : z;
}
}  // namespace

// The log plays entry 1 first, then 2, ..., wrapping to 0; each step adds its angle over its time.
TEST_F(KnifeTest, LogTurnsThroughItsRotationStepsInACycle) {
    struct Case {
        std::vector<RotationVariation> steps;
        std::vector<std::pair<float, float>> expect;  // seconds since start -> z angle
    };
    const AnimationCurve lin = AnimationCurve::Linear(0, 0, 1, 1);
    const std::vector<Case> cases = {
        {{{1.0f, 90, lin}, {0.5f, -30, lin}}, {{0.5f, -30}, {1.0f, 15}, {1.5f, 60}, {2.0f, 30}}},
        {{{1.0f, 40, lin}}, {{1.0f, 40}, {2.0f, 80}, {3.0f, 120}}},
        {{}, {{1.0f, 0}, {2.0f, 0}}},
    };
    int n = 0;
    for (const Case& c : cases) {
        const std::string scene = "KnifeLogCase" + std::to_string(n++);
        SceneManager::Register(scene, [c] {
            GameObject* go = GameObject::Create("Log");
            auto* circle = go->AddComponent<Circle>();
            circle->RandomRotation = c.steps;
        });
        ASSERT_TRUE(Load(scene));
        Transform* log = GameObject::Find("Log")->transform();
        float t = 0;
        for (auto [at, z] : c.expect) {
            Seconds(at - t);
            t = at;
            EXPECT_NEAR(ZOf(log), z, 1.5f) << scene << " at " << at << " s";
        }
    }
}

TEST_F(KnifeTest, KnifeMeetingAStuckKnifeFailsTheRunAndOffersTheContinue) {
    StartPlayAt(1);
    FreezeAndClearLog();
    PlaceObstacleBelow();
    Throw();
    ASSERT_TRUE(StepUntil([] { return Game2Manager::isGameOver; }, 60));
    EXPECT_EQ(Vibration::count(), 1);  // vibration is on by default
    EXPECT_EQ(Game2Manager::score(), 0);
    EXPECT_FALSE(gm()->adsShowView->activeSelf());  // the offer follows half a second later
    Seconds(0.6f);
    EXPECT_TRUE(gm()->adsShowView->activeSelf());
    // No new knife comes while the run has failed, even after the failed one is gone.
    Seconds(2.5f);
    EXPECT_EQ(gm()->totalSpawnKnife, 1);
}

TEST_F(KnifeTest, StickingEveryKnifeBreaksTheLogAndBossLogsComeEveryFifthStage) {
    StartPlayAt(4);
    FreezeAndClearLog();
    const int total = circle()->totalKnife;
    for (int i = 0; i < total; ++i) {
        Throw();
        // Turn the frozen log a little so the next knife meets bare wood.
        ASSERT_TRUE(StepUntil([&] { return static_cast<int>(circle()->hitedKnife.size()) == i + 1; }, 60));
        circle()->transform()->setLocalEulerAngles(Vector3(0, 0, 40.0f * (i + 1)));
    }
    EXPECT_EQ(Game2Manager::score(), total);
    EXPECT_FALSE(Game2Manager::isGameOver);
    // Boss banner, then the boss log of stage 5.
    ASSERT_TRUE(StepUntil([&] { return gm()->bossFightStart->activeSelf(); }, 200));
    EXPECT_EQ(Game2Manager::Stage(), 5);
    Seconds(2.1f);
    EXPECT_FALSE(gm()->bossFightStart->activeSelf());
    ASSERT_NE(circle(), nullptr);
    EXPECT_TRUE(circle()->isBoss);
    EXPECT_EQ(gm()->lblStage->text.rfind("首领 : ", 0), 0u) << gm()->lblStage->text;
    // Only the last stage icon shows on a boss stage.
    for (size_t i = 0; i + 1 < gm()->stageIcons.size(); ++i)
        EXPECT_FALSE(gm()->stageIcons[i]->gameObject()->activeSelf());
    EXPECT_TRUE(gm()->stageIcons.back()->gameObject()->activeSelf());

    FreezeAndClearLog();
    const int bossKnives = circle()->totalKnife;
    for (int i = 0; i < bossKnives; ++i) {
        Throw();
        ASSERT_TRUE(StepUntil([&] { return static_cast<int>(circle()->hitedKnife.size()) == i + 1; }, 60));
        circle()->transform()->setLocalEulerAngles(Vector3(0, 0, 40.0f * (i + 1)));
    }
    ASSERT_TRUE(StepUntil([&] { return gm()->bossFightEnd->activeSelf(); }, 200));
    EXPECT_EQ(Game2Manager::Stage(), 6);
    Seconds(2.1f);
    EXPECT_FALSE(circle()->isBoss);
    EXPECT_EQ(gm()->lblStage->text, "关卡 6");
    EXPECT_EQ(Game2Manager::score(), total + bossKnives);
    // Stage 6 of five icons: icon 0 active.
    EXPECT_EQ(gm()->stageIcons[0]->color, gm()->stageIconActiveColor);
    EXPECT_EQ(gm()->stageIcons[1]->color, gm()->stageIconNormalColor);
}

TEST_F(KnifeTest, AKnifeThroughAnAppleIsWorthTwoApplesAndTheResultPaysTheScoreOnce) {
    Store::SetInt("apple", 5);
    Store::SetInt("Coin", 10);
    StartPlayAt(1);
    FreezeAndClearLog();
    PlaceOnRim(gm()->ApplePrefab.get(), 90, 0.28f, -90);
    Throw();
    ASSERT_TRUE(StepUntil([&] { return circle()->hitedKnife.size() == 1; }, 60));
    EXPECT_EQ(Store::GetInt("apple", 0), 7);
    EXPECT_EQ(Game2Manager::score(), 1);

    // Fail, decline the continue: the result adds the score to the coins, once.
    circle()->transform()->setLocalEulerAngles(Vector3(0, 0, 0));  // the stuck knife is back below
    Throw();
    ASSERT_TRUE(StepUntil([&] { return gm()->adsShowView->activeSelf(); }, 120));
    ASSERT_TRUE(TapObject("Canvas/AdsShowView/NoThanksBtn"));
    EXPECT_TRUE(gm()->gameOverView->activeSelf());
    EXPECT_EQ(Store::GetInt("Coin", 0), 11);
    EXPECT_EQ(Store::GetInt("Player's HighScore", -1), 1);
    EXPECT_TRUE(host().HasCall("show_Inter_Ad"));
    Seconds(1);
    EXPECT_EQ(Store::GetInt("Coin", 0), 11);
    EXPECT_TRUE(HasText("获得奖励：1金币"));
}

// The result shows the run's score, the best as it stood before the run and the reward, each in its
// own label: a run below the best leaves the best label on the best and shows no new-best mark.
TEST_F(KnifeTest, TheResultShowsTheRunsScoreTheBestAndTheRewardInTheirOwnLabels) {
    struct Case {
        int best;
        bool newBest;
    };
    for (const Case& c : {Case{9, false}, Case{0, true}}) {
        SCOPED_TRACE(testing::Message() << "best " << c.best);
        Store::SetInt("Player's HighScore", c.best);
        StartPlayAt(1);
        FreezeAndClearLog();
        Throw();  // sticks below the log: score 1
        ASSERT_TRUE(StepUntil([&] { return circle()->hitedKnife.size() == 1; }, 60));
        Throw();  // meets it
        ASSERT_TRUE(StepUntil([&] { return gm()->adsShowView->activeSelf(); }, 120));
        ASSERT_TRUE(TapObject("Canvas/AdsShowView/NoThanksBtn"));
        Step();
        EXPECT_EQ(LabelText("Canvas/GameOverView/GameOverScore"), "1");
        EXPECT_EQ(LabelText("Canvas/GameOverView/HighScore"), "历史最高分：" + std::to_string(c.best));
        EXPECT_EQ(LabelText("Canvas/GameOverView/CoinReward"), "获得奖励：1金币");
        EXPECT_EQ(gm()->newBestScore->activeSelf(), c.newBest);
        EXPECT_EQ(Store::GetInt("Player's HighScore", -1), std::max(c.best, 1));
    }
}

// The continue offer with the video switch on: the host's answer decides, and a late answer is ignored.
TEST_F(KnifeTest, ContinueByVideoFollowsTheHostAnswer) {
    enum class Answer { True, False, Late };
    for (Answer answer : {Answer::True, Answer::False, Answer::Late}) {
        SCOPED_TRACE(static_cast<int>(answer));
        World::Get().Reset();
        Store::DeleteAll();
        host().Clear();
        Store::SetInt("videoAppear", 1);
        Store::SetInt("Coin", 0);
        StartPlayAt(1);
        FreezeAndClearLog();
        Throw();  // sticks below the frozen log: score 1
        ASSERT_TRUE(StepUntil([&] { return circle()->hitedKnife.size() == 1; }, 60));
        Throw();  // meets the knife just stuck
        ASSERT_TRUE(StepUntil([&] { return gm()->adsShowView->activeSelf(); }, 120));
        ASSERT_TRUE(TapObject("Canvas/AdsShowView/ContinueBtn"));
        ASSERT_TRUE(host().HasCall("show_Inter_Video_Ad", "16"));

        if (answer == Answer::Late) Seconds(6);  // the countdown (100 ticks of 0.034 s) has run out
        HostAnswer("GetVideoCallback", answer == Answer::False ? "false" : "true");
        Step(2);

        if (answer == Answer::True) {
            EXPECT_FALSE(gm()->adsShowView->activeSelf());
            EXPECT_FALSE(Game2Manager::isGameOver);
            EXPECT_TRUE(gm()->usedAdContinue);
            EXPECT_EQ(gm()->totalSpawnKnife, 1);  // the failed knife is given back
            // A new knife comes once the failed one is gone, and play goes on.
            ASSERT_TRUE(StepUntil([&] { return gm()->totalSpawnKnife == 2 && !gm()->currentKnife->isFire; }, 300));
            EXPECT_FALSE(gm()->gameOverView->activeSelf());
        } else if (answer == Answer::False) {
            EXPECT_TRUE(gm()->adsShowView->activeSelf());
            EXPECT_EQ(shell::Service::order_num1, 16);
            Seconds(6);
            EXPECT_TRUE(gm()->gameOverView->activeSelf());
        } else {
            EXPECT_TRUE(gm()->gameOverView->activeSelf());
            EXPECT_TRUE(Game2Manager::isGameOver);
            EXPECT_FALSE(gm()->usedAdContinue);
            Seconds(3);
            EXPECT_EQ(gm()->totalSpawnKnife, 2);  // no knife came back under the result panel
        }
        // The result panel pays the score of 1 exactly once; a continued run has not been paid yet.
        Seconds(1);
        EXPECT_EQ(Store::GetInt("Coin", -1), answer == Answer::True ? 0 : 1);
    }
}

// The offer's score sits inside the countdown ring: it reads while the ring is full, half drained and
// all but gone, with either way of paying, and the button names only the way in force.
TEST_F(KnifeTest, TheContinueOfferReadsThroughoutItsCountdown) {
    for (int video : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "videoAppear " << video);
        World::Get().Reset();
        Store::SetInt("videoAppear", video);
        StartPlayAt(1);
        FreezeAndClearLog();
        Throw();
        ASSERT_TRUE(StepUntil([&] { return circle()->hitedKnife.size() == 1; }, 60));
        Throw();
        ASSERT_TRUE(StepUntil([&] { return gm()->adsShowView->activeSelf(); }, 120));
        for (float fill : {1.0f, 0.5f, 0.03f}) {
            SCOPED_TRACE(testing::Message() << "fill " << fill);
            ASSERT_TRUE(StepUntil([&] { return gm()->adTimerImage->fillAmount() <= fill; }, 400));
            Step();
            EXPECT_EQ(LabelText("Canvas/AdsShowView/ScoreLbl"), "1");
            // The button shows by its picture and caption only the way of paying in force.
            EXPECT_EQ(Active("Canvas/AdsShowView/ContinueBtn/Video") != nullptr, video == 1);
            EXPECT_EQ(Active("Canvas/AdsShowView/ContinueBtn/Coin") != nullptr, video == 0);
            EXPECT_EQ(HasText("看视频"), video == 1);
            EXPECT_EQ(HasText("200"), video == 0);
            std::vector<std::string> findings;
            std::string error;
            ASSERT_TRUE(headless::ui::Readable(findings, error)) << error;
            EXPECT_TRUE(findings.empty()) << findings.front();
        }
    }
}

// The offer's first frame and the one a second later, with each switch setting: the button shows the
// picture of the way the tap pays, judged by its pixels, and its caption names that way alone.
TEST_F(KnifeTest, TheContinueOfferShowsOnlyItsWayFromItsFirstFrame) {
    for (int video : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "videoAppear " << video);
        World::Get().Reset();
        Store::SetInt("videoAppear", video);
        Store::SetInt("Coin", 250);
        StartPlayAt(1);
        FreezeAndClearLog();
        Throw();
        ASSERT_TRUE(StepUntil([&] { return circle()->hitedKnife.size() == 1; }, 60));
        Throw();
        ASSERT_TRUE(StepUntil([&] { return gm()->adsShowView->activeSelf(); }, 120));
        for (const char* moment : {"first frame", "a second later"}) {
            SCOPED_TRACE(moment);
            GameObject* button = Active("Canvas/AdsShowView/ContinueBtn");
            ASSERT_TRUE(button);
            EXPECT_STREQ(PictureName(PictureIn(ScreenBox(button))),
                         PictureName(video ? Picture::Video : Picture::Coin));
            // The visible texts on the button and its caption, and on the whole screen.
            const std::vector<std::string> shown = Texts();
            std::string caption, all;
            for (Text* t : button->GetComponentsInChildren<Text>())
                if (std::find(shown.begin(), shown.end(), t->text) != shown.end()) caption += " \"" + t->text + "\"";
            for (const std::string& t : shown) all += " \"" + t + "\"";
            auto names = [](const std::string& in, const char* what) { return in.find(what) != std::string::npos; };
            // The coin balance shows only when coins pay.
            if (video) {
                EXPECT_TRUE(names(caption, "视频")) << caption;
                EXPECT_FALSE(names(all, "金币")) << all;
                EXPECT_FALSE(names(all, "200")) << all;
            } else {
                EXPECT_TRUE(names(caption, "200 金币")) << caption;
                EXPECT_FALSE(names(all, "视频")) << all;
                EXPECT_TRUE(names(all, "\"金币:\"") && names(all, "\"250\"")) << all;
            }
            Seconds(1);
        }
    }
}

TEST_F(KnifeTest, ContinueWithCoinsCostsTwoHundredOrShowsTheShortageToast) {
    for (int coins : {199, 200}) {
        SCOPED_TRACE(coins);
        World::Get().Reset();
        host().Clear();
        Store::SetInt("videoAppear", 0);
        Store::SetInt("Coin", coins);
        StartPlayAt(1);
        FreezeAndClearLog();
        PlaceObstacleBelow();
        Throw();
        ASSERT_TRUE(StepUntil([&] { return gm()->adsShowView->activeSelf(); }, 120));
        EXPECT_EQ(gm()->coinText->text, std::to_string(coins));
        ASSERT_TRUE(TapObject("Canvas/AdsShowView/ContinueBtn"));
        if (coins < 200) {
            EXPECT_TRUE(host().HasCall("showToast", "金币不足"));
            EXPECT_TRUE(gm()->adsShowView->activeSelf());
            EXPECT_EQ(Store::GetInt("Coin", -1), coins);
        } else {
            EXPECT_FALSE(gm()->adsShowView->activeSelf());
            EXPECT_FALSE(Game2Manager::isGameOver);
            EXPECT_EQ(Store::GetInt("Coin", -1), 0);
        }
    }
}

}  // namespace knife::test

namespace knife::test {

namespace {
platform::Color ColorOf(uint32_t rgb) {
    return platform::Color(float((rgb >> 16) & 255) / 255, float((rgb >> 8) & 255) / 255, float(rgb & 255) / 255);
}
}  // namespace

// The play screen's stage label reads clearly on its dark band, and every knife of the counter, left or
// used, stands out of the ground as a blade that narrows to a point, with a handle under it; with each
// switch setting. Judged by the rendered pixels.
TEST_F(KnifeTest, TheStageLabelAndTheKnivesLeftAndUsedReadOnScreen) {
    for (int on : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "switches " << on);
        World::Get().Reset();
        Store::SetInt("videoAppear", on);
        Store::SetInt("commentAppear", on);
        StartPlayAt(1);
        FreezeAndClearLog();
        for (int k = 1; k <= 2; ++k) {
            Throw();
            ASSERT_TRUE(StepUntil([&] { return circle()->hitedKnife.size() == size_t(k); }, 60));
            circle()->transform()->setLocalEulerAngles(Vector3(0, 0, 40.0f * k));  // the next one meets bare wood
        }
        Seconds(0.3f);
        desktop::OffscreenFrame frame;
        ASSERT_TRUE(frame.ok() && frame.Render(Graphics::frame()));
        const int h = frame.height();
        auto pixel = [&](int x, int yUp) { return ColorOf(frame.PixelRGB(x, h - 1 - yUp)); };

        // The label's ink against the band right beside it.
        const Rect label = ScreenBox("Canvas/lblStage");
        const Color band = pixel(int(label.xMin()) + 2, int(label.yMin()) + 2);
        float best = 0;
        for (int y = int(label.yMin()); y < int(label.yMax()); ++y)
            for (int x = int(label.xMin()); x < int(label.xMax()); ++x)
                best = std::max(best, LayoutCheck::Contrast(pixel(x, y), band));
        EXPECT_GE(best, 7.0f) << "关卡 on the band";

        KnifeCounter* counter = KnifeCounter::intance.get();
        ASSERT_TRUE(counter);
        ASSERT_EQ(counter->iconList.size(), 5u);
        for (size_t i = 0; i < counter->iconList.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "knife " << i << (i < 2 ? " (used)" : " (left)"));
            const Rect blade = ScreenBox(counter->iconList[i]->gameObject());
            const Color ground = pixel(int(blade.xMax()) + 30, int(blade.center().y));
            auto inkIn = [&](int y) {
                int n = 0;
                for (int x = int(blade.xMin()) - 6; x < int(blade.xMax()) + 6; ++x)
                    n += LayoutCheck::Contrast(pixel(x, y), ground) >= 2.5f;
                return n;
            };
            const int y0 = int(std::ceil(blade.yMin())), y1 = int(std::floor(blade.yMax())) - 1;
            const int middle = inkIn((y0 + y1) / 2), tip = inkIn(y1 - 1);
            EXPECT_GE(middle, int(blade.width) - 2) << "the blade stands out of the ground";
            EXPECT_GT(tip, 0);
            EXPECT_LT(tip * 2, middle) << "the blade narrows to a point";
            int handle = 0;
            for (int y = y0 - 14; y < y0 - 4; ++y) handle = std::max(handle, inkIn(y));
            EXPECT_GT(handle, 2) << "a handle under the blade";
            EXPECT_LT(handle, middle) << "the handle is narrower than the blade";
        }
    }
}

}  // namespace knife::test

namespace knife::test {

using namespace platform;

namespace {
// A fresh world with both switches and the coins stored.
void FreshWith(int video, int coins) {
    World::Get().Reset();
    Store::SetInt("videoAppear", video);
    Store::SetInt("commentAppear", video);
    Store::SetInt("Coin", coins);
}
}  // namespace

// The result's second row shows only what the switches let show, centred on the screen, side by side;
// the video button names the coins it pays; a new best has room between the title and the score.
TEST_F(KnifeTest, TheResultsSecondRowIsCentredAndTheNewBestHasRoom) {
    for (int video : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "switches " << video);
        FreshWith(video, 0);
        Store::SetInt("Player's HighScore", 0);
        StartPlayAt(1);
        FreezeAndClearLog();
        PlaceObstacleBelow();
        Throw();
        ASSERT_TRUE(StepUntil([&] { return gm()->adsShowView->activeSelf(); }, 120));
        ASSERT_TRUE(TapObject("Canvas/AdsShowView/NoThanksBtn"));
        Seconds(1);
        std::vector<Rect> row;
        for (const char* name : {"SettingBtn", "StarBtn", "VideoBtn"})
            if (GameObject* b = Active(std::string("Canvas/GameOverView/") + name)) row.push_back(ScreenBox(b));
        ASSERT_EQ(row.size(), video ? 3u : 1u);
        const float mid = (row.front().xMin() + row.back().xMax()) / 2;
        EXPECT_NEAR(mid, 360, 1);
        for (size_t i = 1; i < row.size(); ++i) EXPECT_GT(row[i].xMin(), row[i - 1].xMax());
        EXPECT_EQ(HasText("+500金币"), video == 1);
        // Score 0 ties the best of 0: the new-best mark shows, clear of the title and the score.
        ASSERT_TRUE(HasText("新纪录!"));
        const Rect mark = ScreenBox("Canvas/GameOverView/NewBest");
        EXPECT_FALSE(Overlap(mark, ScreenBox("Canvas/GameOverView/Title")));
        EXPECT_FALSE(Overlap(mark, ScreenBox("Canvas/GameOverView/GameOverScore")));
        std::vector<std::string> findings;
        std::string error;
        ASSERT_TRUE(headless::ui::Readable(findings, error)) << error;
        EXPECT_TRUE(findings.empty()) << findings.front();
    }
}

// Paying with coins while short of the price: the continue button is dimmed and its price and the
// balance turn to the warning colour; with enough coins, or a video to watch, it looks ready.
TEST_F(KnifeTest, TheCoinContinueLooksUnaffordableWhenCoinsAreShort) {
    struct Case {
        int video, coins;
        bool shortOfCoins;
    };
    for (const Case& c : {Case{0, 0, true}, Case{0, 199, true}, Case{0, 200, false}, Case{1, 0, false}}) {
        SCOPED_TRACE(testing::Message() << "video " << c.video << " coins " << c.coins);
        FreshWith(c.video, c.coins);
        StartPlayAt(1);
        FreezeAndClearLog();
        PlaceObstacleBelow();
        Throw();
        ASSERT_TRUE(StepUntil([&] { return gm()->adsShowView->activeSelf(); }, 120));
        Step();
        const Color button = gm()->continueBtn->GetComponent<Image>()->color;
        EXPECT_EQ(button.r < 0.9f, c.shortOfCoins);
        const Color price = GameObject::Find("Canvas/AdsShowView/ContinueBtn/Price")->GetComponent<Text>()->color;
        EXPECT_EQ(price.g < 0.6f && price.r > 0.9f, c.shortOfCoins);  // red, not white
        if (!c.video) {
            EXPECT_TRUE(HasText("花费 200 金币"));
            EXPECT_EQ(gm()->coinText->color.g < 0.6f, c.shortOfCoins);
        }
        std::vector<std::string> findings;
        std::string error;
        ASSERT_TRUE(headless::ui::Readable(findings, error)) << error;
        EXPECT_TRUE(findings.empty()) << findings.front();
    }
}

}  // namespace knife::test
