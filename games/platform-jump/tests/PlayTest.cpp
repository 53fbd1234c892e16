// Playing a run headless: charge and jump, landings, a fall, the revive offer and the result screen.
#include <cmath>
#include <set>

#include "content/kit/Kit.h"
#include "games/platform-jump/tests/JumpFixture.h"
#include "platform/core/Time.h"
#include "platform/store/Store.h"

namespace platform_jump::test {

using namespace platform;

class PlayTest : public JumpTest {};

TEST_F(PlayTest, AScriptedHoldLandsOnTheTarget) {
    StartRun();
    Player* p = player();
    GameObject* target = p->_targetStage.get();
    ASSERT_TRUE(JumpToTarget());
    EXPECT_EQ(p->_currentStage.get(), target);
    EXPECT_EQ(p->_score, p->_lastReward);
    EXPECT_EQ(p->stageList.size(), 2u);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    std::string popup = "+";  // appended: GCC 12 misjudges "+" + string's inlined insert (-Wrestrict)
    popup += std::to_string(p->_lastReward);
    EXPECT_TRUE(HasText(popup));
    // And a second one from there.
    ASSERT_TRUE(JumpToTarget());
    EXPECT_EQ(p->stageList.size(), 3u);
}

// Every charge that scores leaves the figure standing on the stage it reached, near jumps and far
// ones, landings short of the centre and past it.
TEST_F(PlayTest, AScoringLandingStaysOnItsStage) {
    struct Case {
        float distance;  // from the figure to the target's centre
        float size;      // the target's width
    };
    const Case cases[] = {{1.2f, 0.6f}, {2.5f, 0.6f}, {4.0f, 0.6f}, {4.9f, 0.6f}, {4.9f, 1.0f}};
    constexpr float kReachPerSecond = 2 * JumpTest::kFlight;  // Factor 2, unit mass
    for (const Case& c : cases) {
        const int centre = static_cast<int>(std::lround(c.distance / kReachPerSecond * 60));
        const int spread = static_cast<int>(c.size / 2 / kReachPerSecond * 60) + 3;
        int scored = 0;
        for (int frames = centre - spread; frames <= centre + spread; frames += 2) {
            SCOPED_TRACE(::testing::Message()
                         << "distance " << c.distance << " size " << c.size << " frames " << frames);
            StartRun();
            Player* p = player();
            GameObject* target = p->_targetStage.get();
            target->transform()->setPosition(p->_currentStage->transform()->position() + p->_direction * c.distance);
            target->transform()->setLocalScale({c.size, 0.5f, c.size});
            Step();
            runner().Hold(Vector2(360, 640), frames / 60.0f);
            ASSERT_TRUE(StepUntil([&] { return p->_enableInput || p->gameOver; }, 400));
            if (p->_score == 0) continue;
            ++scored;
            Seconds(3);
            EXPECT_FALSE(p->gameOver);
            EXPECT_EQ(p->_currentStage.get(), target);
            EXPECT_TRUE(StandsOn(p, target));
            EXPECT_FALSE(PanelActive("RelifePanel"));
        }
        EXPECT_GE(scored, 3) << "distance " << c.distance;
    }
}

// Seeded run: the eighth stage lies 4.79 away; every charge from 116 to 126 frames scores there
// and the figure stays on it.
TEST_F(PlayTest, FarLandingsOfASeededRunStay) {
    for (int frames = 116; frames <= 126; ++frames) {
        SCOPED_TRACE(frames);
        Random::InitState(7);
        StartRun();
        Player* p = player();
        for (int i = 0; i < 7; ++i) ASSERT_TRUE(JumpToTarget()) << i;
        GameObject* target = p->_targetStage.get();
        const int before = p->_score;
        runner().Hold(Vector2(360, 640), frames / 60.0f);
        ASSERT_TRUE(StepUntil([&] { return p->_enableInput || p->gameOver; }, 400));
        EXPECT_GT(p->_score, before);
        Seconds(3);
        EXPECT_FALSE(p->gameOver);
        EXPECT_TRUE(StandsOn(p, target));
    }
}

TEST_F(PlayTest, ATapHopsBackOntoTheSameStage) {
    StartRun();
    Player* p = player();
    GameObject* stage = p->_currentStage.get();
    Tap(360, 640);
    EXPECT_FALSE(p->_enableInput);
    ASSERT_TRUE(StepUntil([&] { return p->_enableInput || p->gameOver; }, 300));
    EXPECT_FALSE(p->gameOver);
    EXPECT_EQ(p->_currentStage.get(), stage);
    EXPECT_EQ(p->_score, 0);
}

TEST_F(PlayTest, ALongHoldSquashesDownToItsLimitWithoutLeavingTheStage) {
    StartRun();
    Player* p = player();
    runner().Press(Vector2(360, 640));
    Seconds(3);
    EXPECT_TRUE(p->_enableInput);  // no collision end while charging
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_NEAR(Time::time() - p->_startTime, 3.0f, 0.05f);  // the charge clock never ran fast
    EXPECT_FALSE(p->gameOver);
    float squashed = p->_currentStage->transform()->localScale().y;
    EXPECT_LT(squashed, 0.35f);
    EXPECT_GT(squashed, 0.34f);
    runner().Release();
    Step();
    EXPECT_FALSE(p->_enableInput);
    Seconds(0.3f);
    EXPECT_NEAR(p->_currentStage->transform()->localScale().y, 0.5f, 1e-3f);
}

TEST_F(PlayTest, FlightsRunFastAndLandingsPlayTheComboClip) {
    StartRun();
    Player* p = player();
    runner().Hold(Vector2(360, 640), HoldFor(p));
    ASSERT_TRUE(StepUntil([] { return Time::timeScale() == 1.8f; }, 60));
    ASSERT_TRUE(StepUntil([&] { return p->_enableInput || p->gameOver; }, 300));
    EXPECT_EQ(Time::timeScale(), 1.0f);
    bool combo = false;
    for (const auto& e : AudioLog::Entries()) combo = combo || e.clip.find("platform-jump/combo") == 0;
    EXPECT_TRUE(combo);
}

TEST_F(PlayTest, TheOfferCountsDownThenTheResultShows) {
    StartRun();
    Fall();
    Seconds(2.1f);
    ASSERT_TRUE(PanelActive("RelifePanel"));
    EXPECT_EQ(shell::GlobalValue::RecordSlot(1), 1);
    std::vector<std::string> shown;
    while (PanelActive("RelifePanel") && shown.size() < 400) {
        const std::string t = player()->timeOutText->text;
        if (shown.empty() || shown.back() != t) shown.push_back(t);
        Step();
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"5", "4", "3", "2", "1", "0"}));
    EXPECT_TRUE(PanelActive("RankPanel"));
    EXPECT_TRUE(host().HasCall("show_Inter_Ad"));
    shell::GlobalValue::ReloadRecord();
    EXPECT_EQ(shell::GlobalValue::RecordSlot(1), 0);
}

