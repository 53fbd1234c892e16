#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "games/snake-blocks/LineBlock.h"
#include "games/snake-blocks/NormalBlock.h"
#include "games/snake-blocks/tests/SnakeFixture.h"
#include "platform/desktop/Desktop.h"
#include "platform/desktop/Offscreen.h"
#include "platform/headless/ScriptUi.h"
#include "platform/physics3d/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/TextMesh.h"
#include "platform/ui/LayoutCheck.h"
#include "shell/Service.h"
#include "shell/testing/OfferPicture.h"

namespace snake_blocks::test {

using namespace platform;
using shell::testing::Picture;
using shell::testing::PictureIn;
using shell::testing::PictureName;

TEST_F(SnakeTest, SpeedLevelRisesToItsCapIn200Seconds) {
    LoadAndStart();
    PlayerMovment* p = pm();
    p->BodyPart.resize(1);  // a head alone keeps the steps cheap; the rows are far ahead anyway
    struct Case {
        float seconds;
        float level;
    };
    float done = 0;
    for (Case c : {Case{100, 20}, Case{150, 30}, Case{200, 40}, Case{260, 40}}) {
        // Whole physics steps of 0.02 s.
        for (; done < c.seconds - 1e-3f; done += Time::fixedDeltaTime()) {
            p->_isPlay = true;
            p->FixedUpdate();
        }
        EXPECT_NEAR(p->_TimeCountSpeed, c.level, 0.02f) << c.seconds;
    }
}

TEST_F(SnakeTest, StartGivesBeginsizePartsAndTheDragIsRelative) {
    LoadEmptyRun();
    ASSERT_TRUE(TapObject("Canvas/MainMenu/_StartGame"));
    Step(1);
    PlayerMovment* p = pm();
    EXPECT_EQ(p->BodyPart.size(), 5u);
    EXPECT_TRUE(p->_isPlay);
    EXPECT_FALSE(ActiveSelf("MainMenu"));
    EXPECT_EQ(LabelText("Canvas/Gameplay1/_ScoreText"), "0");
    Transform* head = p->head();
    EXPECT_NEAR(head->position().y, 0.5f, 1e-4f);

    // Pressing does not move the head to the finger; each step closes 90 % of the way to its column.
    Time::setFixedDeltaTime(1 / 60.f);  // one physics step per frame
    runner().Press({360, 300});
    Step(1);
    ASSERT_TRUE(p->_Touch);
    EXPECT_NEAR(head->position().x, 0, 1e-3f);
    Camera* cam = Camera::main();
    const float unitsPerPixel = cam->orthographicSize * 2 / 1280.0f;
    runner().Move({360 + 100, 300});  // 100 px right: the target column is that far right of the head
    const float target = 100 * unitsPerPixel;
    for (int k = 0; k < 3; ++k) {
        const float before = head->position().x;
        Step(1);
        EXPECT_NEAR(head->position().x - before, 0.9f * (target - before), 1e-3f) << k;
    }
    runner().Release();
    Step(1);
    EXPECT_FALSE(p->_Touch);
}

// The head runs by its transform into a block of 3: three parts are lost one by one against it, the
// fourth breaks it, and no part gets past it before.
TEST_F(SnakeTest, FivePartsIntoABlockOfThreeLeaveTwo) {
    LoadEmptyRun();
    Script({9, 3});  // a count of 3 (low band), palette 3
    GameObject* block = Instantiate(Templates::Get("snake-blocks/NormalBlock"), Vector3(0, 0.5f, 4), Quat::identity);
    auto* nb = block->GetComponent<NormalBlock>();
    Script({3, 4});  // the start draw
    Step(1);
    ASSERT_EQ(nb->_Count, 3);
    PlayerMovment* p = pm();
    p->speed = 4;
    ASSERT_TRUE(TapObject("Canvas/MainMenu/_StartGame"));
    const float face = 4 - 0.5f;
    bool passed = false;
    ASSERT_TRUE(StepUntil(
        [&] {
            if (nb->_Count > 0 || block->GetComponent<BoxCollider>()->enabled())
                for (auto& part : p->BodyPart)
                    if (part && part->position().z > face) passed = true;
            return !block->GetComponent<BoxCollider>()->enabled();
        },
        600));
    EXPECT_FALSE(passed);
    EXPECT_EQ(nb->_Count, 0);
    EXPECT_EQ(p->_Score, 3);
    EXPECT_EQ(p->BodyPart.size(), 2u);
    EXPECT_EQ(LabelText("Canvas/Gameplay1/_ScoreText"), "3");
    EXPECT_FALSE(nb->_TextCount->activeSelf());
    // Through: the snake runs on past where the block was.
    Seconds(1.5f);
    EXPECT_GT(p->head()->position().z, 4.5f);
    EXPECT_EQ(p->BodyPart.size(), 2u);
}

TEST_F(SnakeTest, AWallStopsASidewaysDrag) {
    LoadEmptyRun();
    Script({1, 1});  // the wall piece shows its variant 2
    GameObject* wall = Instantiate(Templates::Get("snake-blocks/LineBlock"), Vector3(0, 0.5f, 0), Quat::identity);
    auto* lb = wall->GetComponent<LineBlock>();
    for (auto& l : lb->_LineSet) l->SetActive(false);
    lb->_LineSet[2]->transform()->setPosition(Vector3(1, 0.5f, 3));  // 0.1 wide, well along the run
    lb->_LineSet[2]->transform()->setLocalScale(Vector3(0.1f, 1, 10));
    lb->_LineSet[2]->SetActive(true);
    ASSERT_TRUE(TapObject("Canvas/MainMenu/_StartGame"));
    Step(2);
    PlayerMovment* p = pm();
    // One long flick right: the first step alone would carry the head through the wall.
    runner().Press({360, 400});
    Step(1);
    runner().Move({700, 400});
    Seconds(1);
    const float r = 0.25f;
    EXPECT_LT(p->head()->position().x, 1 - 0.05f - r + 0.02f);
    EXPECT_GT(p->head()->position().x, 0.5f);
    runner().Release();
    Step(1);
}

TEST_F(SnakeTest, PickupsReplaceThePendingCountAndQAddsAPartPerStep) {
    LoadEmptyRun();
    ASSERT_TRUE(TapObject("Canvas/MainMenu/_StartGame"));
    Step(1);
    PlayerMovment* p = pm();
    p->AddBodyPartByInt(5);
    p->FixedUpdate();
    p->FixedUpdate();
    EXPECT_EQ(p->_increseCount, 3);
    p->AddBodyPartByInt(2);  // replaces the three still pending
    EXPECT_EQ(p->_increseCount, 2);
    Seconds(0.5f);
    EXPECT_EQ(p->_increseCount, 0);
    EXPECT_EQ(p->BodyPart.size(), 5u + 2 + 2);
    const size_t n = p->BodyPart.size();
    Time::setFixedDeltaTime(1 / 60.f);
    Input::KeyDown(KeyCode::Q);
    Step(10);
    Input::KeyUp(KeyCode::Q);
    Step(2);
    EXPECT_NEAR(static_cast<double>(p->BodyPart.size()), static_cast<double>(n + 10), 1.0);
}

TEST_F(SnakeTest, ReviveCountsDownThenShowsTheResult) {
    shell::GlobalValue::SetVideoAppear(0);
    LoadAndStart();
    LoseAll();
    Step(2);
    ASSERT_TRUE(ActiveSelf("Relife"));
    EXPECT_EQ(shell::GlobalValue::RecordSlot(4), 1);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    std::vector<std::string> shown;
    ASSERT_TRUE(StepUntil(
        [&] {
            std::string t = LabelText("Canvas/Relife/timeOutText");
            if (ActiveSelf("Relife") && (shown.empty() || shown.back() != t)) shown.push_back(t);
            return ActiveSelf("GameOver");
        },
        400));
    EXPECT_EQ(shown, (std::vector<std::string>{"5", "4", "3", "2", "1", "0"}));
    EXPECT_FALSE(ActiveSelf("Relife"));
    EXPECT_EQ(shell::GlobalValue::RecordSlot(4), 0);
    EXPECT_TRUE(host().HasCall("show_Inter_Ad"));
}

TEST_F(SnakeTest, ReviveWithCoinsNeedsTwoHundred) {
    for (int coins : {199, 200}) {
        SCOPED_TRACE(coins);
        shell::GlobalValue::SetVideoAppear(0);
        Store::SetInt("Coin", coins);
        LoadAndStart();
        pm()->_RemoveFirstIndex();
        pm()->_RemoveFirstIndex();  // score 2
        LoseAll();
        Step(2);
        ASSERT_TRUE(ActiveSelf("Relife"));
        host().Clear();
        ASSERT_TRUE(TapObject("Canvas/Relife/RelifeBtn"));
        Step(1);
        if (coins < 200) {
            EXPECT_TRUE(host().HasCall("showToast", "金币不足!"));
            EXPECT_TRUE(ActiveSelf("Relife"));
            EXPECT_EQ(Store::GetInt("Coin"), 199);
            EXPECT_GE(pm()->relifeTimer, 0);
        } else {
            EXPECT_FALSE(ActiveSelf("Relife"));
            EXPECT_EQ(Store::GetInt("Coin"), 0);
            EXPECT_TRUE(pm()->_isPlay);
            EXPECT_EQ(pm()->BodyPart.size(), 5u);
            EXPECT_EQ(pm()->_Score, 5);  // kept
            EXPECT_EQ(pm()->_TimeCountSpeed, 0.02f * 0.2f);
            // The second loss goes straight to the result.
            LoseAll();
            Step(2);
            EXPECT_TRUE(ActiveSelf("GameOver"));
            EXPECT_FALSE(ActiveSelf("Relife"));
            EXPECT_EQ(shell::GlobalValue::RecordSlot(4), 0);
        }
    }
}

TEST_F(SnakeTest, AfterACoinRevivePlayGoesOnAndCoinsArePaidOnceAtTheRealEnd) {
    // Balances at and above the price; the revive's 5 s countdown must not end the revived run.
    for (int coins : {200, 450}) {
        SCOPED_TRACE(coins);
        shell::GlobalValue::SetVideoAppear(0);
        Store::SetInt("Coin", coins);
        Store::SetInt("_HighScore", 7);
        LoadEmptyRun();
        ASSERT_TRUE(TapObject("Canvas/MainMenu/_StartGame"));
        Step(1);
        LoseAll();  // score 5
        Step(2);
        ASSERT_TRUE(ActiveSelf("Relife"));
        EXPECT_EQ(LabelText("Canvas/Relife/showRelifeScore"), "5");
        EXPECT_EQ(LabelText("Canvas/Relife/showRelifeHighScore"), "历史最高分 : 7");
        ASSERT_TRUE(TapObject("Canvas/Relife/RelifeBtn"));
        Step(1);
        ASSERT_TRUE(pm()->_isPlay);
        EXPECT_EQ(Store::GetInt("Coin"), coins - 200);
        // The corner of the play screen shows the coins left, not those before the revive.
        EXPECT_EQ(LabelText("Canvas/Gameplay1/CoinText"), "金币 : " + std::to_string(coins - 200));
        EXPECT_TRUE(HasText("金币 : " + std::to_string(coins - 200)));
        Seconds(7);
        EXPECT_TRUE(pm()->_isPlay);
        EXPECT_FALSE(ActiveSelf("GameOver"));
        EXPECT_FALSE(ActiveSelf("Relife"));
        EXPECT_EQ(Store::GetInt("Coin"), coins - 200);
        EXPECT_EQ(LabelText("Canvas/Gameplay1/_ScoreText"), "5");
        // The real end: 5 + 5 points pay 10 coins, once; each label shows its own number.
        LoseAll();
        Step(2);
        ASSERT_TRUE(ActiveSelf("GameOver"));
        EXPECT_FALSE(ActiveSelf("Relife"));
        EXPECT_EQ(Store::GetInt("Coin"), coins - 200 + 10);
        EXPECT_EQ(LabelText("Canvas/GameOver/_ScoreTextOnOver"), "10");
        EXPECT_EQ(LabelText("Canvas/GameOver/_HighScoreTextOver"), "历史最高分 : 7");
        EXPECT_EQ(LabelText("Canvas/GameOver/_GetCoin"), "获得金币 : 10");
        EXPECT_EQ(LabelText("Canvas/GameOver/CoinText"), "金币 : " + std::to_string(coins - 200 + 10));
        Seconds(6);
        EXPECT_EQ(Store::GetInt("Coin"), coins - 200 + 10);
        EXPECT_EQ(Store::GetInt("_HighScore"), 10);
        TearDown();
        SetUp();
    }
}

TEST_F(SnakeTest, ReviveByVideoTrueFalseAndLate) {
    shell::GlobalValue::SetVideoAppear(1);
    LoadAndStart();
    LoseAll();
    Step(2);
    ASSERT_TRUE(TapObject("Canvas/Relife/RelifeBtn"));
    Step(1);
    EXPECT_TRUE(host().HasCall("show_Inter_Video_Ad", "8"));
    HostAnswer("GetVideoCallback", "false");
    Step(1);
    EXPECT_TRUE(ActiveSelf("Relife"));  // a video not watched changes nothing
    EXPECT_GE(pm()->relifeTimer, 0);
    HostAnswer("GetVideoCallback", "true");
    Step(1);
    EXPECT_FALSE(ActiveSelf("Relife"));
    EXPECT_TRUE(pm()->_isPlay);
    EXPECT_EQ(pm()->relifeTimer, -1);
    EXPECT_EQ(shell::Service::order_num1, 99);

    // Second game in a fresh scene: the countdown runs out, then the video answer arrives.
    ASSERT_TRUE(Load("Snake"));
    Step(2);
    ASSERT_TRUE(TapObject("Canvas/MainMenu/_StartGame"));
    Step(1);
    for (int i = 0; i < 7; ++i) pm()->_RemoveFirstIndex();  // 7 points: 7 coins at the result
    Step(2);
    ASSERT_TRUE(TapObject("Canvas/Relife/RelifeBtn"));
    Step(1);
    ASSERT_TRUE(StepUntil([&] { return ActiveSelf("GameOver"); }, 400));
    const int coins = Store::GetInt("Coin");
    EXPECT_EQ(coins, 7);
    HostAnswer("GetVideoCallback", "true");
    Step(3);
    EXPECT_TRUE(ActiveSelf("GameOver"));
    EXPECT_FALSE(pm()->_isPlay);
    Seconds(1);
    EXPECT_FALSE(ActiveSelf("Relife"));
    EXPECT_EQ(Store::GetInt("Coin"), coins);  // paid once
}

// The offer's first frame and the one a second later, with each switch setting: the revive button
// shows the picture of the way the tap pays, judged by its pixels, the panel's lines name that way
// alone, and the tap does what they say.
TEST_F(SnakeTest, TheReviveOfferShowsOnlyTheWayTheTapPays) {
    for (int video : {0, 1}) {
        SCOPED_TRACE(video ? "video allowed" : "coins");
        shell::GlobalValue::SetVideoAppear(video);
        Store::SetInt("Coin", 250);
        LoadAndStart();
        LoseAll();
        ASSERT_TRUE(StepUntil([&] { return ActiveSelf("Relife"); }, 10));
        for (const char* moment : {"first frame", "a second later"}) {
            SCOPED_TRACE(moment);
            GameObject* button = Active("Canvas/Relife/RelifeBtn");
            ASSERT_TRUE(button);
            EXPECT_STREQ(PictureName(PictureIn(ScreenBox(button))),
                         PictureName(video ? Picture::Video : Picture::Coin));
            // The visible texts of the panel, and of the whole screen.
            const std::vector<std::string> shown = Texts();
            std::string panel, all;
            for (Text* t : GameObject::Find("Canvas/Relife")->GetComponentsInChildren<Text>())
                if (std::find(shown.begin(), shown.end(), t->text) != shown.end()) panel += " \"" + t->text + "\"";
            for (const std::string& t : shown) all += " \"" + t + "\"";
            auto names = [](const std::string& in, const char* what) { return in.find(what) != std::string::npos; };
            if (video) {
                EXPECT_TRUE(names(panel, "视频")) << panel;
                EXPECT_FALSE(names(panel, "金币")) << panel;
                EXPECT_FALSE(names(all, "200")) << all;
            } else {
                EXPECT_TRUE(names(panel, "200金币")) << panel;
                EXPECT_TRUE(names(panel, "250")) << panel;  // the balance the tap reads
                EXPECT_FALSE(names(all, "视频")) << all;
            }
            std::vector<std::string> findings;
            std::string error;
            ASSERT_TRUE(headless::ui::Readable(findings, error)) << error;
            EXPECT_TRUE(findings.empty()) << findings.front();
            Seconds(1);
        }
        host().Clear();
        ASSERT_TRUE(TapObject("Canvas/Relife/RelifeBtn"));
        Step(1);
        EXPECT_EQ(host().HasCall("show_Inter_Video_Ad", "8"), video == 1);
        EXPECT_EQ(Store::GetInt("Coin"), video ? 250 : 50);
        EXPECT_EQ(ActiveSelf("Relife"), video == 1);
        TearDown();
        SetUp();
    }
}

TEST_F(SnakeTest, ResultPaysTheScoreFromSixAndShowsTheBest) {
    struct Case {
        int score;
        int coins;
    };
    for (Case c : {Case{5, 0}, Case{6, 6}}) {
        SCOPED_TRACE(c.score);
        Store::SetInt("Coin", 10);
        Store::SetInt("_HighScore", 5);
        shell::GlobalValue::ReloadRecord();
        shell::GlobalValue::SetRecordSlot(4, 1);
        ASSERT_TRUE(Load("Snake"));
        Step(2);
        ASSERT_TRUE(TapObject("Canvas/MainMenu/_StartGame"));
        Step(1);
        shell::GlobalValue::SetRecordSlot(4, 1);  // the revive was spent
        for (int i = 0; i < c.score; ++i) pm()->_RemoveFirstIndex();
        LoseAll();
        Step(2);
        ASSERT_TRUE(ActiveSelf("GameOver"));
        EXPECT_EQ(Store::GetInt("Coin"), 10 + c.coins);
        EXPECT_EQ(LabelText("Canvas/GameOver/_GetCoin"), "获得金币 : " + std::to_string(c.coins));
        EXPECT_EQ(LabelText("Canvas/GameOver/_HighScoreTextOver"), "历史最高分 : 5");
        EXPECT_EQ(Store::GetInt("_HighScore"), std::max(5, c.score));
        EXPECT_TRUE(HasText("金币 : " + std::to_string(10 + c.coins)));
    }
}

TEST_F(SnakeTest, ShareOfPlayersBeaten) {
    struct Case {
        int score;
        const char* text;
    };
    LoadAndStart();
    for (Case c : {Case{0, "超越了全国0% 的玩家"}, Case{50, "超越了全国36% 的玩家"},
                   Case{525, "超越了全国90.2% 的玩家"}, Case{1001, "超越了全国99.2% 的玩家"}}) {
        pm()->_Score = c.score;
        pm()->ShowBeyond();
        EXPECT_EQ(pm()->RankText->text, c.text) << c.score;
    }
}

TEST_F(SnakeTest, ResultButtonsFollowTheSwitches) {
    for (int on : {0, 1}) {
        shell::GlobalValue::SetVideoAppear(on);
        shell::GlobalValue::SetCommentAppear(on);
        LoadAndStart();
        shell::GlobalValue::SetRecordSlot(4, 1);
        LoseAll();
        Step(2);
        ASSERT_TRUE(ActiveSelf("GameOver"));
        EXPECT_EQ(Active("Canvas/GameOver/VideoBtn") != nullptr, on == 1);
        EXPECT_EQ(Active("Canvas/GameOver/CommentBtn") != nullptr, on == 1);
    }
    // Video order 9 and rating order 1 from the result panel.
    Store::SetInt("Coin", 3);
    host().Clear();
    ASSERT_TRUE(TapObject("Canvas/GameOver/VideoBtn"));
    Step(1);
    EXPECT_TRUE(host().HasCall("show_Inter_Video_Ad", "9"));
    HostAnswer("GetVideoCallback", "true");
    Step(1);
    EXPECT_EQ(Store::GetInt("Coin"), 503);
    EXPECT_TRUE(HasText("金币 : 503"));
    ASSERT_TRUE(TapObject("Canvas/GameOver/CommentBtn"));
    Step(1);
    HostAnswer("GetCmCallback", "true");
    Step(1);
    EXPECT_EQ(Store::GetInt("Coin"), 5503);
    EXPECT_EQ(LabelText("Canvas/GameOver/CoinText"), "金币 : 5503");
}

// A rating answered after the player has gone on to the start menu: its 5000 coins show there at once,
// and the shop pays from them (a skin dearer than the coins before buys).
TEST_F(SnakeTest, ARewardPaidWhileTheMenuShowsIsShownAndSpentFrom) {
    shell::GlobalValue::SetCommentAppear(1);
    Store::SetInt("Coin", 300);
    LoadAndStart();
    shell::GlobalValue::SetRecordSlot(4, 1);
    LoseAll();
    Step(2);
    ASSERT_TRUE(TapObject("Canvas/GameOver/CommentBtn"));
    EXPECT_TRUE(host().HasCall("show_Cm_Dialog", "1"));
    ASSERT_TRUE(TapObject("Canvas/GameOver/BackToMap"));
    Step(2);
    ASSERT_TRUE(ActiveSelf("MainMenu"));
    EXPECT_EQ(LabelText("Canvas/MainMenu/CoinText"), "金币 : 300");
    HostAnswer("GetCmCallback", "true");
    Step(1);
    EXPECT_EQ(Store::GetInt("Coin"), 5300);
    EXPECT_EQ(LabelText("Canvas/MainMenu/CoinText"), "金币 : 5300");
    EXPECT_TRUE(HasText("金币 : 5300"));
    ASSERT_TRUE(TapObject("Canvas/MainMenu/OpenShop"));
    Step(1);
    ASSERT_TRUE(TapObject("Canvas/Shop/Skin3/_BuyBtm"));  // priced 800
    Step(1);
    EXPECT_FALSE(host().HasCall("showToast"));
    EXPECT_EQ(Store::GetInt("Coin"), 4500);
    EXPECT_EQ(LabelText("Canvas/Shop/CoinText"), "金币 : 4500");
}

TEST_F(SnakeTest, BackKeyReplaysFromTheResultAndLeavesFromTheMenu) {
    LoadAndStart();
    shell::GlobalValue::SetRecordSlot(4, 1);
    LoseAll();
    Step(2);
    ASSERT_TRUE(ActiveSelf("GameOver"));
    Back();
    Step(2);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Snake");
    EXPECT_TRUE(ActiveSelf("MainMenu"));
    EXPECT_FALSE(ActiveSelf("GameOver"));
    Back();
    Step(2);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Mainmenu");
}

}  // namespace snake_blocks::test

namespace snake_blocks::test {

// The revive sets the time scale to 1; leaving the game for the hub puts back the scale the player
// entered it with.
TEST_F(SnakeTest, TimeScaleSetByTheReviveIsPutBackOnTheWayToTheHub) {
    platform::Time::setTimeScale(0.5f);  // as another game may have left it
    ASSERT_TRUE(Load("Mainmenu"));
    Step(2);
    ASSERT_TRUE(TapObject("Canvas/game1/BallRotate"));
    Step(2);
    ASSERT_EQ(platform::SceneManager::GetActiveScene().name, "Snake");
    ASSERT_TRUE(TapObject("Canvas/MainMenu/_StartGame"));
    Step(1);
    LoseAll();
    Step(3);
    ASSERT_TRUE(ActiveSelf("Relife"));
    EXPECT_EQ(platform::Time::timeScale(), 1.0f);
    pm()->Back();
    Step(2);
    EXPECT_EQ(platform::SceneManager::GetActiveScene().name, "Mainmenu");
    EXPECT_EQ(platform::Time::timeScale(), 0.5f);
}

}  // namespace snake_blocks::test

namespace snake_blocks::test {

// The part counter keeps its size as the head is lost part after part, and rides above the blocks'
// tops, so the rows coming at it pass under it.
TEST_F(SnakeTest, ThePartCounterKeepsItsSizeAndRidesAboveTheBlocks) {
    LoadAndStart();
    GameObject* text = pm()->_Text.get();
    ASSERT_NE(text, nullptr);
    const float size = text->transform()->lossyScale().x;
    EXPECT_GT(size, 0.4f);
    for (int lost = 1; lost <= 3; ++lost) {
        pm()->_RemoveFirstIndex();
        Step(1);
        SCOPED_TRACE(lost);
        EXPECT_EQ(text->transform()->parent(), pm()->BodyPart.front().get());
        EXPECT_NEAR(text->transform()->lossyScale().x, size, 1e-4f);
        EXPECT_EQ(text->GetComponent<TextMesh>()->text, std::to_string(pm()->BodyPart.size()));
    }
    // A block's top face stands at 1 above the run's plane (its number just over it).
    EXPECT_GT(text->transform()->position().y, pm()->BodyPart.front()->position().y + 0.55f);
}

}  // namespace snake_blocks::test