TEST_F(PlayTest, CoinReviveNeedsTwoHundred) {
    UseVideo(false);
    Store::SetInt("Coin", 199);
    StartRun();
    ASSERT_TRUE(JumpToTarget());
    const int score = player()->_score, reward = player()->_lastReward;
    Fall();
    Seconds(2.1f);
    ASSERT_TRUE(TapObject("Canvas/RelifePanel/Box/RelifeButton"));
    EXPECT_TRUE(host().HasCall("showToast", "金币不足!"));
    EXPECT_TRUE(PanelActive("RelifePanel"));
    EXPECT_EQ(Store::GetInt("Coin"), 199);

    Store::SetInt("Coin", 200);
    ASSERT_TRUE(TapObject("Canvas/RelifePanel/Box/RelifeButton"));
    EXPECT_FALSE(PanelActive("RelifePanel"));
    EXPECT_EQ(Store::GetInt("Coin"), 0);
    EXPECT_EQ(player()->_Coin, 0);
    Vector3 at = player()->transform()->position(), stage = player()->_currentStage->transform()->position();
    EXPECT_NEAR(at.x, stage.x, 1e-3f);
    EXPECT_NEAR(at.z, stage.z, 1e-3f);
    ASSERT_TRUE(StepUntil([&] { return player()->_enableInput; }, 60));
    EXPECT_FALSE(player()->gameOver);
    EXPECT_EQ(player()->_score, score);
    EXPECT_EQ(player()->_lastReward, reward);
    // Played on after the revive, and the next fall goes straight to the result.
    ASSERT_TRUE(JumpToTarget());
    Fall();
    Seconds(2.1f);
    EXPECT_FALSE(PanelActive("RelifePanel"));
    EXPECT_TRUE(PanelActive("RankPanel"));
}