namespace snake_blocks::test {

// Nothing of the game shows through the revive panel or the result panel behind their texts and
// buttons: each panel's inside is drawn the same with the game's world drawn behind it and without;
// with each switch setting, on the panels' first frame and a second later.
TEST_F(SnakeTest, NothingOfTheGameShowsThroughTheReviveAndResultPanels) {
    for (int on : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "switches " << on);
        shell::GlobalValue::SetVideoAppear(on);
        shell::GlobalValue::SetCommentAppear(on);
        LoadAndStart();
        Seconds(2);  // rows come into view
        LoseAll();
        ASSERT_TRUE(StepUntil([&] { return ActiveSelf("Relife"); }, 10));
        Camera* cam = Camera::main();
        ASSERT_TRUE(cam);
        auto frame = [](std::vector<uint32_t>& out, const Rect& inside) {
            desktop::OffscreenFrame f;
            ASSERT_TRUE(f.ok() && f.Render(Graphics::frame()));
            out.clear();
            for (int y = int(inside.yMin()); y < int(inside.yMax()); ++y)
                for (int x = int(inside.xMin()); x < int(inside.xMax()); ++x)
                    out.push_back(f.PixelRGB(x, f.height() - 1 - y));
        };
        for (const char* panel : {"Canvas/Relife/Panel", "Canvas/GameOver/Panel"}) {
            SCOPED_TRACE(panel);
            if (std::string(panel) == "Canvas/GameOver/Panel") {
                ASSERT_TRUE(StepUntil([&] { return ActiveSelf("GameOver"); }, 400));
            }
            for (const char* moment : {"first frame", "a second later"}) {
                SCOPED_TRACE(moment);
                GameObject* go = Active(panel);
                ASSERT_TRUE(go);
                Rect box = ScreenBox(go);
                // Inside its rounded corners.
                box = Rect::MinMax({box.xMin() + 60, box.yMin() + 60}, {box.xMax() - 60, box.yMax() - 60});
                std::vector<uint32_t> withGame, without;
                frame(withGame, box);
                cam->setEnabled(false);
                RenderSystem::BuildFrame();
                frame(without, box);
                cam->setEnabled(true);
                RenderSystem::BuildFrame();
                ASSERT_EQ(withGame.size(), without.size());
                size_t differ = 0;
                for (size_t i = 0; i < withGame.size(); ++i) differ += withGame[i] != without[i];
                EXPECT_EQ(differ, 0u) << "pixels of the panel that change with the game behind it";
                Seconds(1);
            }
        }
        TearDown();
        SetUp();
    }
}

}  // namespace snake_blocks::test