// The offer shows the balance read at the start; a coin revive below, at and above the price.
TEST_F(PlayTest, CoinReviveBelowAtAndAboveThePrice) {
    struct Case {
        int coins;
        bool revives;
        int left;
    };
    for (const Case& c : {Case{199, false, 199}, Case{200, true, 0}, Case{250, true, 50}}) {
        SCOPED_TRACE(c.coins);
        UseVideo(false);
        shell::GlobalValue::SetRecordSlot(1, 0);
        Store::SetInt("Coin", c.coins);
        StartRun();
        ASSERT_TRUE(JumpToTarget());
        const int score = player()->_score;
        Fall();
        Seconds(2.1f);
        ASSERT_TRUE(PanelActive("RelifePanel"));
        EXPECT_EQ(TextAt("RelifePanel/Box/Balance/gameReliveCoin"), std::to_string(c.coins));
        host().Clear();
        ASSERT_TRUE(TapObject("Canvas/RelifePanel/Box/RelifeButton"));
        Step();
        EXPECT_EQ(PanelActive("RelifePanel"), !c.revives);
        EXPECT_EQ(host().HasCall("showToast", "金币不足!"), !c.revives);
        EXPECT_EQ(Store::GetInt("Coin"), c.left);
        if (c.revives) {
            ASSERT_TRUE(StepUntil([&] { return player()->_enableInput; }, 60));
            EXPECT_EQ(TextAt("TotalScoreText"), std::to_string(score));
        }
    }
}

// A run that ends below the stored best: each label of the result shows its own number.
TEST_F(PlayTest, ResultLabelsShowTheRunsScoreAndTheBestApart) {
    Store::SetInt("Coin", 40);
    Store::SetInt("TheBestScore", 50);
    StartRun();
    ASSERT_TRUE(JumpToTarget());
    ASSERT_TRUE(JumpToTarget());
    const int score = player()->_score;
    ASSERT_GT(score, 1);
    EXPECT_EQ(TextAt("TotalScoreText"), std::to_string(score));
    shell::GlobalValue::SetRecordSlot(1, 1);
    Fall();
    Seconds(2.1f);
    ASSERT_TRUE(PanelActive("RankPanel"));
    EXPECT_EQ(TextAt("RankPanel/Box/RankScore"), std::to_string(score));
    EXPECT_EQ(TextAt("RankPanel/Box/TotalRankScore"), "历史最高得分: 50");
    EXPECT_EQ(TextAt("RankPanel/Box/AwardText"), "获得" + std::to_string(score) + "金币");
    EXPECT_EQ(TextAt("TotalScoreText"), "");  // the running score is hidden behind the result
    EXPECT_EQ(Store::GetInt("TheBestScore"), 50);
    EXPECT_EQ(Store::GetInt("Coin"), 40 + score);
}

TEST_F(PlayTest, VideoReviveOnTrueNotOnFalseAndLateFromTheResult) {
    UseVideo(true);
    StartRun();
    ASSERT_TRUE(JumpToTarget());
    const int score = player()->_score;
    Fall();
    Seconds(2.1f);
    ASSERT_TRUE(TapObject("Canvas/RelifePanel/Box/RelifeButton"));
    EXPECT_TRUE(host().HasCall("show_Inter_Video_Ad", "15"));
    HostAnswer("GetVideoCallback", "false");
    Step();
    EXPECT_TRUE(PanelActive("RelifePanel"));
    ASSERT_TRUE(StepUntil([&] { return PanelActive("RankPanel"); }, 400));
    EXPECT_EQ(Store::GetInt("Coin"), score);
    // The video's answer arrives after the result: the run goes on, and its coins are not paid again.
    HostAnswer("GetVideoCallback", "true");
    Step();
    EXPECT_FALSE(PanelActive("RankPanel"));
    EXPECT_FALSE(PanelActive("RelifePanel"));
    ASSERT_TRUE(StepUntil([&] { return player()->_enableInput; }, 60));
    // The result cleared slot 1, so this fall is offered a revive again; let it run out.
    Fall();
    ASSERT_TRUE(StepUntil([&] { return PanelActive("RankPanel"); }, 600));
    EXPECT_EQ(Store::GetInt("Coin"), score);
}

// Coins paid after the run began (the result's award, a rating reward) count on a later offer: the
// balance it shows is the one its tap pays from, and it looks affordable as that balance is.
TEST_F(PlayTest, ALaterOfferShowsTheBalanceItsTapPaysFrom) {
    UseVideo(true);
    shell::GlobalValue::SetCommentAppear(1);
    StartRun();
    ASSERT_TRUE(JumpToTarget());
    const int score = player()->_score;
    Fall();
    Seconds(2.1f);
    ASSERT_TRUE(TapObject("Canvas/RelifePanel/Box/RelifeButton"));  // the video's answer comes late
    ASSERT_TRUE(StepUntil([&] { return PanelActive("RankPanel"); }, 400));
    ASSERT_TRUE(TapObject("Canvas/RankPanel/Box/Offers/CommentBtn"));
    HostAnswer("GetCmCallback", "true");
    Step();
    const int coins = score + 5000;
    ASSERT_EQ(Store::GetInt("Coin"), coins);
    // The late video revives from the result; the next offer is paid with coins.
    HostAnswer("GetVideoCallback", "true");
    Step();
    ASSERT_TRUE(StepUntil([&] { return player()->_enableInput; }, 60));
    UseVideo(false);
    Fall();
    Seconds(2.1f);
    ASSERT_TRUE(PanelActive("RelifePanel"));
    EXPECT_EQ(TextAt("RelifePanel/Box/Balance/gameReliveCoin"), std::to_string(coins));
    EXPECT_EQ(player()->gameReliveCoin->color, kit::colors::gold);
    EXPECT_EQ(player()->RelifeButton->GetComponent<Image>()->color, Color::white());
    ASSERT_TRUE(TapObject("Canvas/RelifePanel/Box/RelifeButton"));
    Step();
    EXPECT_FALSE(PanelActive("RelifePanel"));
    EXPECT_EQ(Store::GetInt("Coin"), coins - 200);
}

// A rating answered while the offer shows: its 5000 coins show on the offer at once, the button looks
// ready, and the tap pays from them.
TEST_F(PlayTest, ARewardStoredWhileTheOfferShowsIsShownAtOnce) {
    UseVideo(false);
    Store::SetInt("Coin", 150);
    StartRun();
    Fall();
    Seconds(2.1f);
    ASSERT_TRUE(PanelActive("RelifePanel"));
    EXPECT_EQ(TextAt("RelifePanel/Box/Balance/gameReliveCoin"), "150");
    EXPECT_LT(player()->RelifeButton->GetComponent<Image>()->color.r, 0.9f);
    player()->service->CallComment(1);  // asked for earlier, answered now
    HostAnswer("GetCmCallback", "true");
    Step();
    ASSERT_EQ(Store::GetInt("Coin"), 5150);
    EXPECT_EQ(TextAt("RelifePanel/Box/Balance/gameReliveCoin"), "5150");
    EXPECT_EQ(player()->gameReliveCoin->color, kit::colors::gold);
    EXPECT_EQ(player()->RelifeButton->GetComponent<Image>()->color, Color::white());
    ASSERT_TRUE(TapObject("Canvas/RelifePanel/Box/RelifeButton"));
    Step();
    EXPECT_FALSE(PanelActive("RelifePanel"));
    EXPECT_EQ(Store::GetInt("Coin"), 4950);
}