namespace snake_blocks::test {

using namespace platform;

// The result's reward row stays inside its panel, clear of the rounded corners and the bottom edge,
// centred, with each switch setting; the panel passes the layout check.
TEST_F(SnakeTest, TheResultsRewardRowSitsInsideItsPanel) {
    for (int on : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "switches " << on);
        shell::GlobalValue::SetVideoAppear(on);
        shell::GlobalValue::SetCommentAppear(on);
        LoadAndStart();
        shell::GlobalValue::SetRecordSlot(4, 1);
        LoseAll();
        Step(2);
        ASSERT_TRUE(ActiveSelf("GameOver"));
        const Rect panel = ScreenBox("Canvas/GameOver/Panel");
        std::vector<Rect> row;
        for (const char* name : {"VideoBtn", "CommentBtn"})
            if (GameObject* b = Active(std::string("Canvas/GameOver/") + name)) row.push_back(ScreenBox(b));
        ASSERT_EQ(row.size(), on ? 2u : 0u);
        for (const Rect& b : row) {
            EXPECT_GE(b.xMin(), panel.xMin() + 30);
            EXPECT_LE(b.xMax(), panel.xMax() - 30);
            EXPECT_GE(b.yMin(), panel.yMin() + 30);
            EXPECT_LE(b.yMax(), panel.yMax() - 30);
        }
        if (on) {
            EXPECT_NEAR((row.front().xMin() + row.back().xMax()) / 2, 360, 1);
        }
        std::vector<std::string> findings;
        std::string error;
        ASSERT_TRUE(headless::ui::Readable(findings, error)) << error;
        EXPECT_TRUE(findings.empty()) << findings.front();
    }
}