TEST_F(PlayTest, VideoTrueRevivesDuringTheOffer) {
    UseVideo(true);
    StartRun();
    Fall();
    Seconds(2.1f);
    ASSERT_TRUE(TapObject("Canvas/RelifePanel/Box/RelifeButton"));
    HostAnswer("GetVideoCallback", "true");
    Step();
    EXPECT_FALSE(PanelActive("RelifePanel"));
    EXPECT_EQ(player()->relifeTimer, -1);
    // With only the target spawned the figure goes back onto the first stage's top, not into it.
    Vector3 at = player()->transform()->position(), first = player()->Stage->transform()->position();
    EXPECT_NEAR(at.x, first.x, 1e-3f);
    EXPECT_NEAR(at.y, 0.0f, 1e-3f);
    EXPECT_NEAR(at.z, first.z, 1e-3f);
    ASSERT_TRUE(StepUntil([&] { return player()->_enableInput; }, 60));
    Seconds(3);
    EXPECT_TRUE(player()->_enableInput);
    EXPECT_FALSE(PanelActive("RankPanel"));
}

TEST_F(PlayTest, ResultPaysOnceShowsTheOldBestAndStoresTheNew) {
    Store::SetInt("Coin", 10);
    Store::SetInt("TheBestScore", 1);
    StartRun();
    ASSERT_TRUE(JumpToTarget());
    ASSERT_TRUE(JumpToTarget());
    const int score = player()->_score;
    ASSERT_GT(score, 1);
    shell::GlobalValue::SetRecordSlot(1, 1);  // the offer was already made in this run
    Fall();
    Seconds(2.1f);
    ASSERT_TRUE(PanelActive("RankPanel"));
    EXPECT_TRUE(HasText("历史最高得分: 1"));
    EXPECT_TRUE(HasText("获得" + std::to_string(score) + "金币"));
    EXPECT_EQ(Store::GetInt("TheBestScore"), score);
    EXPECT_EQ(Store::GetInt("Coin"), 10 + score);
    player()->ShowGameOver();
    EXPECT_EQ(Store::GetInt("Coin"), 10 + score);
}

TEST_F(PlayTest, ASlotLeftSetByAKilledRunSkipsTheOffer) {
    shell::GlobalValue::SetRecordSlot(1, 1);
    StartRun();
    Fall();
    Seconds(2.1f);
    EXPECT_FALSE(PanelActive("RelifePanel"));
    EXPECT_TRUE(PanelActive("RankPanel"));
    shell::GlobalValue::ReloadRecord();
    EXPECT_EQ(shell::GlobalValue::RecordSlot(1), 0);
}

TEST_F(PlayTest, ResultButtons) {
    shell::GlobalValue::SetVideoAppear(1);
    shell::GlobalValue::SetCommentAppear(1);
    shell::GlobalValue::SetRecordSlot(1, 1);
    StartRun();
    Fall();
    Seconds(2.1f);
    ASSERT_TRUE(TapObject("Canvas/RankPanel/Box/Offers/VideoBtn"));
    EXPECT_TRUE(host().HasCall("show_Inter_Video_Ad", "1"));
    ASSERT_TRUE(TapObject("Canvas/RankPanel/Box/Offers/CommentBtn"));
    EXPECT_TRUE(host().HasCall("show_Cm_Dialog", "1"));
    ASSERT_TRUE(TapObject("Canvas/RankPanel/Box/RestartButton"));
    Step();
    EXPECT_EQ(SceneManager::GetActiveScene().name, "JumpJump");
    EXPECT_EQ(player()->_score, 0);
    StepUntil([&] { return player()->_enableInput; }, 120);
    shell::GlobalValue::SetRecordSlot(1, 1);
    Fall();
    Seconds(2.1f);
    ASSERT_TRUE(TapObject("Canvas/RankPanel/Box/BackStartButton"));
    Step();
    EXPECT_EQ(SceneManager::GetActiveScene().name, "StartJump");
}