// Paying with coins while short of the 200: the revive button is greyed and the balance turns to the
// warning colour; with enough coins, or a video to watch, it looks ready.
TEST_F(SnakeTest, TheCoinReviveLooksUnaffordableWhenCoinsAreShort) {
    struct Case {
        int video, coins;
        bool shortOfCoins;
    };
    for (const Case& c : {Case{0, 199, true}, Case{0, 200, false}, Case{1, 0, false}}) {
        SCOPED_TRACE(testing::Message() << "video " << c.video << " coins " << c.coins);
        shell::GlobalValue::SetVideoAppear(c.video);
        Store::SetInt("Coin", c.coins);
        LoadAndStart();
        LoseAll();
        Step(2);
        ASSERT_TRUE(ActiveSelf("Relife"));
        EXPECT_EQ(pm()->RelifeBtn->GetComponent<Image>()->color.r < 0.9f, c.shortOfCoins);
        if (!c.video) {
            EXPECT_TRUE(HasText(std::to_string(c.coins)));
            EXPECT_EQ(pm()->showRelifeCoin->color.b > 0.4f, c.shortOfCoins);  // warning, not gold
        }
        // The label against the button's ground as drawn, beside the label.
        Seconds(0.5f);
        desktop::OffscreenFrame frame;
        ASSERT_TRUE(frame.ok() && frame.Render(Graphics::frame()));
        const Rect box = static_cast<RectTransform*>(pm()->RelifeBtn->transform())->ScreenRect();
        const uint32_t ground = frame.PixelRGB(int(box.xMin()) + 16, frame.height() - int(box.center().y));
        const Color groundColor = Color::FromRGBA8((ground >> 16) & 255, (ground >> 8) & 255, ground & 255);
        const Color label = pm()->RelifeBtn->GetComponentInChildren<Text>(true)->color;
        // Antialiased ink reads lower than its colour: a margin over the check's 3:1.
        EXPECT_GE(LayoutCheck::Contrast(label, groundColor), 4.5f);
        std::vector<std::string> findings;
        std::string error;
        ASSERT_TRUE(headless::ui::Readable(findings, error)) << error;
        EXPECT_TRUE(findings.empty()) << findings.front();
    }
}

}  // namespace snake_blocks::test

namespace snake_blocks::test {

// The head dies against a block whose count is above the parts a revive gives: paid with coins or
// with a watched video, the revive breaks that block, play goes on for seconds with the score kept, and
// the next loss ends the game.
TEST_F(SnakeTest, ARevivePlaysOnPastTheBlockThatStoppedTheHead) {
    struct Case {
        int video;
        std::vector<float> blocksX;  // counting 40 each, in the head's path
    };
    // The last pair: the head presses the one block and only grazes its neighbour's edge a quarter
    // unit to the side, which takes parts as well.
    for (const Case& c :
         {Case{0, {0}}, Case{1, {0}}, Case{0, {-0.6f, 0.6f}}, Case{1, {-0.6f, 0.6f}}, Case{1, {0.45f, -0.75f}}}) {
        SCOPED_TRACE(std::string(c.video ? "paid with a video" : "paid with coins") +
                     (c.blocksX.size() > 1 ? ", at a seam, blocks at " + std::to_string(c.blocksX[0]) : ""));
        TearDown();
        SetUp();
        shell::GlobalValue::SetVideoAppear(c.video);
        Store::SetInt("Coin", 230);
        LoadEmptyRun();
        std::vector<NormalBlock*> blocks;
        for (float x : c.blocksX) {
            Script({9, 3});  // the draw as it is created
            GameObject* block =
                Instantiate(Templates::Get("snake-blocks/NormalBlock"), Vector3(x, 0.5f, 4), Quat::identity);
            blocks.push_back(block->GetComponent<NormalBlock>());
        }
        std::deque<int> draws;
        for (size_t i = 0; i < blocks.size(); ++i) draws.insert(draws.end(), {40, 4});  // as the later bands draw
        Script(draws);
        Step(1);
        for (NormalBlock* nb : blocks) ASSERT_EQ(nb->_Count, 40);
        ASSERT_TRUE(TapObject("Canvas/MainMenu/_StartGame"));
        const int parts = pm()->beginsize;
        ASSERT_TRUE(StepUntil([&] { return ActiveSelf("Relife"); }, 60 * 20));
        EXPECT_EQ(pm()->_Score, parts);

        ASSERT_TRUE(TapObject("Canvas/Relife/RelifeBtn"));
        Step(1);
        if (c.video) {
            EXPECT_TRUE(host().HasCall("show_Inter_Video_Ad", "8"));
            HostAnswer("GetVideoCallback", "true");
            Step(1);
        } else {
            EXPECT_EQ(Store::GetInt("Coin"), 30);
        }
        ASSERT_TRUE(pm()->_isPlay);
        for (NormalBlock* nb : blocks) {
            EXPECT_FALSE(nb->GetComponent<BoxCollider>()->enabled());
            EXPECT_FALSE(nb->_TextCount->activeSelf());
        }
        const float z = pm()->head()->position().z;
        Seconds(3);
        EXPECT_TRUE(pm()->_isPlay);
        EXPECT_FALSE(ActiveSelf("Relife"));
        EXPECT_FALSE(ActiveSelf("GameOver"));
        EXPECT_EQ(static_cast<int>(pm()->BodyPart.size()), parts);
        EXPECT_GT(pm()->head()->position().z, z + 2);
        EXPECT_EQ(LabelText("Canvas/Gameplay1/_ScoreText"), std::to_string(parts));

        // One revive per game: the next loss shows the result.
        LoseAll();
        Step(2);
        EXPECT_TRUE(ActiveSelf("GameOver"));
        EXPECT_FALSE(ActiveSelf("Relife"));
        EXPECT_EQ(LabelText("Canvas/GameOver/_ScoreTextOnOver"), std::to_string(2 * parts));
    }
}

}  // namespace snake_blocks::test