TEST_F(PlayTest, VideoAndRatingButtonsFollowTheSwitches) {
    StartRun();
    Player* p = player();
    EXPECT_FALSE(p->VideoBtn->gameObject()->activeSelf());
    EXPECT_FALSE(p->CommentBtn->gameObject()->activeSelf());
}

}  // namespace platform_jump::test

namespace platform_jump::test {

using namespace platform;

// A miss, past the target or short of it, reads as a fall: the figure ends lying on its side, its head
// clear of both stages, while the offer still comes 2 s after the landing; a revive stands it up again.
TEST_F(PlayTest, AMissTopplesTheFigureBeforeTheOfferComes) {
    for (float hold : {3.5f, 0.2f}) {
        SCOPED_TRACE(testing::Message() << "hold " << hold);
        World::Get().Reset();
        shell::GlobalValue::SetRecordSlot(1, 0);
        UseVideo(false);
        Store::SetInt("Coin", 500);
        StartRun();
        ASSERT_TRUE(JumpToTarget());
        Jump(hold);
        ASSERT_TRUE(StepUntil([&] { return player()->gameOver; }, 400));
        Seconds(1.0f);
        Player* p = player();
        const Vector3 up = p->transform()->rotation() * Vector3(0, 1, 0);
        EXPECT_LT(std::fabs(up.y), 0.2f) << "the figure still stands";
        const Vector3 head = p->transform()->position() + up * 0.6f;
        for (const Ref<GameObject>& stage : {p->_currentStage, p->_targetStage}) {
            const Bounds b = stage->GetComponent<MeshRenderer>()->bounds();
            const bool inside = head.x > b.min().x && head.x < b.max().x && head.z > b.min().z && head.z < b.max().z &&
                                head.y < b.max().y;
            EXPECT_FALSE(inside) << "the head is inside a stage";
        }
        EXPECT_FALSE(PanelActive("RelifePanel"));
        Seconds(1.1f);
        ASSERT_TRUE(PanelActive("RelifePanel"));
        ASSERT_TRUE(TapObject("Canvas/RelifePanel/Box/RelifeButton"));
        ASSERT_TRUE(StepUntil([&] { return player()->_enableInput; }, 60));
        EXPECT_GT((p->transform()->rotation() * Vector3(0, 1, 0)).y, 0.99f);
    }
}

}  // namespace platform_jump::test

namespace platform_jump::test {

using namespace platform;

// Paying with coins while short of the 200: the revive button is dimmed and the balance turns to the
// warning colour; with enough coins, or a video to watch, it looks ready. The offer stays readable.
TEST_F(PlayTest, TheCoinReviveLooksUnaffordableWhenCoinsAreShort) {
    struct Case {
        bool video;
        int coins;
        bool shortOfCoins;
    };
    for (const Case& c : {Case{false, 150, true}, Case{false, 200, false}, Case{true, 0, false}}) {
        SCOPED_TRACE(testing::Message() << "video " << c.video << " coins " << c.coins);
        World::Get().Reset();
        shell::GlobalValue::SetRecordSlot(1, 0);
        UseVideo(c.video);
        Store::SetInt("Coin", c.coins);
        StartRun();
        Fall();
        Seconds(2.1f);
        ASSERT_TRUE(PanelActive("RelifePanel"));
        EXPECT_EQ(player()->RelifeButton->GetComponent<Image>()->color.r < 0.9f, c.shortOfCoins);
        if (!c.video) {
            EXPECT_EQ(TextAt("RelifePanel/Box/Balance/gameReliveCoin"), std::to_string(c.coins));
            EXPECT_EQ(player()->gameReliveCoin->color.b > 0.4f, c.shortOfCoins);  // warning, not gold
        }
        std::vector<std::string> findings;
        std::string error;
        ASSERT_TRUE(headless::ui::Readable(findings, error)) << error;
        EXPECT_TRUE(findings.empty()) << findings.front();
    }
}

}  // namespace platform_jump::test