namespace snake_blocks::test {

// The stored balance is outside input: at the int limits a payout, a revive and a purchase saturate
// or are refused, never wrap.
TEST_F(SnakeTest, TheStoredBalanceSaturatesAtTheIntLimits) {
    constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
    struct Case {
        int stored, afterRevive;
    };
    for (Case c : {Case{kMax, kMax - 200}, Case{kMin, kMin}}) {
        SCOPED_TRACE(c.stored);
        TearDown();
        SetUp();
        shell::GlobalValue::SetVideoAppear(0);
        Store::SetInt("Coin", c.stored);
        LoadAndStart();
        for (int i = 0; i < 6; ++i) pm()->_RemoveFirstIndex();
        LoseAll();  // more than 6 points: they pay at the result
        Step(2);
        ASSERT_TRUE(TapObject("Canvas/Relife/RelifeBtn"));  // refused below the price
        Step(1);
        EXPECT_EQ(Store::GetInt("Coin"), c.afterRevive);
        Store::SetInt("Coin", c.stored);  // earned meanwhile, as another game may
        pm()->_UpdateCoin();
        if (pm()->_isPlay) LoseAll();
        ASSERT_TRUE(StepUntil([&] { return ActiveSelf("GameOver"); }, 60 * 8));
        const int result = c.stored == kMax ? kMax : kMin + pm()->_Score;
        EXPECT_EQ(Store::GetInt("Coin"), result);
        EXPECT_TRUE(HasText("金币 : " + std::to_string(result)));
        ASSERT_TRUE(Load("Snake"));
        Step(2);
        ASSERT_TRUE(TapObject("Canvas/MainMenu/OpenShop"));
        Step(1);
        ASSERT_TRUE(TapObject("Canvas/Shop/Skin3/_BuyBtm"));  // 800, refused below it
        Step(1);
        EXPECT_EQ(Store::GetInt("Coin"), c.stored == kMax ? kMax - 800 : result);
    }
}

}  // namespace snake_blocks::test

namespace snake_blocks::test {

using namespace platform;

// The play bar holds the score and the balance side by side: at every width an int gives them, each
// reads on its own part of the bar, measured with the fonts the app draws with.
TEST_F(SnakeTest, TheScoreAndTheBalanceShareThePlayBarAtAnyWidth) {
    platform::desktop::InstallTextMeasurer();
    struct Case {
        int coins, score;
    };
    for (const Case& c : {Case{0, 7}, Case{INT_MIN, 99999}, Case{INT_MAX, INT_MAX}}) {
        SCOPED_TRACE(testing::Message() << "coins " << c.coins << " score " << c.score);
        World::Get().Reset();
        Store::SetInt("Coin", c.coins);
        LoadEmptyRun();
        ASSERT_TRUE(TapObject("Canvas/MainMenu/_StartGame"));
        Step(1);
        pm()->_Score = c.score - 1;
        pm()->_RemoveFirstIndex();  // a head hit brings the score to c.score
        Step(20);
        EXPECT_EQ(LabelText("Canvas/Gameplay1/_ScoreText"), std::to_string(c.score));
        EXPECT_EQ(LabelText("Canvas/Gameplay1/CoinText"), "金币 : " + std::to_string(c.coins));
        std::vector<std::string> findings;
        std::string error;
        ASSERT_TRUE(headless::ui::Readable(findings, error)) << error;
        EXPECT_TRUE(findings.empty()) << findings.front();
    }
}

}  // namespace snake_blocks::test
